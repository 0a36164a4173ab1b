/*
 * Keeps a test's files in a folder of its own under the system's temporary folder.
 */
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <fstream>

namespace test {

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::string pattern = fs::temp_directory_path() / "hueslide-test-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so pattern is the real path afterwards.
    if (!mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
}

TempDir::~TempDir() {
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

fs::path TempDir::Write(const std::string& name, const std::string& content) const {
    const fs::path file = path_ / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

}  // namespace test
