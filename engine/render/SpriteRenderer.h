#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Color.h"
#include "engine/core/Tracked.h"

namespace engine {

/// An unlit picture in the 3D scene, one unit square in its object's xy plane.
class SpriteRenderer : public Tracked<SpriteRenderer> {
public:
    Sprite sprite;
    Color color;
};

}  // namespace engine
