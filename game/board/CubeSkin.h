#pragma once

#include "engine/assets/JsonNode.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "game/Prelude.h"

namespace game {

/// An authored look for the cubes.
struct CubeSkin {
    std::string name;
    MeshShape mesh = MeshShape::BevelledCube;
    /// The asset path of a model shown in place of `mesh`, or empty.
    std::string model;
    bool hasEyes = false;

    /// A mesh renderer with the hidden children "CD" (the countdown) and "Star", which holds "Coin". A
    /// model that cannot be shown is logged, and the skin falls back on `mesh`.
    Prefab AsPrefab() const;

    /// What keeps a model from being a skin, or nothing: it must be one top-level node with a mesh whose
    /// first part is a colour slot, and fit the unit cube around its origin.
    static std::string FaultIn(const Model& model);
};

void from_json(const JsonNode& node, CubeSkin& skin);

}  // namespace game
