/*
 * Takes a snapshot of the player's progress from Prefs and finds what a later snapshot has lost.
 * Read builds the snapshot, ToLine writes it as one line of JSON and FromLine turns such a line
 * back, so it can outlive the process that took it. LostIn works one way: it is called on the
 * earlier snapshot and given the later one, and gains go unmentioned.
 */
#include "tools/soak/EarnedProgress.h"

#include <nlohmann/json.hpp>

#include "engine/store/Prefs.h"
#include "game/root/BoardSkinSave.h"
#include "game/root/PrefKeys.h"

namespace tools {
namespace {

using engine::Concat;
using engine::Prefs;
using Json = nlohmann::json;

// Walks `before` in the set's order and ignores what only `after` has: {0, 2, 5} against {0, 3}
// gives "2, 5".
template <class T>
std::string Missing(const std::set<T>& before, const std::set<T>& after) {
    std::string missing;
    for (const T& item : before) {
        if (!after.contains(item)) missing += Concat(missing.empty() ? "" : ", ", item);
    }
    return missing;
}

}  // namespace

EarnedProgress EarnedProgress::Read(const game::GameSettings& settings) {
    namespace keys = game::keys;
    EarnedProgress progress;
    // The saga's own key wins when it is present; the last finished level stands in only without
    // it.
    progress.sagaLevel = Prefs::HasKey(keys::kSagaLevelFinished) ? Prefs::GetInt(keys::kSagaLevelFinished)
                                                                 : Prefs::GetInt(keys::kLastLevelFinished);
    progress.bank = Prefs::GetInt(keys::kBank);
    for (const game::LevelPackData& pack : settings.levelPacks) {
        for (int level = 0; level < std::ssize(pack.listSuperLevels); ++level) {
            const std::string key = keys::StarsForLevel(pack.ID, level);
            // A level with no key stays out of the map, so no record remains distinct from a
            // record of 0 stars.
            if (Prefs::HasKey(key)) progress.levelStars[key] = Prefs::GetInt(key);
        }
    }
    for (int skin = 0; skin < std::ssize(settings.skins); ++skin) {
        if (Prefs::GetInt(Concat("ShopSkinUnlock", skin)) == 1) progress.cubeSkins.insert(skin);
    }
    const auto boardSkins = engine::ParseJson<game::BoardSkinSave>(
        Prefs::GetString(game::BoardSkinSave::kSaveKey, "{\"m_SaveState\":[]}"));
    if (boardSkins) {
        for (int skin = 0; skin < std::ssize(boardSkins->m_SaveState); ++skin) {
            if (boardSkins->IsBoardSkinUnlocked(skin)) progress.boardSkins.insert(skin);
        }
    }
    return progress;
}

std::string EarnedProgress::ToLine() const {
    return Json{{"level", sagaLevel},
                {"bank", bank},
                {"stars", levelStars},
                {"cubeSkins", cubeSkins},
                {"boardSkins", boardSkins}}
        .dump();
}

std::optional<EarnedProgress> EarnedProgress::FromLine(const std::string& line) {
    // With exceptions turned off, text that is not JSON gives a discarded value, which is not an
    // object, so a line cut short ends here.
    const Json json = Json::parse(line, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    EarnedProgress progress;
    // A missing key or a value of the wrong type throws, and the whole line is then refused rather
    // than half read.
    try {
        progress.sagaLevel = json.at("level");
        progress.bank = json.at("bank");
        progress.levelStars = json.at("stars").get<std::map<std::string, int>>();
        progress.cubeSkins = json.at("cubeSkins").get<std::set<int>>();
        progress.boardSkins = json.at("boardSkins").get<std::set<int>>();
    } catch (const Json::exception&) {
        return std::nullopt;
    }
    return progress;
}

std::string EarnedProgress::LostIn(const EarnedProgress& later) const {
    std::string lost;
    const auto add = [&](const std::string& what) { lost += (lost.empty() ? "" : "; ") + what; };
    if (later.sagaLevel < sagaLevel) add(Concat("the level went from ", sagaLevel, " to ", later.sagaLevel));
    if (later.bank < bank) add(Concat("the bank went from ", bank, " to ", later.bank));
    for (const auto& [key, stars] : levelStars) {
        // A key that is gone counts as a loss even if it held 0: 3 stars and then no key reads
        // "went from 3 to nothing".
        const auto found = later.levelStars.find(key);
        if (found == later.levelStars.end() || found->second < stars)
            add(Concat(key, " went from ", stars, " to ",
                       found == later.levelStars.end() ? "nothing" : std::to_string(found->second)));
    }
    if (const std::string skins = Missing(cubeSkins, later.cubeSkins); !skins.empty())
        add("cube skins lost: " + skins);
    if (const std::string skins = Missing(boardSkins, later.boardSkins); !skins.empty())
        add("board skins lost: " + skins);
    return lost;
}

}  // namespace tools
