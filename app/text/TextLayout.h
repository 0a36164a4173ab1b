#pragma once

#include "app/text/FontLibrary.h"
#include "engine/ui/Text.h"

namespace app {

struct TextStyle {
    float fontSize = 48;
    bool bold = false;
    bool rightToLeft = false;
    HorizontalAlignment alignment = HorizontalAlignment::Left;
    /// Lines are broken to this width; at 0 only where the text says so.
    float wrapWidth = 0;
};

struct PlacedGlyph {
    const Font* font;
    /// 0 is the font's box for a character it lacks.
    unsigned index;
    /// Of its origin on the baseline, from the top left of the text; y is up, so it is negative.
    Vec2 position;
    float advance;
    float size;
    std::optional<Color> color;
    /// The first character of the text that it stands for.
    int character;
    bool rightToLeft;
};

struct TextLayout {
    /// Line by line, from left to right.
    std::vector<PlacedGlyph> glyphs;
    Vec2 size{0};

    /// Where on the baseline a caret before the given character stands; null in an empty text.
    std::optional<Vec2> CaretAt(int character) const;
};

/// Shapes the text, face by face, puts right-to-left stretches in their order and breaks it into lines.
TextLayout LayOutText(const std::vector<TextSpan>& spans, const TextStyle& style, FontLibrary& fonts);

}  // namespace app
