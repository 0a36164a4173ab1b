#pragma once

#include <map>
#include <memory>

#include "app/Prelude.h"
#include "app/gl/GlObject.h"
#include "engine/render/MeshRenderer.h"

namespace app {

/// What each drawn copy of a mesh brings of its own. The mesh shaders read it per instance, from location 3
/// on: the matrices, then a material's colours and its smoothness and emission.
struct MeshInstanceData {
    Mat4 model;
    glm::mat3 normalMatrix;
    Color color;
    Color color2;
    /// The material's "_Smoothness", "_Emission" and "_Smoothness_1" (how far a dissolve has gone).
    Vec3 surface;
};

/// A mesh on the GPU, drawn a part and many copies at a time: position at location 0, normal at 1, texture
/// coordinates at 2, and the copies' `MeshInstanceData` from the cache's instance buffer.
class GpuMesh {
public:
    GpuMesh(const engine::Mesh& mesh, GLuint instanceBuffer);

    std::size_t partCount() const { return partStarts_.size() - 1; }
    /// In one copy of the part; none for a part that the mesh does not have.
    std::size_t triangles(std::size_t part) const {
        return part < partCount() ? (partStarts_[part + 1] - partStarts_[part]) / 3 : 0;
    }
    /// The box around it, in its own space.
    const engine::Bounds& bounds() const { return bounds_; }
    /// `count` copies whose data begins `offset` bytes into the instance buffer. A part that the mesh does
    /// not have draws nothing.
    void Draw(std::size_t part, std::size_t offset, int count) const;

private:
    GLuint instanceBuffer_;
    engine::Bounds bounds_;
    GlObject layout_{GlObject::Kind::VertexArray};
    GlObject vertices_{GlObject::Kind::Buffer};
    GlObject indices_{GlObject::Kind::Buffer};
    /// Where each part's indices begin, and after them where the last part's end.
    std::vector<std::size_t> partStarts_{0};
};

/// The meshes on the GPU, built-in and authored, each made the first time it is drawn. Copies of one mesh
/// are drawn together, whichever objects show it.
class MeshCache {
public:
    const GpuMesh& Get(engine::MeshShape shape);
    /// What the renderer shows: its authored mesh, or else its built-in shape.
    const GpuMesh& Get(const engine::MeshRenderer& renderer);
    /// The copies that the draws which follow read, in one buffer for the frame.
    void Upload(const std::vector<MeshInstanceData>& instances);
    /// Counts the meshes built: a mesh built anew may take the address of one that is gone.
    std::size_t version() const { return version_; }

private:
    /// An authored mesh's buffers live as long as the mesh does.
    struct Authored {
        std::weak_ptr<const engine::Mesh> mesh;
        GpuMesh buffers;
    };

    GlObject instances_{GlObject::Kind::Buffer};
    std::map<engine::MeshShape, GpuMesh> shapes_;
    std::map<const engine::Mesh*, Authored> authored_;
    std::size_t version_ = 0;
};

}  // namespace app
