/*
 * Finds character boundaries with utf8proc and does the counting and cutting by them. The list
 * from `GraphemeBounds` has one entry more than there are characters, so empty text gives {0} and
 * a count of 0.
 */
#include "engine/core/Graphemes.h"

#include <utf8proc.h>

namespace engine {

std::vector<int> GraphemeBounds(std::u32string_view text) {
    std::vector<int> bounds;
    // Carries context from pair to pair, as flags and joined emoji need, so the pairs must be
    // visited in order.
    utf8proc_int32_t state = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool starts =
            i == 0 || utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(text[i - 1]),
                                                       static_cast<utf8proc_int32_t>(text[i]), &state);
        if (starts) bounds.push_back(static_cast<int>(i));
    }
    bounds.push_back(static_cast<int>(text.size()));
    return bounds;
}

int CountGraphemes(std::u32string_view text) {
    return static_cast<int>(GraphemeBounds(text).size()) - 1;
}

std::u32string FirstGraphemes(std::u32string_view text, int count) {
    const std::vector<int> bounds = GraphemeBounds(text);
    if (count < 0) count = 0;
    // For "e", a combining accent and "x" the bounds are {0, 2, 3}: a count of 1 cuts at 2, a
    // count of 2 returns everything.
    if (count >= std::ssize(bounds) - 1) return std::u32string(text);
    return std::u32string(text.substr(0, bounds[count]));
}

bool IsControlCharacter(char32_t character) {
    if (character > 0x10FFFF) return true;
    switch (utf8proc_category(static_cast<utf8proc_int32_t>(character))) {
        case UTF8PROC_CATEGORY_CC:
        case UTF8PROC_CATEGORY_ZL:
        case UTF8PROC_CATEGORY_ZP:
            return true;
        default:
            return false;
    }
}

}  // namespace engine
