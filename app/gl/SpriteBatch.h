#pragma once

#include <vector>

#include "app/gl/Program.h"

namespace app {

/// Gathers unlit, blended triangles (images, particles, glyphs) and draws them in as few calls as it can.
class SpriteBatch {
public:
    /// What the triangles that follow are painted with.
    struct Paint {
        GLuint texture = 0;
        /// Above 0 the texture is a distance field, and the shape's edge lies at this value.
        float edge = 0;

        bool operator==(const Paint&) const = default;
    };

    SpriteBatch();

    bool valid() const { return sprites_.valid() && glyphs_.valid(); }
    void Begin(const Mat4& viewProjection);
    void SetPaint(Paint paint);
    void AddVertex(Vec3 position, Vec2 uv, Color color) { vertices_.push_back({position, uv, color}); }
    void AddQuad(const Mat4& matrix, const Rect& area, const Rect& uv, Color color);
    /// Needed before anything else is drawn or the GL state changes.
    void Flush();

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Color color;
    };

    Program sprites_;
    Program glyphs_;
    GlObject layout_{GlObject::Kind::VertexArray};
    GlObject buffer_{GlObject::Kind::Buffer};
    Mat4 viewProjection_{1};
    Paint paint_;
    std::vector<Vertex> vertices_;
};

}  // namespace app
