/*
 * Checks the game's data (boards, settings, models and translations) and writes a FAULT line for
 * what it finds wrong. Each of the four checks makes its own Findings, which carries the output
 * stream and the running count, and returns that count, so 0 means no fault and the checks can run
 * in any order. A check carries on past a fault so that one run reports as much as it can, and
 * returns early only when the data its later steps are built on could not be had. The board check
 * also needs the solver: it searches the boards in parallel first, then reports on them one by
 * one.
 */
#include "tools/levels/Checks.h"

#include <regex>
#include <set>

#include "engine/assets/ModelAsset.h"
#include "engine/assets/Resources.h"
#include "game/meta/ChestRoomSettings.h"
#include "game/modes/CubeShooterData.h"
#include "game/root/FeatureModels.h"
#include "game/root/GameSettings.h"
#include "game/root/Languages.h"
#include "game/root/LocalizationData.h"
#include "game/root/RemoteConfigLoader.h"
#include "tools/levels/Parallel.h"

namespace tools {
namespace {

using namespace game;
namespace fs = std::filesystem;

// Holds the stream by reference, so the stream must outlive it. Neither the stream nor the count
// is locked: call Fault and Read from one thread at a time.
class Findings {
public:
    explicit Findings(std::ostream& out) : out_(out) {}

    void Fault(const auto&... parts) {
        out_ << "FAULT " << Concat(parts...) << '\n';
        ++count_;
    }
    int count() const { return count_; }

    // A file that fails is counted here and its error is still returned, so callers test the
    // result but must not fault it a second time.
    template <class T>
    Result<T> Read(const fs::path& file) {
        Result<T> asset = ReadJsonFile<T>(file);
        if (!asset) Fault(asset.error());
        return asset;
    }

private:
    std::ostream& out_;
    int count_ = 0;
};

// Searches subfolders too. Extensions carry their dot and match by exact case. The set puts the
// paths in order, which keeps reports in the same order from run to run. A folder that cannot be
// opened is a fault with the system's message, and so is one with no matching file, lest a
// mistyped path pass for a good result.
std::set<fs::path> FilesUnder(const fs::path& folder, const std::set<fs::path>& extensions,
                              Findings& findings) {
    std::set<fs::path> files;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (extensions.contains(it->path().extension())) files.insert(it->path());
    }
    if (files.empty())
        findings.Fault(folder.string(), ": ", error ? error.message() : "nothing to check in this folder");
    return files;
}

/// Every list whose boards may be played in a row.
std::set<std::vector<std::string>> BoardLists(const GameSettings& settings) {
    // A set, so a list that several levels or packs share is checked once.
    std::set<std::vector<std::string>> lists;
    for (const auto& [group, levels] : settings.levelsSettings) {
        for (const SuperLevelData& level : levels.superLevelsData) lists.insert(level.listLevels);
        for (const LevelsPoolString& pool : levels.levelsPoolString) lists.insert(pool.listLevels);
    }
    for (const LevelPackData& pack : settings.levelPacks) {
        for (const SuperLevelData& level : pack.listSuperLevels) lists.insert(level.listLevels);
    }
    return lists;
}

/// Keys are the literals that look like "Win.BetterThan", and the swipe hints.
std::set<std::string> KeysNamedIn(const std::string& source) {
    // Needs at least two dotted parts of two characters or more, and allows digits only after the
    // first dot: "Win.Level2" matches, "Win" and "Win2.Level" do not. Static, so that the costly
    // build of the expression happens once.
    static const std::regex kKey(R"([A-Z][A-Za-z]+(\.[A-Z][A-Za-z0-9]+)+|Level_DirectionTuto_[A-Za-z]+)");
    std::set<std::string> keys;
    std::istringstream pieces(source);
    // Cutting at each quote turns f("Win.BetterThan") into f( then Win.BetterThan then ). Pieces
    // from outside the quotes are tested too, but the whole piece has to match.
    for (std::string piece; std::getline(pieces, piece, '"');) {
        // Both forms of a key start with a capital, so this cheap test loses none and spares most
        // pieces the regex.
        if (!piece.empty() && std::isupper(static_cast<unsigned char>(piece[0])) &&
            std::regex_match(piece, kKey))
            keys.insert(piece);
    }
    return keys;
}

}  // namespace

int CheckBoards(const fs::path& folder, std::ostream& out, const SolveLimits& limits) {
    Findings findings(out);
    std::vector<std::pair<std::string, LevelTemplate>> boards;
    for (const fs::path& file : FilesUnder(folder, {".json"}, findings)) {
        if (Result<LevelTemplate> board = findings.Read<LevelTemplate>(file))
            boards.emplace_back(file.stem().string(), std::move(*board));
    }
    std::vector<SolveReport> proofs(boards.size());
    // The vector already has its full size and each task writes only its own slot, so no lock is
    // needed. Findings stays out of the tasks.
    ForEachInParallel(boards.size(), [&](std::size_t i) { proofs[i] = Search(boards[i].second, limits); });

    for (std::size_t i = 0; i < boards.size(); ++i) {
        const auto& [name, board] = boards[i];
        // Tested before the proof is looked at, so that such a board gets this plainer message
        // whatever the search made of it.
        if (board.cubes.empty()) {
            findings.Fault(name, ": has no cubes, so no move can win it");
            continue;
        }
        if (proofs[i].outcome != SolveReport::Outcome::Solved) {
            findings.Fault(name, ": ", proofs[i].Reason(limits));
            continue;
        }
        const auto fewest = static_cast<int>(proofs[i].moves.size());
        const int expected = ThreeStarMovesFor(fewest);
        const std::string summary =
            Concat(name, ": fewest moves ", fewest, ", nbMoves3Star ", board.nbMoves3Star);
        if (board.nbMoves3Star == expected) {
            out << summary << '\n';
        } else {
            findings.Fault(summary, ", but the fewest moves give ", expected);
        }
    }

    return findings.count();
}

// One spare move from 4 fewest moves on, and a second from 9 on: 3 gives 3, 4 gives 5, 8 gives 9,
// 9 gives 11.
int ThreeStarMovesFor(int fewestMoves) {
    return fewestMoves + (fewestMoves >= 4) + (fewestMoves >= 9);
}

int CheckSettings(std::ostream& out) {
    Findings findings(out);
    // Both configs are read only for the faults that reading them may add; the values are dropped.
    findings.Read<DebugRemoteConfigData>(Resources::Locate("RemoteConfig", ".json"));
    findings.Read<DebugRemoteConfigData>(Resources::Locate("DebugRemoteConfig", ".json"));
    // As board skins would have it, the stricter way: the remote flag may switch them on.
    const fs::path chestRoomFile = Resources::Locate(ChestRoomSettings::kAssetPath, ".json");
    if (const Result<ChestRoomSettings> room = findings.Read<ChestRoomSettings>(chestRoomFile)) {
        const std::string fault = ChestRoomFault(room->keysMax, room->chestsMax, models::kChestSpots,
                                                 room->defaultRewards.size(), true);
        if (!fault.empty()) findings.Fault(chestRoomFile.string(), ": ", fault);
    }
    const fs::path patternsFile = Resources::Locate(CubeShooterData::kAssetPath, ".json");
    if (const Result<CubeShooterData> shooter = findings.Read<CubeShooterData>(patternsFile)) {
        // The file can be sound JSON and still hold patterns that do not parse, hence this second
        // step.
        const auto patterns = CubeShooterData::Read(shooter->References);
        if (!patterns) findings.Fault(patternsFile.string(), ": ", patterns.error());
    }
    const Result<GameSettings> settings =
        findings.Read<GameSettings>(Resources::Locate(GameSettings::kAssetPath, ".json"));
    if (!settings) return findings.count();

    std::map<std::string, Coord> sizes;
    // Remembers each board's size, failures included, so a board named in many lists is read once
    // and an unreadable one is faulted as such once.
    const auto sizeOf = [&](const std::string& name) {
        if (!sizes.contains(name)) {
            const auto board =
                findings.Read<LevelTemplate>(Resources::Locate(LevelTemplate::AssetPath(name), ".json"));
            sizes[name] = board ? Coord{board->gridWidth, board->gridHeight} : Coord{};
        }
        return sizes[name];
    };
    for (const std::vector<std::string>& list : BoardLists(*settings)) {
        for (const std::string& name : list) {
            // Comparing with the first board is enough: if all match it, they match one another.
            // An empty list never gets here, so front() always has an element.
            if (sizeOf(name) != sizeOf(list.front()))
                findings.Fault(name, " can follow ", list.front(), " in a level but differs from it in size");
        }
    }
    return findings.count();
}

int CheckModels(std::ostream& out) {
    Findings findings(out);
    std::set<fs::path> unreadable;
    for (const fs::path& file : FilesUnder(Resources::root() / "Models", {".glb"}, findings)) {
        const Result<Model> model = ReadGlb(file);
        if (!model) findings.Fault(model.error());
        // Remembered so that the passes below do not fault the same file again. A file that is
        // absent was never walked, so it is not in this set and goes on to TryLoad.
        if (!model) unreadable.insert(file);
    }
    for (const models::ModelContract& contract : models::FeatureModels()) {
        const fs::path file = Resources::Locate(contract.path, ".glb");
        if (unreadable.contains(file)) continue;
        const auto model = Resources::TryLoad<Model>(contract.path);
        const std::string fault = model ? contract.faultIn(**model) : model.error();
        // A fault in a loaded model gets the file's path in front; a loading error is passed on as
        // it came.
        if (!fault.empty()) findings.Fault(model ? file.string() + ": " : "", fault);
    }
    // Read without Findings, so a settings file that fails adds nothing to this count;
    // CheckSettings is where it is faulted.
    const auto settings = ReadJsonFile<GameSettings>(Resources::Locate(GameSettings::kAssetPath, ".json"));
    if (!settings) return findings.count();

    for (const CubeSkin& skin : settings->skins) {
        const fs::path file = Resources::Locate(skin.model, ".glb");
        if (skin.model.empty() || unreadable.contains(file)) continue;
        const auto model = Resources::TryLoad<Model>(skin.model);
        const std::string fault = model ? CubeSkin::FaultIn(**model) : model.error();
        if (!fault.empty())
            findings.Fault(model ? file.string() + ": " : "", fault, " (skin \"", skin.name, "\")");
    }
    for (int index = 0; const BoardSkinData& skin : settings->boardSkins) {
        // The index moves on here, once per skin, so the label is the skin's position counted from
        // 0.
        const std::string where = Concat("boardSkins[", index++, "]: ");
        for (const std::string& picture : {skin.m_IconShopPreview, skin.m_SquareIconPreview}) {
            if (!Resources::Exists(picture, ".png")) findings.Fault(where, "no picture \"", picture, "\"");
        }
        for (const auto* pieces :
             {&skin.m_CornerElements, &skin.m_OffBoardElements, &skin.m_OnBoardElements}) {
            for (const std::string& piece : *pieces) {
                const auto model = ModelReference::Parse(piece).Load();
                if (!model) findings.Fault(where, model.error());
            }
        }
        if (skin.IsOffBoardLookAtCamera && skin.m_OffBoardElements.empty())
            findings.Fault(where, "turns the pieces beside the board to the camera but has none");
    }
    return findings.count();
}

int CheckTexts(const std::vector<fs::path>& sourceFolders, std::ostream& out) {
    Findings findings(out);
    const auto table =
        findings.Read<LocalizationData>(Resources::Locate(LocalizationData::kAssetPath, ".json"));
    const LocalizationSheet* sheet = table ? table->SelectedSheet() : nullptr;
    // Only for a table that was read; one that failed has already been faulted by Read.
    if (table && !sheet) findings.Fault("the translation table has no selected sheet");
    if (!sheet) return findings.count();

    for (const std::string_view code : kLanguageCodes) {
        // Only the sheet's column names are put in capitals for the comparison, so a column "fr"
        // is found by the code "FR" but not by "fr".
        const auto column = std::ranges::find(sheet->languageCodes, code, ToUpperAscii);
        for (const LocalizationRow& row : sheet->translationRows) {
            // A language without a column counts as empty text in each row, and so gives one fault
            // per row.
            const std::string text =
                column == sheet->languageCodes.end() ? "" : row.TextAt(column - sheet->languageCodes.begin());
            if (text.empty()) findings.Fault(row.key, " has no ", code, " text");
        }
    }
    for (const fs::path& folder : sourceFolders) {
        for (const fs::path& file : FilesUnder(folder, {".cpp", ".h"}, findings)) {
            const Result<std::string> source = ReadFile(file);
            // The keys come as a set, so a missing key is faulted once per file however often that
            // file uses it.
            for (const std::string& key : KeysNamedIn(source ? *source : "")) {
                if (std::ranges::count(sheet->translationRows, key, &LocalizationRow::key) == 0) {
                    findings.Fault(file.string(), " uses ", key, ", which is not in the translation table");
                }
            }
        }
    }
    return findings.count();
}

}  // namespace tools
