/*
 * Turns mesh instances into instanced draws. `AddCopies` makes a copy of each drawn part with a
 * key of mesh, part, program variant and texture; `Batch` gathers copies with equal keys and lays
 * their data side by side in `data_`. That buffer grows with every grouping until `Clear`, so all
 * batches of a frame share one upload and refer to it by byte offset.
 */
#include "app/gl/MeshBatches.h"

#include "app/gl/MeshPrograms.h"

namespace app {
namespace {

MeshInstanceData DataOf(const Mat4& matrix, const Material* material) {
    // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2
    // scales a normal's x by 0.5. The matrix must be invertible.
    MeshInstanceData data{matrix, glm::transpose(glm::inverse(glm::mat3(matrix)))};
    if (!material) return data;
    const bool isGradient = material->shading == Material::Shading::Gradient;
    data.color = material->GetColor(isGradient ? "_Color_1" : "_Color");
    data.color2 = material->GetColor("_Color_2");
    data.surface = {material->GetFloat("_Smoothness"), material->GetFloat("_Emission"),
                    material->GetFloat("_Smoothness_1")};
    return data;
}

}  // namespace

const GpuMesh& MeshBatcher::MeshOf(const MeshRenderer& renderer) {
    return meshes_.Get(renderer);
}

bool MeshBatcher::CastsAsStandIn(const MeshRenderer& renderer) {
    return !renderer.sharedMesh &&
           (renderer.mesh == MeshShape::BevelledCube || renderer.mesh == MeshShape::SplitCube);
}

CasterShape MeshBatcher::ShapeOf(const MeshInstance& instance) {
    const MeshRenderer& renderer = *instance.renderer;
    if (CastsAsStandIn(renderer)) return {&meshes_.Get(MeshShape::ChamferedCube), 0, instance.matrix};
    // Which parts have a material, and so are drawn, in a hash: a mesh may have any number of parts.
    std::uint64_t parts = 14695981039346656037u;
    // Multiplying after each part makes the position count, so a material on the first part only
    // differs from one on the second only.
    for (const auto& material : renderer.materials) parts = (parts ^ (material != nullptr)) * 1099511628211u;
    return {&MeshOf(renderer), parts, instance.matrix};
}

void MeshBatcher::AddCopies(const MeshInstance& instance, bool withMaterials, std::vector<Copy>& copies) {
    const MeshRenderer& renderer = *instance.renderer;
    if (!withMaterials && CastsAsStandIn(renderer)) {
        // Its rounded edges are most of its triangles and hardly change its shadow. The stand-in lies just
        // inside it, so that it cannot shadow the bevels themselves.
        copies.push_back(
            {{&meshes_.Get(MeshShape::ChamferedCube), 0, 0, 0}, DataOf(instance.matrix, nullptr)});
        return;
    }
    const GpuMesh& mesh = MeshOf(renderer);
    const auto& materials = renderer.materials;
    // Parts beyond the shorter of the two lists are not drawn.
    for (std::size_t part = 0; part < materials.size() && part < mesh.partCount(); ++part) {
        const Material* material = materials[part].get();
        if (!material) continue;
        if (!withMaterials) {
            // Variant and texture stay 0, so that the same shape in different materials falls into
            // one batch.
            copies.push_back({{&mesh, part, 0, 0}, DataOf(instance.matrix, nullptr)});
            continue;
        }
        const Key key{&mesh, part, MeshPrograms::VariantOf(*material), textures_.Get(*material)};
        copies.push_back({key, DataOf(instance.matrix, material)});
    }
}

// The groups point into `copies`, which must stay unchanged meanwhile. Keys A, B, A give a batch
// of two at the current end of `data_`, then one of B two instances further on.
std::vector<MeshBatch> MeshBatcher::Batch(const std::vector<Copy>& copies) {
    std::map<Key, std::vector<const MeshInstanceData*>> byKey;
    // The map sorts by address, which says nothing of the drawing order, so first appearances are
    // noted separately.
    std::vector<Key> order;
    for (const Copy& copy : copies) {
        auto& group = byKey[copy.key];
        if (group.empty()) order.push_back(copy.key);
        group.push_back(&copy.data);
    }
    std::vector<MeshBatch> batches;
    for (const Key& key : order) {
        const auto& group = byKey.at(key);
        // The offset is taken before the group's own data is appended, and so marks its beginning.
        batches.push_back({key.mesh, key.part, key.variant, key.texture,
                           data_.size() * sizeof(MeshInstanceData), static_cast<int>(group.size())});
        for (const MeshInstanceData* data : group) data_.push_back(*data);
    }
    return batches;
}

std::vector<MeshBatch> MeshBatcher::Group(std::span<const MeshInstance> instances) {
    std::vector<Copy> copies;
    for (const MeshInstance& instance : instances) AddCopies(instance, true, copies);
    return Batch(copies);
}

std::vector<MeshBatch> MeshBatcher::GroupShapes(std::span<const MeshInstance> instances) {
    std::vector<Copy> copies;
    for (const MeshInstance& instance : instances) AddCopies(instance, false, copies);
    return Batch(copies);
}

// The part is in the key, so two parts of one instance never merge.
std::vector<MeshBatch> MeshBatcher::Alone(const MeshInstance& instance) {
    return Group(std::span(&instance, 1));
}

}  // namespace app
