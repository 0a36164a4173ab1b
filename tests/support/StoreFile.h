#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace test {

// The preferences file as another program sees it: what a kill at this moment would leave, and what the
// game itself could never have written there.

std::optional<long long> ReadStoredInt(const std::filesystem::path& file, const std::string& key);
void RunSql(const std::filesystem::path& file, const std::string& sql);
void WriteStoredInt(const std::filesystem::path& file, const std::string& key, long long value);
/// Every key of the file with its value as text.
std::map<std::string, std::string> ReadStore(const std::filesystem::path& file);
/// Copies what the file holds as another reader sees it, beside a writer that keeps it open.
void CopyStore(const std::filesystem::path& file, const std::filesystem::path& copy);

/// While it lives, the preferences files opened fail the way a read-only file, a read-only folder or a
/// full disk makes SQLite fail: the same calls refused with the same codes.
class StoreFaults {
public:
    enum class Fault { ReadOnlyFile, ReadOnlyFolder, FullDisk };

    explicit StoreFaults(Fault fault);
    /// Closes the preferences first: their file went through these faults.
    ~StoreFaults();
    StoreFaults(const StoreFaults&) = delete;
};

}  // namespace test
