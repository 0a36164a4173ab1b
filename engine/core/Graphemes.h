#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What a reader takes for one character: a letter with its accents, a whole emoji with its skin tone and
// joiners. Typed text is counted, cut and stepped through by these, so that nothing is split in two.

/// Where each character starts, in code points, followed by the length of the text.
std::vector<int> GraphemeBounds(std::u32string_view text);
int CountGraphemes(std::u32string_view text);
/// The first `count` characters, whole.
std::u32string FirstGraphemes(std::u32string_view text, int count);

/// Control codes and line or paragraph separators: nothing that one line of typed text should hold.
bool IsControlCharacter(char32_t character);

}  // namespace engine
