/*
 * Turns asset paths into files under two roots and reads files whole. The authored root can be
 * replaced at run time, while the generated one is settled at its first use; where both hold a
 * file, the authored one wins. Paths are checked as text before the disk is asked, so one that
 * climbs out of the roots finds nothing.
 */
#include "engine/assets/Resources.h"

#include <fstream>
#include <set>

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

// The overload with an error code does not throw on a filesystem error, so a path that cannot be
// examined counts as no file.
bool IsFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

const fs::path& GeneratedRoot() {
    static const fs::path root = InstalledOr("generated", HUESLIDE_GENERATED_ASSETS);
    return root;
}

}  // namespace

Result<std::string> ReadFile(const fs::path& file) {
    if (!IsFile(file)) return Failure{file.string() + ": no such file"};
    std::error_code error;
    const auto size = fs::file_size(file, error);
    std::ifstream in(file, std::ios::binary);
    if (error || !in) return Failure{file.string() + ": cannot be read"};
    // Read whole at its size: through a string stream a model of a few megabytes is copied three times.
    std::string content(size, '\0');
    in.read(content.data(), static_cast<std::streamsize>(size));
    // A short count means the file shrank after its size was taken, and a byte left over means it
    // grew.
    if (static_cast<std::uintmax_t>(in.gcount()) != size || in.peek() != std::ifstream::traits_type::eof())
        return Failure{file.string() + ": changed while it was read"};
    return content;
}

const fs::path& Resources::root() {
    static const fs::path defaultRoot = InstalledOr("assets", HUESLIDE_SOURCE_ASSETS);
    return chosenRoot.empty() ? defaultRoot : chosenRoot;
}

void Resources::SetRoot(fs::path root) {
    chosenRoot = std::move(root);
}

fs::path Resources::Locate(const std::string& path, const std::string& extension) {
    const fs::path relative = fs::path(path + extension).lexically_normal();
    // Normalising first leaves any climb at the front: "Levels/../../x.json" becomes "../x.json"
    // and is refused, while "Levels/../x.json" becomes "x.json" and is allowed.
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return {};
    const fs::path authored = root() / relative;
    // When neither root has the file the authored path is returned, so callers that report a
    // failure name the place where an author would put it.
    return !IsFile(authored) && IsFile(GeneratedRoot() / relative) ? GeneratedRoot() / relative : authored;
}

std::vector<std::string> Resources::List(const std::string& folder, const std::string& extension) {
    const fs::path within = fs::path(folder).lexically_normal();
    if (within.is_absolute() || (!within.empty() && *within.begin() == "..")) return {};
    // The set drops a path found under both roots and gives the sorted order.
    std::set<std::string> paths;
    for (const fs::path& base : {root(), GeneratedRoot()}) {
        std::error_code error;
        // An error ends the walk of this root only, so a folder that exists under just one of them
        // is still listed.
        for (auto entry = fs::recursive_directory_iterator(base / within, error);
             !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
            const fs::path& file = entry->path();
            if (file.extension() != extension || !IsFile(file)) continue;
            // The result has the form `Locate` takes: "Levels/L001.json" below the root becomes
            // "Levels/L001".
            fs::path path = file.lexically_relative(base);
            paths.insert(path.replace_extension().generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

bool Resources::Exists(const std::string& path, const std::string& extension) {
    return IsFile(Locate(path, extension));
}

}  // namespace engine
