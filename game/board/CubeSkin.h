#pragma once

#include "engine/assets/JsonNode.h"
#include "engine/render/Mesh.h"
#include "game/Prelude.h"

namespace game {

/// An authored look for the cubes.
struct CubeSkin {
    std::string name;
    MeshShape mesh = MeshShape::BevelledCube;
    bool hasEyes = false;

    /// A mesh renderer with the hidden children "CD" (the countdown) and "Star", which holds "Coin".
    Prefab AsPrefab() const;
};

void from_json(const JsonNode& node, CubeSkin& skin);

}  // namespace game
