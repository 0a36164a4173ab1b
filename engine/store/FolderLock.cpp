#include "engine/store/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

Result<FolderLock> FolderLock::Acquire(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::filesystem::path file = folder / kFileName;
    int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // Why the lock could not be made: the read-only retry fails only because there is no file to read.
    const int cause = errno;
    if (descriptor < 0) descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        Log::Warning("Cannot make the lock file ", file.string(), " (", std::strerror(cause),
                     "); playing without it");
        return FolderLock(-1);
    }
    // The lock goes with the process, so a run that was killed leaves no stale lock behind.
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return FolderLock(descriptor);
    const int error = errno;
    close(descriptor);
    if (error == EWOULDBLOCK) {
        return Failure{Concat("Hue Slide is already running with its progress in ", folder.string(),
                              ". Close it first: two games on one progress would undo each other's.")};
    }
    Log::Warning("Cannot lock ", file.string(), " (", std::strerror(error), "); playing without it");
    return FolderLock(-1);
}

FolderLock::FolderLock(FolderLock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    return *this;
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace engine
