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
