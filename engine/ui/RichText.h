#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// A stretch of text in one style; what is unset comes from the widget.
struct TextSpan {
    std::string text;
    std::optional<Color> color;
    std::optional<float> size;
    bool bold = false;

    bool operator==(const TextSpan&) const = default;
};

/// Understands <b>, <color=#RRGGBB> or a colour's name, and <size=N>, nested. A tag that is unknown,
/// malformed or without its partner is shown as written.
std::vector<TextSpan> ParseRichText(std::string_view text);

}  // namespace engine
