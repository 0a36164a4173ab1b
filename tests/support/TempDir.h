#pragma once

#include <filesystem>
#include <string>

namespace test {

/// A fresh folder that is removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    /// Makes the folders on the way.
    std::filesystem::path Write(const std::string& name, const std::string& content) const;

private:
    std::filesystem::path path_;
};

}  // namespace test
