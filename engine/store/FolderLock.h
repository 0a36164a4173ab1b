#pragma once

#include <filesystem>

#include "engine/core/Result.h"

namespace engine {

/// Keeps a second run of the game off a data folder while the first one lives: two runs on one store would
/// each write over the other's progress without a word.
class FolderLock {
public:
    static constexpr char kFileName[] = "hueslide.lock";

    /// Fails, saying so in words for the player, when another run holds the folder. A folder where no lock
    /// file can be made is taken without one: nothing can be written there anyway.
    static Result<FolderLock> Acquire(const std::filesystem::path& folder);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    ~FolderLock();

private:
    explicit FolderLock(int descriptor) : descriptor_(descriptor) {}

    int descriptor_ = -1;
};

}  // namespace engine
