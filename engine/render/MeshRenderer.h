#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Tracked.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer : public Tracked<MeshRenderer> {
public:
    MeshShape mesh = MeshShape::Cube;
    /// An authored mesh, shown in place of `mesh` when set. Shared with every other object showing it.
    std::shared_ptr<const Mesh> sharedMesh;
    /// One per part of the mesh, shared with whoever else uses them.
    std::vector<MaterialPtr> materials{nullptr};
    bool castShadows = true;

    /// A new object that shows `mesh`.
    static MeshRenderer* Create(std::string name, Transform* parent, MeshShape mesh, MaterialPtr material,
                                Vec3 localPosition = Vec3(0), Vec3 localScale = Vec3(1)) {
        GameObject* object = GameObject::Create(std::move(name), parent);
        object->transform()->SetLocalPosition(localPosition);
        object->transform()->localScale = localScale;
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->mesh = mesh;
        renderer->materials.assign(mesh == MeshShape::SplitCube ? 2 : 1, material);
        return renderer;
    }

    /// A new object that shows an authored mesh, with a material per part.
    static MeshRenderer* Create(std::string name, Transform* parent, std::shared_ptr<const Mesh> mesh,
                                std::vector<MaterialPtr> materials) {
        auto* renderer = GameObject::Create(std::move(name), parent)->AddComponent<MeshRenderer>();
        renderer->sharedMesh = std::move(mesh);
        renderer->materials = std::move(materials);
        if (renderer->materials.empty()) renderer->materials.push_back(nullptr);
        return renderer;
    }

    /// Everything that the way it is drawn depends on, beyond its place.
    void AddLook(Digest& digest) const {
        digest << mesh << sharedMesh.get() << castShadows;
        for (const MaterialPtr& material : materials)
            material ? material->AddLook(digest) : void(digest << 0);
    }

    const MaterialPtr& material() const { return materials.front(); }
    void SetMaterial(MaterialPtr material) { materials.front() = std::move(material); }
};

}  // namespace engine
