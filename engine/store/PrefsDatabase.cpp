#include "engine/store/PrefsDatabase.h"

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyTimeoutMs = 2000;

/// Prepares `sql`, lets `bind` fill its parameters and hands each result row to `onRow`.
int Run(sqlite3* connection, const char* sql, const std::function<void(sqlite3_stmt*)>& bind = {},
        const std::function<void(sqlite3_stmt*)>& onRow = {}) {
    sqlite3_stmt* statement = nullptr;
    int status = sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr);
    if (status != SQLITE_OK) return status;
    if (bind) bind(statement);
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        if (onRow) onRow(statement);
    }
    sqlite3_finalize(statement);
    return status == SQLITE_DONE ? SQLITE_OK : status;
}

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

PrefValue ColumnValue(sqlite3_stmt* row, int column) {
    const int type = sqlite3_column_type(row, column);
    if (type == SQLITE_INTEGER) return sqlite3_column_int(row, column);
    if (type == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(row, column));
    return ColumnText(row, column);
}

/// A busy, read-only or full disk says nothing against the file, which then must stay where it is.
bool MeansDamaged(int status) {
    return status == SQLITE_NOTADB || status == SQLITE_CORRUPT || status == SQLITE_ERROR;
}

/// Earlier casualties are kept too. Returns the new name, empty when the file could not be moved.
fs::path MoveAside(const fs::path& file) {
    std::error_code error;
    std::string aside = file.string() + ".corrupt";
    for (int n = 2; fs::exists(aside, error); ++n) aside = Concat(file.string(), ".corrupt", n);
    for (const char* journal : {"-wal", "-shm"}) fs::rename(file.string() + journal, aside + journal, error);
    fs::rename(file, aside, error);
    return error ? fs::path() : fs::path(aside);
}

}  // namespace

std::unique_ptr<PrefsDatabase> PrefsDatabase::Open(const fs::path& file, PrefValues& values) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);

    std::unique_ptr<PrefsDatabase> database(new PrefsDatabase);
    int status = database->Load(file, values);
    if (MeansDamaged(status)) {
        database.reset(new PrefsDatabase);
        values.clear();
        if (const fs::path aside = MoveAside(file); !aside.empty()) {
            Log::Error(file.string(), " is not a valid preferences store (", sqlite3_errstr(status),
                       "); moved it to ", aside.string(), " and started a fresh one");
            status = database->Load(file, values);
        }
    }
    if (status == SQLITE_OK) return database;
    Log::Error("Cannot open the preferences store ", file.string(), " (", sqlite3_errstr(status),
               "); progress will not be saved in this run");
    return nullptr;
}

PrefsDatabase::~PrefsDatabase() {
    sqlite3_close(connection_);
}

int PrefsDatabase::Load(const fs::path& file, PrefValues& values) {
    if (const int status = sqlite3_open(file.c_str(), &connection_)) return status;
    sqlite3_busy_timeout(connection_, kBusyTimeoutMs);

    // NORMAL survives a killed process without a disk flush for every star that lands in the bank.
    for (const char* sql : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL",
                            "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value)"}) {
        if (const int status = Run(connection_, sql)) return status;
    }

    bool intact = true;
    const auto judge = [&](sqlite3_stmt* row) { intact = intact && ColumnText(row, 0) == "ok"; };
    if (const int status = Run(connection_, "PRAGMA quick_check", {}, judge)) return status;
    if (!intact) return SQLITE_CORRUPT;

    return Run(connection_, "SELECT key, value FROM prefs WHERE value IS NOT NULL", {},
               [&](sqlite3_stmt* row) { values[ColumnText(row, 0)] = ColumnValue(row, 1); });
}

void PrefsDatabase::Write(const std::string& key, const PrefValue& value) {
    const auto bind = [&](sqlite3_stmt* statement) {
        BindText(statement, 1, key);
        if (const auto* integer = std::get_if<int>(&value)) sqlite3_bind_int(statement, 2, *integer);
        if (const auto* real = std::get_if<float>(&value)) sqlite3_bind_double(statement, 2, *real);
        if (const auto* text = std::get_if<std::string>(&value)) BindText(statement, 2, *text);
    };
    Report(Run(connection_, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?, ?)", bind), "store " + key);
}

void PrefsDatabase::Erase(const std::string& key) {
    const auto bind = [&](sqlite3_stmt* statement) { BindText(statement, 1, key); };
    Report(Run(connection_, "DELETE FROM prefs WHERE key = ?", bind), "delete " + key);
}

void PrefsDatabase::EraseAll() {
    Report(Run(connection_, "DELETE FROM prefs"), "delete everything");
}

void PrefsDatabase::Report(int status, const std::string& what) const {
    if (status != SQLITE_OK) Log::Error("Preferences: could not ", what, " (", sqlite3_errstr(status), ")");
}

}  // namespace engine
