#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "game/root/GameSettings.h"

namespace tools {

/// What the player has earned, as the store holds it. None of it may go down: not across a kill, since
/// every change is committed before the game goes on, nor within a run, since nothing in the game takes
/// stars, levels or skins away yet, but for a restart on the win screen, which gives back the level that
/// the win added (the launch reports it as a replay). A feature that spends stars would have to be
/// counted here.
struct EarnedProgress {
    /// The saga's level, also while pack mode keeps it aside.
    int sagaLevel = 0;
    int bank = 0;
    /// The best stars of each pack level won, by its key.
    std::map<std::string, int> levelStars;
    std::set<int> cubeSkins;
    std::set<int> boardSkins;

    static EarnedProgress Read(const game::GameSettings& settings);

    std::string ToLine() const;
    static std::optional<EarnedProgress> FromLine(const std::string& line);
    /// What `later` has less of, in words; empty when it has everything this has.
    std::string LostIn(const EarnedProgress& later) const;

    bool operator==(const EarnedProgress&) const = default;
};

}  // namespace tools
