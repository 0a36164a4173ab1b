/*
 * Scans source text for #include lines that reach the cheat folders outside a HUESLIDE_CHEATS
 * condition. The scan keeps a stack of open preprocessor conditions and returns the numbers of the
 * offending lines. One test runs the files of the product folders through it and also checks the
 * game's CMake text; the other feeds it small snippets that pin down how conditions are judged.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace test {
namespace {

namespace fs = std::filesystem;

// The testers' cheats live in game/debug/ and game/scenes/cheats/, which only a build with HUESLIDE_CHEATS
// compiles. A release build holds none of them as long as nothing else reaches them outside that switch.

bool IsCheatCode(const std::string& path) {
    return path.starts_with("game/debug/") || path.starts_with("game/scenes/cheats/");
}

/// The includes of cheat code in `text` that a build without the switch would still compile.
std::vector<int> UnguardedCheatIncludes(const std::string& text) {
    static const std::regex kOpen(R"(^\s*#\s*(if|ifdef|ifndef)\b(.*))");
    static const std::regex kElse(R"(^\s*#\s*(else|elif)\b)");
    static const std::regex kClose(R"(^\s*#\s*endif\b)");
    static const std::regex kCheatInclude(R"(^\s*#\s*include\s*"game/(debug|scenes/cheats)/)");
    std::vector<bool> guards;  // for each open condition: whether its branch needs the switch
    std::vector<int> found;
    std::istringstream in(text);
    std::string line;
    std::smatch match;
    for (int number = 1; std::getline(in, line); ++number) {
        if (std::regex_search(line, match, kOpen)) {
            const std::string condition = match[2];
            // Judged by text alone: `#if defined(HUESLIDE_CHEATS) && !NDEBUG` names the switch but
            // holds a '!', so it pushes false.
            guards.push_back(match[1] != "ifndef" && condition.find("HUESLIDE_CHEATS") != condition.npos &&
                             condition.find('!') == condition.npos);
        } else if (std::regex_search(line, kElse) && !guards.empty()) {
            // The other branch counts as unguarded even after #ifndef, so cheat includes belong
            // under a positive condition. The emptiness checks keep a stray #else or #endif from
            // touching an empty vector.
            guards.back() = false;
        } else if (std::regex_search(line, kClose) && !guards.empty()) {
            guards.pop_back();
        } else if (std::regex_search(line, kCheatInclude) &&
                   std::ranges::find(guards, true) == guards.end()) {
            // Reached only when no enclosing level is guarded; one true in the stack covers the
            // conditions nested in it.
            found.push_back(number);
        }
    }
    return found;
}

std::string Read(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(DebugOnly, NothingOutsideTheCheatsReachesThemWithoutTheSwitch) {
    const fs::path root = HUESLIDE_SOURCE_DIR;
    int files = 0;
    for (const char* folder : {"engine", "sdk", "game", "app", "tools"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            // Forward slashes on every platform, which the prefixes in IsCheatCode need.
            const std::string path = fs::relative(entry.path(), root).generic_string();
            const std::string extension = entry.path().extension().string();
            // Cheat files may include each other freely, so they are skipped and not counted.
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp") || IsCheatCode(path))
                continue;
            ++files;
            EXPECT_THAT(UnguardedCheatIncludes(Read(entry.path())), testing::IsEmpty())
                << path << " includes cheat code outside #ifdef HUESLIDE_CHEATS";
        }
    }
    // Without a floor, a walk that found few or no sources would pass with next to nothing
    // checked.
    EXPECT_GT(files, 100) << "the source tree was not found at " << root;
    // Matched letter for letter, so reordering the excluded folders in the CMake file fails here
    // too.
    EXPECT_THAT(Read(root / "game/CMakeLists.txt"), testing::HasSubstr("EXCLUDING rules debug scenes/cheats"))
        << "the game library leaves the cheat folders to the switch";
}

TEST(DebugOnly, FindsTheIncludesThatAReleaseBuildWouldCompile) {
    EXPECT_THAT(UnguardedCheatIncludes("#include \"game/debug/CheatsManager.h\"\n"), testing::ElementsAre(1));
    EXPECT_THAT(
        UnguardedCheatIncludes("#ifdef HUESLIDE_CHEATS\n#include \"game/debug/CheatsManager.h\"\n#endif\n"),
        testing::IsEmpty());
    EXPECT_THAT(
        UnguardedCheatIncludes("#ifdef HUESLIDE_CHEATS\n#else\n#include \"game/scenes/cheats/CheatPanel.h\"\n"
                               "#endif\n"),
        testing::ElementsAre(3));
    EXPECT_THAT(
        UnguardedCheatIncludes("#ifndef HUESLIDE_CHEATS\n#include \"game/debug/FrameCounter.h\"\n#endif\n"),
        testing::ElementsAre(2));
    EXPECT_THAT(UnguardedCheatIncludes("#if defined(HUESLIDE_CHEATS) && !NDEBUG\n#ifdef X\n"
                                       "#include \"game/debug/FrameCounter.h\"\n#endif\n#endif\n"),
                testing::ElementsAre(3))
        << "a negation anywhere in the condition is not trusted";
}

}  // namespace
}  // namespace test
