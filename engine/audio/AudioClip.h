#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

struct AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

struct AudioClip {
    std::string name;
    std::filesystem::path file;
    /// In seconds.
    float length = 0;

    /// The WAV or OGG file at an asset path; one path is always the same clip. Null, with the reason
    /// logged, when it is missing or malformed.
    static AudioClipPtr Load(const std::string& path);
};

}  // namespace engine
