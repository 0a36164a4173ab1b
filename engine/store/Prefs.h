#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

/// The player's stored values by key. Every write that changes a value is committed before it returns; one
/// that stores what is there already does not reach the file. A read gives the default
/// when the key is missing or holds another type. With no file open the values live in memory only.
class Prefs {
public:
    /// A file that is not a valid store is moved aside and reported, and a fresh store takes its place. One
    /// that can be read but not written (a read-only folder, a full disk) is read, and saving is off.
    static void Open(const std::filesystem::path& file);
    /// Back to an empty store in memory.
    static void Close();

    /// A stored whole number beyond `int` reads as the nearest `int`.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static std::string GetString(const std::string& key, std::string defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, std::string value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    /// Runs `writes` as one: a process killed meanwhile leaves all of them stored or none.
    static void Together(const std::function<void()>& writes);

    /// `watcher` runs after each change that reached the file (a write of its own, or a whole `Together`),
    /// when the file holds what a kill at that moment would leave. Empty to stop watching.
    static void WatchCommits(std::function<void()> watcher);

    /// False once the file has refused a change, or when it could not be written from the start. The values
    /// still change in memory, so that the run goes on.
    static bool CanSave();
    /// Why saving stopped, naming the file and the cause; empty while it works.
    static const std::string& SaveProblem();
    /// Where the damaged file that this store replaced when it was opened now lies; empty when the file was
    /// sound.
    static const std::filesystem::path& SetAside();
};

}  // namespace engine
