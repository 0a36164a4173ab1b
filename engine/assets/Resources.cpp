#include "engine/assets/Resources.h"

#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path chosenRoot;

/// The folder `name` beside the program or where an installation puts it beside the program's folder; else
/// `fallback`, the build's own, for a program run where it was built.
fs::path InstalledOr(const char* name, const char* fallback) {
    std::error_code error;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
    if (error) return fallback;
    for (const fs::path& folder : {programFolder / name, programFolder / HUESLIDE_INSTALLED_DATA / name}) {
        if (fs::is_directory(folder, error)) return folder.lexically_normal();
    }
    return fallback;
}

bool IsFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

}  // namespace

Result<std::string> ReadFile(const fs::path& file) {
    if (!IsFile(file)) return Failure{file.string() + ": no such file"};
    std::ifstream in(file, std::ios::binary);
    if (!in) return Failure{file.string() + ": cannot be read"};
    std::ostringstream content;
    content << in.rdbuf();
    return std::move(content).str();
}

const fs::path& Resources::root() {
    static const fs::path defaultRoot = InstalledOr("assets", HUESLIDE_SOURCE_ASSETS);
    return chosenRoot.empty() ? defaultRoot : chosenRoot;
}

void Resources::SetRoot(fs::path root) {
    chosenRoot = std::move(root);
}

fs::path Resources::Locate(const std::string& path, const std::string& extension) {
    static const fs::path generatedRoot = InstalledOr("generated", HUESLIDE_GENERATED_ASSETS);
    const fs::path relative = fs::path(path + extension).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return {};
    const fs::path authored = root() / relative;
    return !IsFile(authored) && IsFile(generatedRoot / relative) ? generatedRoot / relative : authored;
}

bool Resources::Exists(const std::string& path, const std::string& extension) {
    return IsFile(Locate(path, extension));
}

}  // namespace engine
