#include "engine/store/Prefs.h"

#include "engine/core/Log.h"
#include "engine/store/PrefsDatabase.h"

#include <utility>

namespace engine {
namespace {

// Reads come from memory: the game asks for some keys every frame.
PrefValues values;
std::unique_ptr<PrefsDatabase> database;
std::string saveProblem;
std::filesystem::path setAside;
bool inTransaction = false;
std::function<void()> commitWatcher;

template <class T>
T Get(const std::string& key, T defaultValue) {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

/// The first refusal is the one worth telling; the ones after it have the same cause.
void Check(const std::string& problem) {
    if (problem.empty() || !saveProblem.empty()) return;
    saveProblem = problem;
    Log::Error("Preferences: ", problem, "; progress will not be saved from now on");
}

/// Checks a change the file was asked to take; one that it took outside a transaction is committed.
void Written(const std::string& problem) {
    Check(problem);
    if (problem.empty() && !inTransaction && commitWatcher) commitWatcher();
}

void Set(const std::string& key, PrefValue value) {
    // Callers store what they hold every frame or second; the file hears only of changes.
    if (const auto found = values.find(key);
        found != values.end() && found->second == value && !(database && database->ReadAsOther(key)))
        return;
    values[key] = std::move(value);
    if (database) Written(database->Write(key, values[key]));
}

}  // namespace

void Prefs::Open(const std::filesystem::path& file) {
    Close();
    std::string problem;
    database = PrefsDatabase::Open(file, values, problem, setAside);
    saveProblem = database ? database->readOnlyBecause() : problem;
}

void Prefs::Close() {
    database.reset();
    values.clear();
    saveProblem.clear();
    setAside.clear();
    inTransaction = false;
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
    if (!values.contains(key)) return;
    values.erase(key);
    if (database) Written(database->Erase(key));
}

void Prefs::DeleteAll() {
    values.clear();
    if (database) Written(database->EraseAll());
}

void Prefs::Together(const std::function<void()>& writes) {
    if (!database || inTransaction || !saveProblem.empty()) return writes();
    const std::string refused = database->Begin();
    Check(refused);
    inTransaction = refused.empty();
    writes();
    if (std::exchange(inTransaction, false)) Written(database->Commit());
}

void Prefs::WatchCommits(std::function<void()> watcher) {
    commitWatcher = std::move(watcher);
}

bool Prefs::CanSave() {
    return saveProblem.empty();
}

const std::string& Prefs::SaveProblem() {
    return saveProblem;
}

const std::filesystem::path& Prefs::SetAside() {
    return setAside;
}

}  // namespace engine
