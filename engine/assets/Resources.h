#pragma once

#include <filesystem>
#include <map>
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

/// How assets of a type are stored: JSON records unless a type says otherwise. A format that is `kShared`
/// is read once per file and handed to every caller, who must not change it.
template <class T>
struct AssetFormat {
    static constexpr const char* kExtension = ".json";
    static constexpr bool kShared = false;
    static Result<T> Read(const std::filesystem::path& file) { return ReadJsonFile<T>(file); }
};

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

    /// The asset, or why there is none: the file, the field and what was expected there. `fresh`, when
    /// given, says whether this call read the file rather than recalled a shared asset.
    template <class T>
    static Result<std::shared_ptr<T>> TryLoad(const std::string& path, bool* fresh = nullptr) {
        using Format = AssetFormat<T>;
        if (fresh) *fresh = true;
        const std::filesystem::path file = Locate(path, Format::kExtension);
        if (file.empty()) return Failure{path + ": not an asset path"};
        if constexpr (Format::kShared) {
            static std::map<std::filesystem::path, Result<std::shared_ptr<T>>> loaded;
            if (const auto known = loaded.find(file); known != loaded.end()) {
                if (fresh) *fresh = false;
                return known->second;
            }
            return loaded.emplace(file, Read<T>(file)).first->second;
        }
        return Read<T>(file);
    }

    /// Null, with the reason logged, when the asset is missing or malformed; for a shared asset only the
    /// first time.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        bool fresh = true;
        Result<std::shared_ptr<T>> asset = TryLoad<T>(path, &fresh);
        if (!asset && fresh) Log::Error(asset.error());
        return asset ? *asset : nullptr;
    }

private:
    template <class T>
    static Result<std::shared_ptr<T>> Read(const std::filesystem::path& file) {
        Result<T> asset = AssetFormat<T>::Read(file);
        if (!asset) return Failure{asset.error()};
        return std::make_shared<T>(std::move(*asset));
    }
};

}  // namespace engine
