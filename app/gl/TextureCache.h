#pragma once

#include <map>
#include <string>

#include "app/gl/GlObject.h"

namespace app {

/// Sprites as textures, with their alpha multiplied in and their bottom row first.
class TextureCache {
public:
    /// Plain white for an empty path, and for a picture that cannot be read, which is logged once.
    GLuint Get(const std::string& path);

private:
    std::map<std::string, GlObject> textures_;
};

}  // namespace app
