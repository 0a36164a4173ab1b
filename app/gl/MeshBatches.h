#pragma once

#include <span>

#include "app/gl/MeshCache.h"
#include "app/gl/StillCasters.h"
#include "app/gl/TextureCache.h"
#include "engine/render/MeshRenderer.h"

namespace app {

/// A mesh of this frame with its place in the world.
struct MeshInstance {
    const MeshRenderer* renderer;
    Mat4 matrix;
};

/// Copies of one part of one mesh, drawn in one call with one program variant and one texture.
struct MeshBatch {
    const GpuMesh* mesh;
    std::size_t part;
    int variant;
    GLuint texture;
    /// Where the copies' data begins in the frame's instance buffer, in bytes.
    std::size_t offset;
    int count;

    void Draw() const { mesh->Draw(part, offset, count); }
    std::size_t triangles() const { return mesh->triangles(part) * count; }
};

/// Gathers a frame's meshes into as few draws as it can, and what their copies bring of their own into
/// one upload. The batches that it hands out are drawable once `Upload` has run.
class MeshBatcher {
public:
    MeshBatcher(MeshCache& meshes, TextureCache& textures) : meshes_(meshes), textures_(textures) {}

    /// Starts a frame.
    void Clear() { data_.clear(); }
    /// Every part that has a material, together with the parts of the others that look the same; in the
    /// order in which each look first appears, and the instances in theirs.
    std::vector<MeshBatch> Group(std::span<const MeshInstance> instances);
    /// The same for what casts shadows, where only the shape counts.
    std::vector<MeshBatch> GroupShapes(std::span<const MeshInstance> instances);
    /// The parts of one instance, each a batch of its own.
    std::vector<MeshBatch> Alone(const MeshInstance& instance);
    void Upload() { meshes_.Upload(data_); }
    std::span<const MeshInstanceData> CopiesOf(const MeshBatch& batch) const {
        return std::span(data_).subspan(batch.offset / sizeof(MeshInstanceData), batch.count);
    }
    /// What the instance puts into the shadow map, as `GroupShapes` draws it.
    CasterShape ShapeOf(const MeshInstance& instance);

private:
    struct Key {
        const GpuMesh* mesh;
        std::size_t part;
        int variant;
        GLuint texture;
        auto operator<=>(const Key&) const = default;
    };
    struct Copy {
        Key key;
        MeshInstanceData data;
    };

    /// Where a renderer's mesh is found; the one place that knows which mesh a renderer shows.
    const GpuMesh& MeshOf(const MeshRenderer& renderer);
    /// Whether a simpler mesh stands for the renderer's in the shadow map.
    static bool CastsAsStandIn(const MeshRenderer& renderer);
    void AddCopies(const MeshInstance& instance, bool withMaterials, std::vector<Copy>& copies);
    std::vector<MeshBatch> Batch(const std::vector<Copy>& copies);

    MeshCache& meshes_;
    TextureCache& textures_;
    std::vector<MeshInstanceData> data_;
};

}  // namespace app
