#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>

struct sqlite3;

namespace engine {

using PrefValue = std::variant<int, float, std::string>;
using PrefValues = std::unordered_map<std::string, PrefValue>;

/// The SQLite file behind `Prefs`: one row per key. Failures are logged, never thrown.
class PrefsDatabase {
public:
    /// Fills `values` from the file. A store that can be read but not written is opened read-only. Null when
    /// no store can be had at that path; `problem` then says why. A damaged file is moved aside, to the path
    /// put in `movedAside`, and a fresh store begun.
    static std::unique_ptr<PrefsDatabase> Open(const std::filesystem::path& file, PrefValues& values,
                                               std::string& problem, std::filesystem::path& movedAside);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;

    /// Empty while writes can succeed; otherwise why they cannot.
    const std::string& readOnlyBecause() const { return readOnlyBecause_; }
    /// Whether the file holds for `key` what could not be read as it is (a number beyond an `int`), so that
    /// a write of the value read still changes the file.
    bool ReadAsOther(const std::string& key) const { return readAsOther_.contains(key); }

    // Each returns the reason when the file did not take the change.
    std::string Write(const std::string& key, const PrefValue& value);
    std::string Erase(const std::string& key);
    std::string EraseAll();
    std::string Begin();
    std::string Commit();

private:
    struct Outcome {
        int status;
        /// What is wrong with a file that SQLite itself finds sound.
        std::string damage;
    };

    PrefsDatabase() = default;
    Outcome Load(const std::filesystem::path& file, PrefValues& values);
    Outcome LoadReadOnly(const std::filesystem::path& file, PrefValues& values);
    Outcome CheckSchema();
    Outcome ReadValues(const std::filesystem::path& file, PrefValues& values);
    std::string Describe(int status, const std::string& what) const;

    std::filesystem::path file_;
    sqlite3* connection_ = nullptr;
    std::string readOnlyBecause_;
    std::unordered_set<std::string> readAsOther_;
};

}  // namespace engine
