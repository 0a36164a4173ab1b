/*
 * Puts each mesh into GPU buffers once, then draws many copies of a part with one instanced call.
 * MeshCache::Get finds or builds a GpuMesh, which keeps the name of the cache's single instance
 * buffer. Upload has to fill that buffer before Draw reads copies from it at a byte offset.
 */
#include "app/gl/MeshCache.h"

namespace app {
namespace {

using engine::Mesh;
using engine::MeshVertex;

constexpr GLuint kFirstInstanceLocation = 3;

/// Points the per-instance attributes of the bound layout at the instance data from `offset` on.
void DeclareInstanceAttributes(std::size_t offset) {
    constexpr std::size_t kStride = sizeof(MeshInstanceData);
    GLuint location = kFirstInstanceLocation;
    // A matrix takes one location per column, so model fills 3 to 6 and normalMatrix 7 to 9;
    // color, color2 and surface follow at 10, 11 and 12, as the vertex shader has them.
    for (int column = 0; column < 4; ++column)
        DeclareAttribute(location++, 4, kStride,
                         offset + offsetof(MeshInstanceData, model) + column * sizeof(Vec4));
    for (int column = 0; column < 3; ++column) {
        DeclareAttribute(location++, 3, kStride,
                         offset + offsetof(MeshInstanceData, normalMatrix) + column * sizeof(Vec3));
    }
    DeclareAttribute(location++, 4, kStride, offset + offsetof(MeshInstanceData, color));
    DeclareAttribute(location++, 4, kStride, offset + offsetof(MeshInstanceData, color2));
    DeclareAttribute(location++, 3, kStride, offset + offsetof(MeshInstanceData, surface));
}

}  // namespace

GpuMesh::GpuMesh(const Mesh& mesh, GLuint instanceBuffer)
    : instanceBuffer_(instanceBuffer), bounds_(mesh.bounds()) {
    // The parts are joined into one index list, and partStarts_, which begins as {0}, gains each
    // part's end: parts of 6 and 12 indices give 0, 6, 18, so part 1 draws 12 indices from byte
    // 12.
    std::vector<GLushort> all;
    for (const auto& part : mesh.parts) {
        all.insert(all.end(), part.begin(), part.end());
        partStarts_.push_back(all.size());
    }
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, mesh.vertices.size() * sizeof(MeshVertex), mesh.vertices.data(),
                 GL_STATIC_DRAW);
    // The bound layout records this binding, so Draw finds the indices by binding the layout
    // alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, all.size() * sizeof(GLushort), all.data(), GL_STATIC_DRAW);
    DeclareAttribute(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
    DeclareAttribute(1, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    DeclareAttribute(2, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    DeclareInstanceAttributes(0);
    // Locations 3 to 12 step once per copy instead of once per vertex. The layout keeps this, so
    // Draw only moves the offsets.
    for (GLuint location = kFirstInstanceLocation; location < kFirstInstanceLocation + 10; ++location)
        glVertexAttribDivisor(location, 1);
}

void GpuMesh::Draw(std::size_t part, std::size_t offset, int count) const {
    if (part >= partCount() || count <= 0) return;
    glBindVertexArray(layout_);
    // Without a base instance in OpenGL 3.3, the copies are found by moving where their attributes point.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    DeclareInstanceAttributes(offset);
    const std::size_t first = partStarts_[part];
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(partStarts_[part + 1] - first),
                            GL_UNSIGNED_SHORT, reinterpret_cast<const void*>(first * sizeof(GLushort)),
                            count);
}

const GpuMesh& MeshCache::Get(engine::MeshShape shape) {
    if (const auto known = shapes_.find(shape); known != shapes_.end()) return known->second;
    ++version_;
    return shapes_.try_emplace(shape, Mesh::Build(shape), instances_).first->second;
}

const GpuMesh& MeshCache::Get(const engine::MeshRenderer& renderer) {
    const std::shared_ptr<const Mesh>& mesh = renderer.sharedMesh;
    if (!mesh) return Get(renderer.mesh);
    // A mesh that is gone may leave its address to a new one.
    const auto known = authored_.find(mesh.get());
    if (known != authored_.end() && known->second.mesh.lock() == mesh) return known->second.buffers;
    // Entries of meshes that are gone stay until another authored mesh is built. Erasing from a
    // std::map leaves references to the remaining entries valid.
    std::erase_if(authored_, [](const auto& entry) { return entry.second.mesh.expired(); });
    authored_.erase(mesh.get());
    ++version_;
    return authored_.try_emplace(mesh.get(), Authored{mesh, GpuMesh(*mesh, instances_)})
        .first->second.buffers;
}

void MeshCache::Upload(const std::vector<MeshInstanceData>& instances) {
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    // Replaces the whole contents under the same buffer name: the layouts stay usable, but offsets
    // into an earlier upload no longer hold.
    glBufferData(GL_ARRAY_BUFFER, instances.size() * sizeof(MeshInstanceData), instances.data(),
                 GL_STREAM_DRAW);
}

}  // namespace app
