#pragma once

#include <string>

namespace engine {

/// A picture by asset path ("Sprites/star"); without a path it is plain white.
struct Sprite {
    std::string path;
    /// When above 0 the picture is sliced through its middle and only that line stretches; its corners
    /// are drawn this many canvas units wide.
    float cornerSize = 0;

    bool operator==(const Sprite&) const = default;
};

}  // namespace engine
