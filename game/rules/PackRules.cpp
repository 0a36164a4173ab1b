/*
 * Turns the stars stored for a pack's levels, where a value below 0 means never won, into what its
 * button and bar show and where play goes on.
 */
#include "game/rules/PackRules.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "game/rules/Prelude.h"

namespace game {

int PlayedLevels(const std::vector<int>& stars) {
    return static_cast<int>(std::ranges::count_if(stars, [](int s) { return s >= 0; }));
}

PackLook LookOfPack(bool bought, int played, int count) {
    if (!bought) return PackLook::Locked;
    // A bought pack without levels counts as Complete, since 0 < 0 is false, while its bar stays
    // empty.
    return played < count ? PackLook::Unlocked : PackLook::Complete;
}

std::string PackProgressText(int played, int count) {
    return Concat(played, " / ", count);
}

float PackProgressFill(int played, int count) {
    return count > 0 ? static_cast<float>(played) / static_cast<float>(count) : 0;
}

std::optional<int> PackAfter(int finished, const std::vector<bool>& bought) {
    // The floor of 0 keeps a negative `finished` from indexing before the list: -5 starts the
    // search at pack 0.
    for (int pack = std::max(finished + 1, 0); pack < std::ssize(bought); ++pack) {
        if (bought[pack]) return pack;
    }
    return std::nullopt;
}

int FirstLevelToPlay(const std::vector<int>& stars) {
    const auto never = std::ranges::find_if(stars, [](int s) { return s < 0; });
    return never == stars.end() ? 0 : static_cast<int>(never - stars.begin());
}

}  // namespace game
