#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Aside.h"
#include "app/gl/GlObject.h"
#include "engine/assets/Bitmap.h"
#include "engine/core/Result.h"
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
    /// Starts reading every picture under `folder` on threads of their own while the game goes on, for
    /// `WarmNext` to make textures of, or the first screen that shows one once they are read.
    void Warm(const std::string& folder);
    /// Makes textures of the pictures `Warm` has read, once it has read them all: at least one, and no more
    /// once their levels hold `pixels` pixels. False once none are left to make.
    bool WarmNext(std::size_t pixels);
    /// The material's sprite, or the picture that came with it.
    GLuint Get(const engine::Material& material);

private:
    /// A picture's texture lives as long as the picture does.
    struct Embedded {
        std::weak_ptr<const engine::Bitmap> picture;
        GlObject texture;
    };

    using Levels = engine::Result<std::vector<engine::Bitmap>>;

    /// What `Warm` read of the picture at `path`; null when it has not read it, or not yet.
    std::optional<Levels> TakeWarmed(const std::string& path);
    /// Whether what `Warm` read, if anything, is at hand in `warmed_`.
    bool CollectWarmed();

    std::map<std::string, GlObject> textures_;
    /// Being read ahead, and what was.
    std::vector<std::string> warming_;
    Aside<std::vector<Levels>> reading_;
    std::map<std::string, Levels> warmed_;
    std::map<const engine::Bitmap*, Embedded> embedded_;
};

}  // namespace app
