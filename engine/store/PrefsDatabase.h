#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>

struct sqlite3;

namespace engine {

using PrefValue = std::variant<int, float, std::string>;
using PrefValues = std::unordered_map<std::string, PrefValue>;

/// The SQLite file behind `Prefs`: one row per key. Failures are logged, never thrown.
class PrefsDatabase {
public:
    /// Fills `values` from the file. Null when no store can be had at that path.
    static std::unique_ptr<PrefsDatabase> Open(const std::filesystem::path& file, PrefValues& values);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;

    void Write(const std::string& key, const PrefValue& value);
    void Erase(const std::string& key);
    void EraseAll();

private:
    PrefsDatabase() = default;
    int Load(const std::filesystem::path& file, PrefValues& values);
    void Report(int status, const std::string& what) const;

    sqlite3* connection_ = nullptr;
};

}  // namespace engine
