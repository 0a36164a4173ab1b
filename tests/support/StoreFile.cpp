/*
 * Works on the preferences database from outside the game, and makes SQLite fail on demand. The
 * read, write and copy functions each open a connection of their own, do one job and close it
 * again. StoreFaults instead registers a default VFS whose open function bends what the system's
 * would do, according to one fault shared by the whole file. That shared state allows one
 * StoreFaults at a time.
 */
#include "tests/support/StoreFile.h"

#include <sqlite3.h>

#include <cassert>
#include <memory>
#include <vector>

#include "engine/store/Prefs.h"

namespace test {
namespace {

// The caller closes the connection. sqlite3_open also takes a path that does not exist yet, which
// then reads as a database without tables.
sqlite3* OpenFile(const std::filesystem::path& file) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.c_str(), &connection);
    assert(status == SQLITE_OK);
    (void)status;
    return connection;
}

StoreFaults::Fault fault;
sqlite3_vfs* system = nullptr;
sqlite3_vfs faulty;
// SQLite keeps a bare pointer to a file's method table, so the tables are held by pointer: growing
// the vector must not move them.
std::vector<std::unique_ptr<sqlite3_io_methods>> fullDiskMethods;

int RefuseWrite(sqlite3_file*, const void*, int, sqlite3_int64) {
    return SQLITE_FULL;
}

int OpenFaulty(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    const bool readOnly = fault != StoreFaults::Fault::FullDisk;
    // Both read-only faults come through here for the database itself. The folder fault also
    // refuses to create other files, such as the journal, in the branch below.
    if (readOnly && (flags & SQLITE_OPEN_MAIN_DB) && (flags & SQLITE_OPEN_READWRITE)) {
        // What the system's own file layer does when the file refuses to be opened for writing.
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    } else if (fault == StoreFaults::Fault::ReadOnlyFolder && (flags & SQLITE_OPEN_CREATE)) {
        return SQLITE_CANTOPEN;
    }
    // The system's open gets its own VFS, not the faulty one it was called through.
    const int status = system->xOpen(system, name, file, flags, outFlags);
    if (status == SQLITE_OK && fault == StoreFaults::Fault::FullDisk && file->pMethods) {
        // The system's table is shared by its other files, so a copy is changed and given to this
        // file alone.
        auto methods = std::make_unique<sqlite3_io_methods>(*file->pMethods);
        methods->xWrite = RefuseWrite;
        file->pMethods = fullDiskMethods.emplace_back(std::move(methods)).get();
    }
    return status;
}

}  // namespace

std::optional<long long> ReadStoredInt(const std::filesystem::path& file, const std::string& key) {
    sqlite3* connection = OpenFile(file);
    sqlite3_stmt* statement = nullptr;
    std::optional<long long> value;
    // A file without the table fails here and gives no value, as an absent key does. A key whose
    // value is NULL gives 0.
    if (sqlite3_prepare_v2(connection, "SELECT value FROM prefs WHERE key = ?", -1, &statement, nullptr) ==
        SQLITE_OK) {
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(statement) == SQLITE_ROW) value = sqlite3_column_int64(statement, 0);
    }
    sqlite3_finalize(statement);
    sqlite3_close(connection);
    return value;
}

void RunSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* connection = OpenFile(file);
    const int status = sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr);
    assert(status == SQLITE_OK);
    (void)status;
    sqlite3_close(connection);
}

// The primary key is what lets INSERT OR REPLACE overwrite an earlier value instead of adding a
// second row.
void WriteStoredInt(const std::filesystem::path& file, const std::string& key, long long value) {
    RunSql(file,
           "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value); "
           "INSERT OR REPLACE INTO prefs VALUES ('" +
               key + "', " + std::to_string(value) + ")");
}

std::map<std::string, std::string> ReadStore(const std::filesystem::path& file) {
    sqlite3* connection = OpenFile(file);
    sqlite3_stmt* statement = nullptr;
    std::map<std::string, std::string> values;
    // NULL values are left out because their text is a null pointer, from which no string can be
    // made.
    if (sqlite3_prepare_v2(connection, "SELECT key, value FROM prefs WHERE value IS NOT NULL", -1, &statement,
                           nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            values[reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))] =
                reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(connection);
    return values;
}

void CopyStore(const std::filesystem::path& file, const std::filesystem::path& copy) {
    // VACUUM INTO refuses a target that already has content.
    std::filesystem::remove(copy);
    sqlite3* connection = OpenFile(file);
    sqlite3_stmt* statement = nullptr;
    int status = sqlite3_prepare_v2(connection, "VACUUM INTO ?", -1, &statement, nullptr);
    if (status == SQLITE_OK) {
        sqlite3_bind_text(statement, 1, copy.c_str(), -1, SQLITE_TRANSIENT);
        status = sqlite3_step(statement);
    }
    assert(status == SQLITE_DONE);
    (void)status;
    sqlite3_finalize(statement);
    sqlite3_close(connection);
}

StoreFaults::StoreFaults(Fault chosen) {
    fault = chosen;
    // Looked up before the faulty VFS becomes the default; afterwards this would find the faulty
    // one, and its open would call itself.
    system = sqlite3_vfs_find(nullptr);
    faulty = *system;
    faulty.zName = "faulty";
    faulty.xOpen = OpenFaulty;
    sqlite3_vfs_register(&faulty, 1);
}

StoreFaults::~StoreFaults() {
    // Open files still point at the faulty VFS and the copied tables, so closing has to come
    // before both are taken away.
    engine::Prefs::Close();
    sqlite3_vfs_unregister(&faulty);
    fullDiskMethods.clear();
}

}  // namespace test
