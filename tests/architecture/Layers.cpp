/*
 * Decides whether one file of the source tree may include another, and collects the include lines
 * to ask about. LayerViolation splits quoted includes from angle-bracket ones: the former go
 * through a chain of per-folder rules, the latter are held only against the desktop headers.
 * ReadIncludes yields paths and include text in the form those prefix tests expect. A refusal is a
 * readable sentence, and an empty optional means allowed.
 */
#include "tests/architecture/Layers.h"

#include <algorithm>
#include <fstream>
#include <regex>

namespace test {
namespace {

namespace fs = std::filesystem;

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.starts_with(prefix);
}

bool StartsWithAny(const std::string& text, const std::vector<std::string>& prefixes) {
    return std::ranges::any_of(prefixes, [&](const std::string& prefix) { return StartsWith(text, prefix); });
}

// The trailing slash makes each prefix match a whole folder name. ReadIncludes walks the same
// list, so a folder added here is both scanned and recognised as a layer.
const std::vector<std::string> kLayerFolders = {"engine/", "sdk/",   "game/", "app/",
                                                "tools/",  "tests/", "bench/"};
/// The window, the GPU and the sound card: the desktop front end's alone.
const std::vector<std::string> kDesktopHeaders = {"SDL",       "GL/",  "GLES", "epoxy/",  "ft2build",
                                                  "freetype/", "hb.h", "hb-",  "fribidi", "fontconfig/"};
/// The object model: what the rules must do without, so that a tool can run them on plain values.
const std::vector<std::string> kObjectModel = {"engine/core/Component.h",    "engine/core/GameObject.h",
                                               "engine/core/World.h",        "engine/core/Runtime.h",
                                               "engine/core/SceneManager.h", "engine/core/Transform.h"};

/// The game's fixture; the rest of tests/support is the engine's, which the engine's and the SDK's tests
/// link without the game.
const std::vector<std::string> kGameFixture = {"tests/support/HeadlessGame", "tests/support/GameTest",
                                               "tests/support/BoardArt", "tests/support/SwipeMissionArt"};

// The first branch that fits the file decides, so game/rules/ has to stand before the wider game/.
// LayerViolation calls this only for includes that begin with a layer folder.
std::optional<std::string> ProjectViolation(const std::string& file, const std::string& included) {
    const auto refuse = [&](const std::string& why) {
        return std::optional(file + " includes " + included + ": " + why);
    };
    if (StartsWith(file, "engine/")) {
        if (!StartsWith(included, "engine/"))
            return refuse("the engine stands on nothing of the game's or the SDK's");
    } else if (StartsWith(file, "sdk/")) {
        if (!StartsWithAny(included, {"engine/", "sdk/"}))
            return refuse("the SDK stands on the engine alone");
    } else if (StartsWith(file, "game/rules/")) {
        if (!StartsWithAny(included, {"engine/core/", "engine/assets/", "game/rules/"}))
            return refuse("the rules use plain values, the engine's core and its asset reading only");
        // These headers lie in engine/core/, which the check above lets through:
        // engine/core/Random.h passes both, engine/core/Component.h stops here.
        if (StartsWithAny(included, kObjectModel)) return refuse("the rules hold no object or component");
    } else if (StartsWith(file, "game/")) {
        if (!StartsWithAny(included, {"engine/", "sdk/", "game/"}))
            return refuse("the game stands on the engine and the SDK only");
        if (StartsWith(included, "game/scenes/") && !StartsWith(file, "game/scenes/"))
            return refuse("scenes are assembled by the front ends, never reached from inside the game");
    } else if (StartsWith(file, "app/")) {
        if (StartsWithAny(included, {"tools/", "tests/", "bench/"}))
            return refuse("the game ships without them");
    } else if (StartsWith(file, "tests/support/") && !StartsWithAny(file, kGameFixture)) {
        // The game fixture's headers start with tests/support/ too, so they need a refusal of
        // their own. The fixture's own files skip this branch and meet no rule.
        if (!StartsWithAny(included, {"engine/", "tests/support/"}) || StartsWithAny(included, kGameFixture))
            return refuse("the engine's fixture runs without the game");
    } else if (StartsWith(file, "tools/")) {
        if (StartsWithAny(included, {"app/", "tests/", "bench/"}))
            return refuse("the tools run headless, without the desktop front end");
        // The soak is a front end of its own: it launches the real game, headless.
        if (StartsWith(included, "game/scenes/") && !StartsWith(file, "tools/soak/"))
            return refuse("only a front end assembles scenes");
    }
    // Also the result for bench/ and for tests outside tests/support/, which have no branch.
    return std::nullopt;
}

}  // namespace

std::optional<std::string> LayerViolation(const std::string& includingFile, const std::string& included,
                                          bool isSystemInclude) {
    if (!isSystemInclude) {
        // A quoted path that starts with no layer folder, such as a bare file name, is not judged.
        if (!StartsWithAny(included, kLayerFolders)) return std::nullopt;
        return ProjectViolation(includingFile, included);
    }
    // True for engine/, sdk/, game/ and tools/: from there <SDL2/SDL.h> is refused by the SDL
    // prefix, while <glm/glm.hpp> passes.
    const bool headless = !StartsWithAny(includingFile, {"app/", "tests/", "bench/"});
    if (headless && StartsWithAny(included, kDesktopHeaders))
        return includingFile + " includes <" + included + ">: only app/ reaches the window, GL and fonts";
    return std::nullopt;
}

std::vector<IncludeLine> ReadIncludes(const fs::path& sourceRoot) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<IncludeLine> found;
    for (const std::string& folder : kLayerFolders) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(sourceRoot / folder)) {
            const std::string extension = entry.path().extension().string();
            if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp"))
                files.push_back(entry.path());
        }
        // Directory iteration has no fixed order; sorting within each folder keeps the result the
        // same from run to run.
        std::ranges::sort(files);
        for (const fs::path& path : files) {
            std::ifstream in(path);
            std::string text;
            std::smatch match;
            for (int line = 1; std::getline(in, text); ++line) {
                if (!std::regex_search(text, match, kInclude)) continue;
                // Group 1 is the opening delimiter and group 2 the path. Both point into `text`,
                // so they are copied out before the next line is read.
                found.push_back(
                    {fs::relative(path, sourceRoot).generic_string(), line, match[2], match[1] == "<"});
            }
        }
    }
    return found;
}

}  // namespace test
