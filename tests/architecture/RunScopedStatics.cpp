/*
 * Finds mutable static fields by matching header text with regular expressions, without parsing
 * C++. UnkeptStatics first gathers the names handed to RunState::Keep, then lists the declared
 * fields missing from that set, in order of declaration. GameHeaders supplies the paths to read.
 */
#include "tests/architecture/RunScopedStatics.h"

#include <algorithm>
#include <regex>
#include <set>

namespace test {

std::vector<std::string> UnkeptStatics(const std::string& header) {
    // The argument list ends at the first closing parenthesis, which suits plain field names.
    static const std::regex kKeep(R"(RunState::Keep\(([^)]*)\))");
    static const std::regex kName(R"([A-Za-z_]\w*)");
    std::set<std::string> kept;
    for (std::sregex_iterator keep(header.begin(), header.end(), kKeep), end; keep != end; ++keep) {
        const std::string arguments = (*keep)[1];
        for (std::sregex_iterator name(arguments.begin(), arguments.end(), kName); name != end; ++name)
            kept.insert(name->str());
    }

    // The lookahead drops const and constexpr fields, and a function fails to match because its
    // name is followed by '('.
    static const std::regex kStatic(
        R"(^\s*static\s+inline\s+(?!const\b|constexpr\b)([^=;{(]*?)\s+(\w+)\s*[=;{])", std::regex::multiline);
    std::vector<std::string> unkept;
    for (std::sregex_iterator field(header.begin(), header.end(), kStatic), end; field != end; ++field) {
        const std::string type = (*field)[1];
        const std::string name = (*field)[2];
        if (type.find("Ref<") == std::string::npos && !kept.contains(name)) unkept.push_back(name);
    }
    return unkept;
}

std::vector<std::filesystem::path> GameHeaders(const std::filesystem::path& sourceRoot) {
    std::vector<std::filesystem::path> headers;
    for (const char* folder : {"game", "sdk"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceRoot / folder)) {
            if (entry.path().extension() == ".h") headers.push_back(relative(entry.path(), sourceRoot));
        }
    }
    std::ranges::sort(headers);
    return headers;
}

}  // namespace test
