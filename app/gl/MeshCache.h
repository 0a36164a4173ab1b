#pragma once

#include <map>

#include "app/gl/GlObject.h"
#include "engine/render/Mesh.h"

namespace app {

/// The built-in meshes on the GPU: position at location 0, normal at 1, texture coordinates at 2.
class MeshCache {
public:
    /// A part that the mesh does not have draws nothing.
    void Draw(engine::MeshShape shape, std::size_t part);

private:
    struct Buffers {
        explicit Buffers(const engine::Mesh& mesh);

        GlObject layout{GlObject::Kind::VertexArray};
        GlObject vertices{GlObject::Kind::Buffer};
        GlObject indices{GlObject::Kind::Buffer};
        /// Where each part's indices begin, and after them where the last part's end.
        std::vector<std::size_t> partStarts{0};
    };

    std::map<engine::MeshShape, Buffers> meshes_;
};

}  // namespace app
