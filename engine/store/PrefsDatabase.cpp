#include "engine/store/PrefsDatabase.h"

#include <sqlite3.h>

#include "engine/core/Log.h"
#include "engine/core/Saturating.h"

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

/// A file name as an SQLite URI, which gives '?', '#' and '%' a meaning of their own.
std::string AsUri(const fs::path& file) {
    std::string uri = "file:";
    for (const char c : fs::absolute(file).string()) {
        if (c == '?' || c == '#' || c == '%') {
            uri += Concat('%', "0123456789ABCDEF"[(c >> 4) & 0xF], "0123456789ABCDEF"[c & 0xF]);
        } else {
            uri += c;
        }
    }
    return uri;
}

}  // namespace

std::unique_ptr<PrefsDatabase> PrefsDatabase::Open(const fs::path& file, PrefValues& values,
                                                   std::string& problem, fs::path& movedAside) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);

    std::unique_ptr<PrefsDatabase> database(new PrefsDatabase);
    Outcome outcome = database->Load(file, values);
    if (MeansDamaged(outcome.status)) {
        database.reset(new PrefsDatabase);
        values.clear();
        const std::string why = outcome.damage.empty() ? sqlite3_errstr(outcome.status) : outcome.damage;
        if (const fs::path aside = MoveAside(file); !aside.empty()) {
            Log::Error(file.string(), " is not a valid preferences store (", why, "); moved it to ",
                       aside.string(), " and started a fresh one");
            movedAside = aside;
            outcome = database->Load(file, values);
        }
    }
    if (outcome.status != SQLITE_OK && !MeansDamaged(outcome.status)) {
        // The progress that is there is worth more than a store we could write to: keep playing on it.
        const std::string cause = sqlite3_errstr(outcome.status);
        database.reset(new PrefsDatabase);
        values.clear();
        if (database->LoadReadOnly(file, values).status == SQLITE_OK) {
            database->readOnlyBecause_ = Concat("cannot write to ", file.string(), " (", cause, ")");
            Log::Error("Preferences: ", database->readOnlyBecause_, "; read the progress stored there, ",
                       "but nothing new will be saved in this run");
            return database;
        }
        values.clear();
    }
    if (outcome.status == SQLITE_OK) return database;
    problem = Concat("cannot open the preferences store ", file.string(), " (",
                     outcome.damage.empty() ? sqlite3_errstr(outcome.status) : outcome.damage, ")");
    Log::Error("Preferences: ", problem, "; progress will not be saved in this run");
    return nullptr;
}

PrefsDatabase::~PrefsDatabase() {
    sqlite3_close(connection_);
}

PrefsDatabase::Outcome PrefsDatabase::Load(const fs::path& file, PrefValues& values) {
    file_ = file;
    if (const int status = sqlite3_open(file.c_str(), &connection_)) return {status};
    sqlite3_busy_timeout(connection_, kBusyTimeoutMs);
    // Before anything is written to it: a damaged file is moved aside as it was found.
    if (const Outcome schema = CheckSchema(); schema.status != SQLITE_OK) return schema;

    // NORMAL survives a killed process without a disk flush for every star that lands in the bank.
    for (const char* sql : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL",
                            "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value)"}) {
        if (const int status = Run(connection_, sql)) return {status};
    }
    // A file opened read-only by SQLite itself takes no write, yet reports none of the above.
    if (sqlite3_db_readonly(connection_, "main") == 1) return {SQLITE_READONLY};
    return ReadValues(file, values);
}

PrefsDatabase::Outcome PrefsDatabase::LoadReadOnly(const fs::path& file, PrefValues& values) {
    file_ = file;
    // Without its shared-memory file, which a read-only folder cannot hold, a write-ahead store opens only
    // as unchanging, which it is to us.
    Outcome outcome{SQLITE_CANTOPEN};
    for (const char* options : {"", "?immutable=1"}) {
        sqlite3_close(connection_);
        connection_ = nullptr;
        const std::string uri = AsUri(file) + options;
        outcome = {
            sqlite3_open_v2(uri.c_str(), &connection_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)};
        if (outcome.status != SQLITE_OK) continue;
        sqlite3_busy_timeout(connection_, kBusyTimeoutMs);
        outcome = CheckSchema();
        if (outcome.status == SQLITE_OK) outcome = ReadValues(file, values);
        if (outcome.status == SQLITE_OK) break;
        values.clear();
    }
    return outcome;
}

PrefsDatabase::Outcome PrefsDatabase::CheckSchema() {
    int columns = 0;
    bool hasKey = false, hasValue = false;
    const auto column = [&](sqlite3_stmt* row) {
        const std::string name = ColumnText(row, 1);
        ++columns;
        hasKey = hasKey || (name == "key" && sqlite3_column_int(row, 5) == 1);
        hasValue = hasValue || name == "value";
    };
    if (const int status = Run(connection_, "PRAGMA table_info(prefs)", {}, column)) return {status};
    // Without its key a row per key is not assured, and a value read could be any of several. A store
    // with no table yet is a new one.
    if (columns > 0 && (!hasKey || !hasValue))
        return {SQLITE_CORRUPT, "its table lacks the key or the value column"};
    return {SQLITE_OK};
}

PrefsDatabase::Outcome PrefsDatabase::ReadValues(const fs::path& file, PrefValues& values) {
    bool intact = true;
    const auto judge = [&](sqlite3_stmt* row) { intact = intact && ColumnText(row, 0) == "ok"; };
    if (const int status = Run(connection_, "PRAGMA quick_check", {}, judge)) return {status};
    if (!intact) return {SQLITE_CORRUPT};

    const auto read = [&](sqlite3_stmt* row) {
        const std::string key = ColumnText(row, 0);
        switch (sqlite3_column_type(row, 1)) {
            case SQLITE_INTEGER: {
                const sqlite3_int64 stored = sqlite3_column_int64(row, 1);
                values[key] = ClampToInt(stored);
                if (stored != ClampToInt(stored)) {
                    readAsOther_.insert(key);
                    Log::Warning(file.string(), ": ", key, " is ", stored,
                                 ", more than the game can count; read as ", ClampToInt(stored));
                }
                break;
            }
            case SQLITE_FLOAT:
                values[key] = static_cast<float>(sqlite3_column_double(row, 1));
                break;
            default:
                values[key] = ColumnText(row, 1);
        }
    };
    return {Run(connection_, "SELECT key, value FROM prefs WHERE value IS NOT NULL", {}, read)};
}

std::string PrefsDatabase::Write(const std::string& key, const PrefValue& value) {
    if (!readOnlyBecause_.empty()) return readOnlyBecause_;
    const auto bind = [&](sqlite3_stmt* statement) {
        BindText(statement, 1, key);
        if (const auto* integer = std::get_if<int>(&value)) sqlite3_bind_int(statement, 2, *integer);
        if (const auto* real = std::get_if<float>(&value)) sqlite3_bind_double(statement, 2, *real);
        if (const auto* text = std::get_if<std::string>(&value)) BindText(statement, 2, *text);
    };
    readAsOther_.erase(key);
    return Describe(Run(connection_, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?, ?)", bind),
                    "store " + key);
}

std::string PrefsDatabase::Erase(const std::string& key) {
    if (!readOnlyBecause_.empty()) return readOnlyBecause_;
    const auto bind = [&](sqlite3_stmt* statement) { BindText(statement, 1, key); };
    return Describe(Run(connection_, "DELETE FROM prefs WHERE key = ?", bind), "delete " + key);
}

std::string PrefsDatabase::EraseAll() {
    if (!readOnlyBecause_.empty()) return readOnlyBecause_;
    return Describe(Run(connection_, "DELETE FROM prefs"), "delete everything");
}

std::string PrefsDatabase::Begin() {
    if (!readOnlyBecause_.empty()) return readOnlyBecause_;
    return Describe(Run(connection_, "BEGIN IMMEDIATE"), "begin a transaction");
}

std::string PrefsDatabase::Commit() {
    if (!readOnlyBecause_.empty()) return readOnlyBecause_;
    const std::string problem = Describe(Run(connection_, "COMMIT"), "commit a transaction");
    // A transaction that cannot be committed must not swallow the writes that come after it.
    if (sqlite3_get_autocommit(connection_) == 0) Run(connection_, "ROLLBACK");
    return problem;
}

std::string PrefsDatabase::Describe(int status, const std::string& what) const {
    if (status == SQLITE_OK) return "";
    return Concat("could not ", what, " in ", file_.string(), " (", sqlite3_errstr(status), ")");
}

}  // namespace engine
