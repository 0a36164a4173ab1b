#include "app/gl/MeshCache.h"

namespace app {

using engine::Mesh;
using engine::MeshVertex;

MeshCache::Buffers::Buffers(const Mesh& mesh) {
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
    const Buffers& mesh = meshes_.at(shape);
    if (part + 1 >= mesh.partStarts.size()) return;
    const std::size_t first = mesh.partStarts[part];
    glBindVertexArray(mesh.layout);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.partStarts[part + 1] - first), GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(first * sizeof(GLushort)));
}

}  // namespace app
