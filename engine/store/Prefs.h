#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// The player's stored values by key. Every write is committed before it returns. A read gives the default
/// when the key is missing or holds another type. With no file open the values live in memory only.
class Prefs {
public:
    /// A file that is not a valid store is moved aside and reported, and a fresh store takes its place.
    static void Open(const std::filesystem::path& file);
    /// Back to an empty store in memory.
    static void Close();

    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static std::string GetString(const std::string& key, std::string defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, std::string value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
};

}  // namespace engine
