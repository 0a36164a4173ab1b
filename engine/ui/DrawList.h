#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

/// One graphic as the front end must draw it.
struct DrawItem {
    const Graphic* graphic;
    Rect rect;
    /// From the element's own space to screen pixels.
    Mat4 matrix;
    /// The product of the canvas groups above it.
    float alpha;
    /// In screen pixels.
    std::optional<Rect> clip;
};

/// Everything visible on every canvas, back to front.
std::vector<DrawItem> CollectDrawList();

}  // namespace engine
