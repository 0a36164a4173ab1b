#pragma once

#include <map>
#include <memory>

#include "app/gl/GlObject.h"
#include "engine/render/MeshRenderer.h"

namespace app {

/// The meshes on the GPU, built-in and authored: position at location 0, normal at 1, texture coordinates
/// at 2.
class MeshCache {
public:
    /// A part that the mesh does not have draws nothing.
    void Draw(engine::MeshShape shape, std::size_t part);
    /// What the renderer shows: its authored mesh, or else its built-in shape.
    void Draw(const engine::MeshRenderer& renderer, std::size_t part);
    /// The box around what the renderer shows, in its own space.
    engine::Bounds BoundsOf(const engine::MeshRenderer& renderer);

private:
    struct Buffers {
        explicit Buffers(const engine::Mesh& mesh);

        GlObject layout{GlObject::Kind::VertexArray};
        GlObject vertices{GlObject::Kind::Buffer};
        GlObject indices{GlObject::Kind::Buffer};
        /// Where each part's indices begin, and after them where the last part's end.
        std::vector<std::size_t> partStarts{0};
        engine::Bounds bounds;
    };
    /// An authored mesh's buffers live as long as the mesh does.
    struct Authored {
        std::weak_ptr<const engine::Mesh> mesh;
        Buffers buffers;
    };

    const Buffers& BuffersOf(const engine::MeshRenderer& renderer);
    static void DrawPart(const Buffers& mesh, std::size_t part);

    std::map<engine::MeshShape, Buffers> meshes_;
    std::map<const engine::Mesh*, Authored> authored_;
};

}  // namespace app
