#pragma once

#include "engine/assets/JsonNode.h"
#include "engine/assets/Sprite.h"
#include "engine/core/RunState.h"
#include "game/Prelude.h"

namespace game {

/// One prepared player of the leaderboard.
struct FakeUser {
    std::string _username;
    Sprite _flag;
    int _score = 0;
    int _rank = 0;

    FakeUser() = default;
    FakeUser(std::string name, Sprite flag, int score, int rank)
        : _username(std::move(name)), _flag(std::move(flag)), _score(score), _rank(rank) {}
};

/// The prepared players that the player is ranked among by the star bank; nothing is sent or fetched. The
/// shipped list is made by tools/leaderboard.
struct Leaderboard {
    static constexpr char kAssetPath[] = "Leaderboard";
    static constexpr char kFlagFolder[] = "Sprites/Flags/";
    /// The win screen's window shows 59 of them around the player.
    static constexpr int kFewestEntries = 60;

    /// How many of the entries the rank counts.
    int amountOfPeople = 500;
    /// Best first, scores never increasing; entry i has rank i + 1.
    std::vector<FakeUser> leaderboard;
    /// The player's rank as the win screen last worked it out; the next board's background follows it.
    int currentPlayerRank = 0;

    int GetCurrentPlayerRank(int bank) const;

    /// The shipped list, read once a run and shared by every scene of it. Empty, with the reason logged,
    /// when the asset cannot be used.
    static std::shared_ptr<Leaderboard> Shipped();

private:
    static inline std::shared_ptr<Leaderboard> shipped_;
    static inline const RunState::Reset runScoped_ = RunState::Keep(shipped_);
};

/// Refuses a list that the screens cannot show: fewer than `kFewestEntries` entries, fewer than it counts,
/// scores that increase, a flag without a picture or a name that is empty or holds control characters.
void from_json(const JsonNode& node, Leaderboard& board);

}  // namespace game
