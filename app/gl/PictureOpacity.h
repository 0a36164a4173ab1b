#pragma once

#include <map>
#include <string>

#include "app/gl/TextureCache.h"

namespace app {

/// Which parts of a picture let nothing behind them show, read once from its texture.
class PictureOpacity {
public:
    struct Parts {
        /// Every pixel.
        bool whole = false;
        /// How far in from each end the two rows through the middle, and the two columns, are opaque: as a
        /// share of half their length, 1 when nowhere. A sliced picture stretches them between its
        /// corners, over all of its width and height.
        float rowsInset = 1;
        float columnsInset = 1;
    };

    explicit PictureOpacity(TextureCache& textures) : textures_(textures) {}
    const Parts& Of(const std::string& path);

private:
    TextureCache& textures_;
    std::map<std::string, Parts> known_;
};

}  // namespace app
