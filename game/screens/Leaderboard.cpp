/*
 * Reads the prepared leaderboard from its asset, checks it, and ranks a star bank against it.
 * Shipped loads the list on first use and keeps the shared result; from_json does the checking,
 * entry by entry and then for the list as a whole. Ranks are not in the data: they come from the
 * order of the entries.
 */
#include "game/screens/Leaderboard.h"

#include <set>

#include "engine/assets/Resources.h"
#include "engine/core/Graphemes.h"
#include "engine/core/Strings.h"
#include "game/rules/LeaderboardRules.h"

namespace game {
namespace {

// Accepts lowercase ASCII letters only, which keeps slashes and dots out of the picture path built
// from the code.
bool IsFlagCode(const std::string& code) {
    return !code.empty() && std::ranges::all_of(code, [](char c) { return c >= 'a' && c <= 'z'; });
}

void ReadEntry(const JsonNode& node, FakeUser& user, std::set<std::string>& flagsSeen) {
    node.AllowOnly({"name", "flag", "score"});
    node.Read("name", user._username);
    const std::u32string name = DecodeUtf8(user._username);
    // The count refuses any name that holds U+FFFD after decoding, including one that really
    // contains that character.
    node["name"].Require(!name.empty() && std::ranges::none_of(name, IsControlCharacter) &&
                             std::ranges::count(name, U'\uFFFD') == 0,
                         "must be a name: not empty, in UTF-8, without control characters");
    std::string flag;
    node.Read("flag", flag);
    user._flag = {Leaderboard::kFlagFolder + flag};
    // The insert reports true only for a code not met before, so each flag's picture is looked up
    // once however many players share it.
    if (flagsSeen.insert(flag).second) {
        node["flag"].Require(IsFlagCode(flag) && Resources::Exists(user._flag.path, ".png"),
                             "has no picture " + user._flag.path + ".svg");
    }
    node.ReadInRange("score", user._score, 0);
}

}  // namespace

// Passes the scores in list order, best first, along with how many of them count.
int Leaderboard::GetCurrentPlayerRank(int bank) const {
    std::vector<int> scores(leaderboard.size());
    std::ranges::transform(leaderboard, scores.begin(), &FakeUser::_score);
    return RankForBank(scores, amountOfPeople, bank);
}

std::shared_ptr<Leaderboard> Leaderboard::Shipped() {
    if (!shipped_) {
        shipped_ = Resources::Load<Leaderboard>(kAssetPath);
        // The empty board is stored as well, so a failed load is not tried again on the next call.
        if (!shipped_) shipped_ = std::make_shared<Leaderboard>(Leaderboard{.amountOfPeople = 0});
    }
    return shipped_;
}

void from_json(const JsonNode& node, Leaderboard& board) {
    node.AllowOnly({"amountOfPeople", "leaderboard"});
    const JsonNode entries = node["leaderboard"];
    std::set<std::string> flagsSeen;
    board.leaderboard.clear();
    for (const JsonNode& item : entries.Items()) {
        FakeUser& user = board.leaderboard.emplace_back();
        ReadEntry(item, user, flagsSeen);
        // The entry is already in the list, so the first one gets rank 1.
        user._rank = static_cast<int>(board.leaderboard.size());
        // Compares with the entry just above; equal scores pass, so 900, 900, 850 is accepted.
        if (board.leaderboard.size() > 1) {
            const int above = board.leaderboard[board.leaderboard.size() - 2]._score;
            item["score"].Require(user._score <= above, Concat("is above the score before it, ", above,
                                                               ": the list goes from the best down"));
        }
    }
    const int count = static_cast<int>(board.leaderboard.size());
    entries.Require(
        count >= Leaderboard::kFewestEntries,
        Concat("holds ", count, " players; the win screen needs at least ", Leaderboard::kFewestEntries));
    // The upper bound is the number of entries read, so the rank cannot count players who are not
    // there.
    node.ReadInRange("amountOfPeople", board.amountOfPeople, Leaderboard::kFewestEntries, std::max(count, 1));
}

}  // namespace game
