#include "tools/soak/SoakOptions.h"

#include <charconv>

#include "engine/core/Strings.h"

namespace tools {
namespace {

using engine::Concat;
using engine::Failure;

template <class Number>
bool ReadNumber(const std::string& text, Number& out, Number least) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && stop == end && out >= least;
}

}  // namespace

engine::Result<SoakOptions> ParseSoakOptions(const std::vector<std::string>& arguments) {
    SoakOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name == "--help") {
            options.help = true;
            continue;
        }
        if (name == "--verbose") {
            options.verbose = true;
            continue;
        }
        if (i + 1 >= arguments.size()) return Failure{Concat(name, " needs a value, or is unknown")};
        const std::string& value = arguments[++i];
        bool fits = true;
        if (name == "--levels") {
            fits = ReadNumber(value, options.levels, 1);
        } else if (name == "--minutes") {
            fits = ReadNumber(value, options.minutes, 0.0) && options.minutes > 0;
        } else if (name == "--seed") {
            fits = ReadNumber(value, options.seed, 0u);
        } else if (name == "--kill-every") {
            fits = ReadNumber(value, options.framesBetweenKills, 2);
        } else if (name == "--stuck-after") {
            fits = ReadNumber(value, options.stuckSeconds, 1.0);
        } else if (name == "--data-dir") {
            options.dataDir = value;
        } else if (name == "--assets") {
            options.assets = value;
        } else {
            return Failure{"unknown option " + name};
        }
        if (!fits) return Failure{Concat(name, " cannot take \"", value, "\"")};
    }
    if (!options.help && options.levels == 0 && options.minutes == 0)
        return Failure{"say how long to play: --levels N or --minutes M"};
    return options;
}

}  // namespace tools
