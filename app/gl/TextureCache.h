#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/gl/GlObject.h"
#include "engine/render/Material.h"

namespace app {

/// Sprites as textures, with their alpha multiplied in and their bottom row first.
class TextureCache {
public:
    /// Plain white for an empty path, and for a picture that cannot be read, which is logged once.
    GLuint Get(const std::string& path);
    /// Makes textures of the pictures at these paths that are not yet, reading them on several threads: a
    /// screen that opens with many new pictures does not wait for each in turn.
    void Preload(const std::vector<std::string>& paths);
    /// The material's sprite, or the picture that came with it.
    GLuint Get(const engine::Material& material);

private:
    /// A picture's texture lives as long as the picture does.
    struct Embedded {
        std::weak_ptr<const engine::Bitmap> picture;
        GlObject texture;
    };

    std::map<std::string, GlObject> textures_;
    std::map<const engine::Bitmap*, Embedded> embedded_;
};

}  // namespace app
