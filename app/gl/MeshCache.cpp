#include "app/gl/MeshCache.h"

namespace app {

using engine::Mesh;
using engine::MeshVertex;

MeshCache::Buffers::Buffers(const Mesh& mesh) : bounds(mesh.bounds()) {
    std::vector<GLushort> all;
    for (const auto& part : mesh.parts) {
        all.insert(all.end(), part.begin(), part.end());
        partStarts.push_back(all.size());
    }
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, mesh.vertices.size() * sizeof(MeshVertex), mesh.vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, all.size() * sizeof(GLushort), all.data(), GL_STATIC_DRAW);
    DeclareAttribute(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
    DeclareAttribute(1, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    DeclareAttribute(2, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv));
}

void MeshCache::Draw(engine::MeshShape shape, std::size_t part) {
    if (!meshes_.contains(shape)) meshes_.try_emplace(shape, Mesh::Build(shape));
    DrawPart(meshes_.at(shape), part);
}

void MeshCache::Draw(const engine::MeshRenderer& renderer, std::size_t part) {
    DrawPart(BuffersOf(renderer), part);
}

engine::Bounds MeshCache::BoundsOf(const engine::MeshRenderer& renderer) {
    return BuffersOf(renderer).bounds;
}

const MeshCache::Buffers& MeshCache::BuffersOf(const engine::MeshRenderer& renderer) {
    const std::shared_ptr<const Mesh>& mesh = renderer.sharedMesh;
    if (!mesh) {
        if (!meshes_.contains(renderer.mesh)) meshes_.try_emplace(renderer.mesh, Mesh::Build(renderer.mesh));
        return meshes_.at(renderer.mesh);
    }
    // A mesh that is gone may leave its address to a new one.
    const auto known = authored_.find(mesh.get());
    if (known != authored_.end() && known->second.mesh.lock() == mesh) return known->second.buffers;
    std::erase_if(authored_, [](const auto& entry) { return entry.second.mesh.expired(); });
    authored_.erase(mesh.get());
    return authored_.try_emplace(mesh.get(), Authored{mesh, Buffers(*mesh)}).first->second.buffers;
}

void MeshCache::DrawPart(const Buffers& mesh, std::size_t part) {
    if (part + 1 >= mesh.partStarts.size()) return;
    const std::size_t first = mesh.partStarts[part];
    glBindVertexArray(mesh.layout);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.partStarts[part + 1] - first), GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(first * sizeof(GLushort)));
}

}  // namespace app
