#pragma once

#include <string>
#include <string_view>

namespace game {

/// In characters as a reader counts them: an accented letter, an ideograph or an emoji with its skin tone
/// is one.
inline constexpr int kPlayerNameLimit = 16;

/// What a name the player typed, or one read back from the store, may hold: no control characters and at
/// most `kPlayerNameLimit` whole characters. It is always shown as plain text, never as markup.
std::string CleanPlayerName(std::string_view name);

}  // namespace game
