#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

class Text : public Graphic {
public:
    std::string text;
    float fontSize = 48;
    bool bold = false;
    HorizontalAlignment alignment = HorizontalAlignment::Center;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;
    /// Off for anything a player typed, so that tags are shown as written.
    bool richText = true;
    /// Forces right-to-left paragraphs; otherwise the first letter decides.
    bool isRightToLeft = false;
    /// Breaks lines at the rectangle's width instead of running over it.
    bool wrap = false;
    /// Shrinks the text until it fits the rectangle.
    bool bestFit = false;
    Color outlineColor = kClear;
    /// A soft shadow of the letters under them, set off by `underlayOffset` times the font size.
    Color underlayColor = kClear;
    Vec2 underlayOffset{0.03f, -0.07f};
    /// Draws a caret before the character with this index; negative for none.
    int caret = -1;
    /// Characters from `begin` up to `end` (code points) are marked: `selection` behind them in
    /// `selectionColor`, `underline` by a line in the text's colour. Empty when `begin` is not below `end`.
    struct Span {
        int begin = 0;
        int end = 0;
        bool empty() const { return begin >= end; }
        bool operator==(const Span&) const = default;
    };
    Span selection, underline;
    Color selectionColor = Color::Rgb(0x4C8DFF, 0.35f);

    Text() { raycastTarget = false; }

    void AddLook(Digest& digest) const override {
        Graphic::AddLook(digest);
        digest << text << fontSize << bold << alignment << verticalAlignment << richText << isRightToLeft
               << wrap << bestFit << outlineColor << caret;
    }

    std::vector<TextSpan> Spans() const {
        return richText ? ParseRichText(text) : std::vector{TextSpan{text}};
    }
};

}  // namespace engine
