/*
 * Replaces the boards of a recipe's batches in a folder: it reads the recipe, deletes what earlier
 * runs of those batches left, collects the similarity keys of the boards that stay, then generates
 * and writes each batch. The recipe is read before anything is deleted, so a broken one leaves the
 * folder as it was.
 */
#include "tools/levels/GenerateCommand.h"

#include <cmath>
#include <fstream>
#include <regex>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "tools/levels/BoardGenerator.h"
#include "tools/levels/BoardSimilarity.h"

namespace tools {
namespace {

using namespace game;
namespace fs = std::filesystem;

/// Whether an earlier run of this batch made the board: its name, without the suffixes, is the batch's.
bool MadeBy(const BoardRecipe& recipe, const std::string& name) {
    // Splits a name such as Abc_12_ICE into the prefix Abc_ and the number 12. It is static so
    // that the pattern is built once.
    static const std::regex kName(R"(([A-Za-z_]*?)(\d+)(_ICE)?(_CD)?)");
    std::smatch parts;
    if (!std::regex_match(name, parts, kName) || parts[1].str() != recipe.prefix) return false;
    const int number = std::stoi(parts[2].str());
    // With first 10 and count 5, the numbers 10 to 14 belong to the batch and 15 does not.
    return number >= recipe.first && number < recipe.first + recipe.count;
}

}  // namespace

int GenerateFromRecipe(const fs::path& recipeFile, const fs::path& folder, std::ostream& out) {
    std::vector<BoardRecipe> recipes;
    try {
        std::ifstream stream(recipeFile);
        recipes = nlohmann::json::parse(stream).at("batches").get<std::vector<BoardRecipe>>();
    } catch (const std::exception& error) {
        out << recipeFile.string() << ": " << error.what() << '\n';
        return 2;
    }

    // Every board that stays is one the new ones must not look like.
    std::set<std::string> taken;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        // Tests against all batches before any is generated, so no old board of a later batch
        // blocks a new one.
        if (std::ranges::any_of(recipes, [&](const BoardRecipe& r) { return MadeBy(r, name); })) {
            fs::remove(entry.path());
            continue;
        }
        if (const Result<LevelTemplate> board = ReadJsonFile<LevelTemplate>(entry.path())) {
            taken.insert(SimilarityKey(*board));
        }
    }

    int shortBatches = 0;
    for (const BoardRecipe& recipe : recipes) {
        const std::vector<GeneratedBoard> boards = GenerateBoards(recipe, taken);
        out << recipe.prefix << recipe.first << ": " << boards.size() << " of " << recipe.count
            << " boards, fewest moves / simulated win rate";
        for (const GeneratedBoard& generated : boards) {
            std::ofstream(folder / (generated.name + ".json")) << BoardFileText(generated.board);
            out << ' ' << generated.solution.size() << '/' << std::lround(100 * generated.winRate) << '%';
        }
        // Flushes, so each batch's line shows before the next begins.
        out << std::endl;
        // Adds 1 for a batch with fewer boards than asked; one is enough for exit code 1.
        shortBatches += std::ssize(boards) < recipe.count;
    }
    return shortBatches == 0 ? 0 : 1;
}

}  // namespace tools
