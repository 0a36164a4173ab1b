#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class GameObject;
class Transform;

using ModelClips = std::vector<std::shared_ptr<const AnimationClip>>;

/// One node of a model: where it stands in its parent, and what it shows.
struct ModelNode {
    std::string name;
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    /// Null on a node that only holds others.
    std::shared_ptr<const Mesh> mesh;
    /// One per part of the mesh.
    std::vector<MaterialPtr> materials;
    std::vector<int> children;
    /// On a top-level node: the clips that move nothing outside it, their targets named from it.
    ModelClips clips;
    /// On a node that frames the model, as a camera looking along the node's z would: its vertical field
    /// of view in degrees. 0 on every other node.
    float fieldOfView = 0;
};

/// An authored 3D model: a tree of nodes with meshes and materials, and clips that move the nodes. A
/// loaded model is shared by everything built from it, and its materials with them: change copies.
struct Model {
    /// Names the object that holds a model of several top-level nodes.
    std::string name;
    std::vector<ModelNode> nodes;
    /// The top-level nodes, in authored order.
    std::vector<int> roots;
    /// The clips, their targets named from what `Build(parent)` returns.
    ModelClips clips;

    /// Null when there is no top-level node of that name.
    const ModelNode* FindRoot(std::string_view node) const;

    /// The whole model under `parent`: its top-level node, or with several an object that holds them. When
    /// the model has clips, the object gets an `Animator` with a trigger for each, by the clip's name.
    GameObject* Build(Transform* parent = nullptr) const;
    /// One top-level node and everything below it, with the clips that move nothing else. Null when there
    /// is no such node.
    GameObject* Build(std::string_view node, Transform* parent) const;

    /// Files a clip whose channels name their nodes by index, as `clips` and the top-level nodes want it.
    void AddClip(AnimationClip clip, const std::vector<int>& targetNodes);
    /// In the model's space: every mesh as its nodes place it. Empty at the origin without meshes.
    Bounds bounds() const;
};

}  // namespace engine
