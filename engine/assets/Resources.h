#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/JsonNode.h"
#include "engine/core/Log.h"

namespace engine {

Result<std::string> ReadFile(const std::filesystem::path& file);

/// A failure names the file, the field and what was expected there.
template <class T>
Result<T> ReadJsonFile(const std::filesystem::path& file) {
    const Result<std::string> text = ReadFile(file);
    if (!text) return Failure{text.error()};
    Result<T> record = ParseJson<T>(*text);
    if (!record) return Failure{file.string() + ": " + record.error()};
    return record;
}

/// Assets by path: "Levels/L001" is Levels/L001.json under the assets root. What the build makes from the
/// authored sources (sprites, sounds) is found there too.
class Resources {
public:
    /// "assets" next to the executable when there is one, else the source tree's.
    static const std::filesystem::path& root();
    /// An empty path restores the default.
    static void SetRoot(std::filesystem::path root);

    /// Where the asset is, or where it should have been. Empty for a path that leads out of the root.
    static std::filesystem::path Locate(const std::string& path, const std::string& extension);
    static bool Exists(const std::string& path, const std::string& extension = ".json");

    /// Null, with the reason logged, when the asset is missing or malformed.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        const std::filesystem::path file = Locate(path, ".json");
        Result<T> asset = file.empty() ? Failure{path + ": not an asset path"} : ReadJsonFile<T>(file);
        if (asset) return std::make_shared<T>(std::move(*asset));
        Log::Error(asset.error());
        return nullptr;
    }
};

}  // namespace engine
