#include "engine/store/Prefs.h"

#include "engine/store/PrefsDatabase.h"

namespace engine {
namespace {

// Reads come from memory: the game asks for some keys every frame.
PrefValues values;
std::unique_ptr<PrefsDatabase> database;

template <class T>
T Get(const std::string& key, T defaultValue) {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

void Set(const std::string& key, PrefValue value) {
    if (database) database->Write(key, value);
    values[key] = std::move(value);
}

}  // namespace

void Prefs::Open(const std::filesystem::path& file) {
    Close();
    database = PrefsDatabase::Open(file, values);
}

void Prefs::Close() {
    database.reset();
    values.clear();
}

int Prefs::GetInt(const std::string& key, int defaultValue) {
    return Get(key, defaultValue);
}

float Prefs::GetFloat(const std::string& key, float defaultValue) {
    return Get(key, defaultValue);
}

std::string Prefs::GetString(const std::string& key, std::string defaultValue) {
    return Get(key, std::move(defaultValue));
}

void Prefs::SetInt(const std::string& key, int value) {
    Set(key, value);
}

void Prefs::SetFloat(const std::string& key, float value) {
    Set(key, value);
}

void Prefs::SetString(const std::string& key, std::string value) {
    Set(key, std::move(value));
}

bool Prefs::HasKey(const std::string& key) {
    return values.contains(key);
}

void Prefs::DeleteKey(const std::string& key) {
    if (database) database->Erase(key);
    values.erase(key);
}

void Prefs::DeleteAll() {
    if (database) database->EraseAll();
    values.clear();
}

}  // namespace engine
