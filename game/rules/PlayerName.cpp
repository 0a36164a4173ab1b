/*
 * Cuts a name down to a prefix that fits both a limit in characters and one in bytes, splitting a
 * character only when it is the first and too long.
 */
#include "game/rules/PlayerName.h"

#include <algorithm>
#include <vector>

#include "engine/core/Graphemes.h"
#include "engine/core/Strings.h"

namespace game {

std::string CleanPlayerName(std::string_view name) {
    std::u32string characters = engine::DecodeUtf8(name);
    // Removed before the cut, so that control characters do not use up places within the limit.
    std::erase_if(characters, engine::IsControlCharacter);
    const std::u32string first = engine::FirstGraphemes(characters, kPlayerNameLimit);
    const std::vector<int> bounds = engine::GraphemeBounds(first);
    std::string kept;
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
        const std::string character =
            engine::EncodeUtf8(std::u32string_view(first).substr(bounds[i], bounds[i + 1] - bounds[i]));
        if (kept.size() + character.size() <= kPlayerNameBytes) {
            kept += character;
            continue;
        }
        // Stopping here, rather than trying shorter characters further on, keeps the result an
        // unbroken prefix.
        if (!kept.empty()) break;
        for (const char32_t point : std::u32string_view(first).substr(0, bounds[1])) {
            // Each code point is encoded on its own, so the cut never falls inside a UTF-8
            // sequence.
            const std::string encoded = engine::EncodeUtf8(std::u32string(1, point));
            if (kept.size() + encoded.size() > kPlayerNameBytes) break;
            kept += encoded;
        }
        break;
    }
    return kept;
}

}  // namespace game
