/*
 * Turns the command line into Options, or into a message that says what is wrong with it.
 * ParseOptions looks each argument up in two tables: flags, each tied to a bool, and valued
 * options, each pairing a description of what it expects with a function that checks and stores
 * the next argument. Number, Path, Size and Language build those pairs, and their functions write
 * through references straight into the Options being filled. Combinations that contradict each
 * other are refused once all arguments are read.
 */
#include "app/Options.h"

#include <climits>
#include <map>

#include "game/root/Languages.h"

namespace app {

// Written out by hand, so it must follow the code: 540x960 repeats Options::windowSize, the option
// names repeat the tables in ParseOptions, and --lang is checked against game::kLanguageCodes, not
// against this list. The extern declaration in the header gives the array external linkage, which
// a const at namespace scope otherwise lacks.
const char kUsage[] = R"(usage: hueslide [OPTION]...

  --window WxH          window size (default 540x960)
  --tablet              a 3:4 window instead of a phone's 9:16
  --lang CODE           EN AR ZH-CN ZH-TW FR DE HE ID IT JA KO PT RU ES TH (default: the system's)
  --fps N               frames a second, instead of the rate that the game asks for
  --msaa N              samples per pixel that smooth the edges of the board, 0 for none
                        (default: what suits the graphics driver)
  --data-dir DIR        where progress and analytics are kept (default $XDG_DATA_HOME/hueslide)
  --assets DIR          the folder of the game's assets
  --remote-config FILE  the remote configuration to play with (default: RemoteConfig.json in the assets)
  --seed N              seed of the random generator
  --headless            no window and no sound; ads count as watched
  --frames N            run N frames of fixed length as fast as possible, then quit
  --screenshot FILE     write the last frame as a PNG
  --showcase            show the renderer's test scene instead of the game
  --verbose             print the game's trace lines
  --offline             play as if the network were gone
  --help                this text
)";

namespace {

// These bounds hold for each side given to --window; the built-in sizes do not pass through them.
constexpr int kMinWindowSide = 90;
constexpr int kMaxWindowSide = 8192;
constexpr int kMaxFps = 1000;
constexpr int kMaxSamples = 16;

struct ValueOption {
    // Completes the error message after "needs", as in: --fps needs a number from 1 to 1000, not
    // "0".
    std::string expected;
    /// False when the value is no good.
    std::function<bool(const std::string&)> take;
};

std::optional<int> ParseInRange(std::string_view text, int min, int max) {
    const std::optional<int> value = ParseInt(text);
    // An empty optional compares as less than any number, so text that is no number fails the
    // first test. Both bounds are included.
    return value >= min && value <= max ? value : std::nullopt;
}

ValueOption Number(std::optional<int>& target, int min, int max, std::string expected) {
    // The bounds are copied, since the parameters are gone by the time the function runs; the
    // target is held by reference and must outlive it.
    return {std::move(expected), [=, &target](const std::string& text) {
                return (target = ParseInRange(text, min, max)).has_value();
            }};
}

ValueOption Path(std::filesystem::path& target) {
    return {"a path", [&target](const std::string& text) {
                // Refusing a leading "--" catches a forgotten value: "--data-dir --verbose" is an
                // error rather than a folder named "--verbose". Such a name can still be given as
                // "./--verbose".
                return !(target = text).empty() && !text.starts_with("--");
            }};
}

ValueOption Size(std::optional<glm::ivec2>& target) {
    const auto take = [&target](const std::string& text) {
        const auto x = text.find('x');
        if (x == text.npos) return false;
        const auto width = ParseInRange(text.substr(0, x), kMinWindowSide, kMaxWindowSide);
        const auto height = ParseInRange(text.substr(x + 1), kMinWindowSide, kMaxWindowSide);
        // Stored only when both sides are good: "800x600" sets the target, while "800x50" leaves
        // it alone and fails, 50 being below the minimum.
        if (width && height) target = {*width, *height};
        return width && height;
    };
    return {Concat("WxH with sides from ", kMinWindowSide, " to ", kMaxWindowSide), take};
}

ValueOption Language(std::string& target) {
    return {"the code of one of the game's languages", [&target](const std::string& text) {
                // Upper-cased before the search, so "zh-cn" is accepted and stored as "ZH-CN".
                return std::ranges::count(game::kLanguageCodes, target = ToUpperAscii(text)) > 0;
            }};
}

}  // namespace

Result<Options> ParseOptions(const std::vector<std::string>& arguments) {
    // Both tables point into this local, so it must stay in place until the last argument has been
    // taken.
    Options options;
    const std::map<std::string, bool*> flags = {
        {"--help", &options.help},       {"--headless", &options.headless},
        {"--tablet", &options.tablet},   {"--showcase", &options.showcase},
        {"--verbose", &options.verbose}, {"--offline", &options.offline}};
    const std::map<std::string, ValueOption> valued = {
        {"--window", Size(options.window)},
        {"--lang", Language(options.language)},
        {"--frames", Number(options.frames, 1, INT_MAX, "a number above 0")},
        {"--fps", Number(options.fps, 1, kMaxFps, Concat("a number from 1 to ", kMaxFps))},
        {"--msaa", Number(options.msaa, 0, kMaxSamples, Concat("a number from 0 to ", kMaxSamples))},
        {"--seed", Number(options.seed, INT_MIN, INT_MAX, "a whole number")},
        {"--screenshot", Path(options.screenshot)},
        {"--data-dir", Path(options.dataDir)},
        {"--assets", Path(options.assets)},
        {"--remote-config", Path(options.remoteConfig)}};

    // A repeated option overwrites the earlier value: "--fps 30 --fps 60" gives 60.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (flags.contains(name)) {
            *flags.at(name) = true;
            continue;
        }
        // Anything that is in neither table ends up here, a bare file name included.
        if (!valued.contains(name)) return Failure{"unknown option " + name};
        const ValueOption& option = valued.at(name);
        // Steps on to the value, and the loop's own increment then passes it; reaching the end
        // means that the option came last, without one.
        if (++i == arguments.size()) return Failure{name + " needs " + option.expected};
        if (!option.take(arguments[i]))
            return Failure{name + " needs " + option.expected + ", not \"" + arguments[i] + "\""};
    }

    // Conflicts are checked after the loop so that the order of the options does not matter.
    if (options.headless && !options.screenshot.empty())
        return Failure{"--screenshot needs a window; leave out --headless"};
    if (options.tablet && options.window)
        return Failure{"--tablet and --window both set the window's size; give one"};
    // With an error code, a path that cannot be examined counts as no folder instead of throwing.
    // An empty path means that the option was not given.
    if (std::error_code error;
        !options.assets.empty() && !std::filesystem::is_directory(options.assets, error)) {
        return Failure{"--assets needs a folder, and " + options.assets.string() + " is none"};
    }
    return options;
}

}  // namespace app
