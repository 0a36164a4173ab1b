#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
    /// The paths of every asset with this extension under `folder` and the folders within it, authored or
    /// made by the build, each once and in order.
    static std::vector<std::string> List(const std::string& folder, const std::string& extension);

    /// The asset, or why there is none: the file, the field and what was expected there. `fresh`, when
    /// given, says whether this call read the file rather than recalled a shared asset.
    template <class T>
    static Result<std::shared_ptr<T>> TryLoad(const std::string& path, bool* fresh = nullptr) {
        using Format = AssetFormat<T>;
        if (fresh) *fresh = true;
        const std::filesystem::path file = Locate(path, Format::kExtension);
        if (file.empty()) return Failure{path + ": not an asset path"};
        if constexpr (Format::kShared) {
            auto& loaded = Shared<T>();
            auto known = loaded.find(file);
            if (known == loaded.end())
                return loaded.emplace(file, SharedAsset<T>{Read<T>(file), {}}).first->second.asset.value();
            // What was read ahead is made an asset of by the first who asks for it, and is fresh to them.
            if (fresh) *fresh = !known->second.asset.has_value();
            if (!known->second.asset) known->second.asset = std::exchange(known->second.finish, nullptr)();
            return *known->second.asset;
        }
        return Read<T>(file);
    }

    /// Starts reading these shared assets on threads of their own, as far as that can go without the game's
    /// thread, for whoever loads one later to find it read, or wait for what is left of it. One loaded or
    /// being read already, or not an asset path, is passed over; what is wrong with one is told when it is
    /// loaded.
    template <class T>
    static void ReadAhead(const std::vector<std::string>& paths) {
        using Format = AssetFormat<T>;
        static_assert(Format::kShared, "only an asset read once is kept to be found later");
        for (const std::string& path : paths) {
            const std::filesystem::path file = Locate(path, Format::kExtension);
            if (file.empty() || Shared<T>().contains(file)) continue;
            auto parsing = std::async(std::launch::async, [file] { return Format::Parse(file); }).share();
            Shared<T>().emplace(file, SharedAsset<T>{std::nullopt, [parsing]() -> Result<std::shared_ptr<T>> {
                                                         const auto& parsed = parsing.get();
                                                         if (!parsed) return Failure{parsed.error()};
                                                         return Held(Format::Build(*parsed));
                                                     }});
        }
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
    struct SharedAsset {
        /// Until someone loads what was read ahead.
        std::optional<Result<std::shared_ptr<T>>> asset;
        /// Waits for what was read ahead and makes the asset of it.
        std::function<Result<std::shared_ptr<T>>()> finish;
    };

    /// Shared assets by file, read or being read; only ever touched by the game's thread.
    template <class T>
    static std::map<std::filesystem::path, SharedAsset<T>>& Shared() {
        static std::map<std::filesystem::path, SharedAsset<T>> loaded;
        return loaded;
    }

    template <class T>
    static Result<std::shared_ptr<T>> Held(Result<T> asset) {
        if (!asset) return Failure{asset.error()};
        return std::make_shared<T>(std::move(*asset));
    }

    template <class T>
    static Result<std::shared_ptr<T>> Read(const std::filesystem::path& file) {
        return Held(AssetFormat<T>::Read(file));
    }
};

}  // namespace engine
