#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Tracked.h"

namespace engine {

/// Bold text in the 3D scene, centred in its object's xy plane.
class TextMesh : public Tracked<TextMesh> {
public:
    std::string text;
    /// In the object's units.
    float fontSize = 1;
    Color color;
    Color outlineColor = kClear;
};

}  // namespace engine
