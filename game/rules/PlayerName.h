#pragma once

#include <string>
#include <string_view>

namespace game {

/// In characters as a reader counts them: an accented letter, an ideograph or an emoji with its skin tone
/// is one.
inline constexpr int kPlayerNameLimit = 16;
/// In bytes of UTF-8, since one character may be a letter under thousands of combining marks: room for
/// sixteen that carry accents or are emojis of several code points.
inline constexpr std::size_t kPlayerNameBytes = 128;

/// What a name the player typed, or one read back from the store, may hold: no control characters and at
/// most `kPlayerNameLimit` whole characters in `kPlayerNameBytes`; a first character longer than that on
/// its own keeps the code points that fit. It is always shown as plain text, never as markup.
std::string CleanPlayerName(std::string_view name);

}  // namespace game
