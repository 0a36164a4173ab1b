/*
 * Gathers triangles in memory and sends them to the GPU in a single draw call while the matrix and
 * the paint stay the same. `Begin` and `SetPaint` flush what was gathered under the old state
 * before they replace it, so vertices are drawn with the state they were added under. The last
 * batch waits until someone calls `Flush`.
 */
#include "app/gl/SpriteBatch.h"

namespace app {
namespace {

constexpr char kVertexShader[] = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform mat4 viewProjection;
out vec2 uv;
flat out vec4 tint;
void main() {
    uv = vertexUv;
    tint = vec4(vertexColor.rgb * vertexColor.a, vertexColor.a);
    gl_Position = viewProjection * vec4(position, 1);
})";

constexpr char kSpriteShader[] = R"(
in vec2 uv;
flat in vec4 tint;
uniform sampler2D picture;
out vec4 color;
void main() { color = texture(picture, uv) * tint; })";

// Coverage ramps over about one pixel at any scale: 0.5 where the distance equals `edge`, 1 from
// half a pixel inside. The floor of 1e-4 avoids dividing by zero where the field is flat.
constexpr char kGlyphShader[] = R"(
in vec2 uv;
flat in vec4 tint;
uniform sampler2D picture;
uniform float edge;
out vec4 color;
void main() {
    float distance = texture(picture, uv).r;
    float perPixel = max(length(vec2(dFdx(distance), dFdy(distance))), 1e-4);
    color = tint * clamp((distance - edge) / perPixel + 0.5, 0, 1);
})";

}  // namespace

SpriteBatch::SpriteBatch() : sprites_(kVertexShader, kSpriteShader), glyphs_(kVertexShader, kGlyphShader) {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    DeclareAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    DeclareAttribute(1, 2, sizeof(Vertex), offsetof(Vertex, uv));
    DeclareAttribute(2, 4, sizeof(Vertex), offsetof(Vertex, color));
}

void SpriteBatch::Begin(const Mat4& viewProjection) {
    Flush();
    viewProjection_ = viewProjection;
}

void SpriteBatch::SetPaint(Paint paint) {
    if (paint != paint_) Flush();
    paint_ = paint;
}

void SpriteBatch::AddQuad(const Mat4& matrix, const Rect& area, const Rect& uv, Color color) {
    // Two triangles that share the diagonal from (0, 0) to (1, 1).
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(1, 0)}) {
        AddVertex(matrix * Vec4(area.min + area.size * corner, 0, 1), uv.min + uv.size * corner, color);
    }
}

void SpriteBatch::Flush() {
    if (vertices_.empty()) return;
    Program& program = paint_.edge > 0 ? glyphs_ : sprites_;
    program.Use();
    program.Set("viewProjection", viewProjection_);
    program.Set("edge", paint_.edge);
    // A matrix may mirror a quad or turn its back to the viewer.
    glDisable(GL_CULL_FACE);
    glBindTexture(GL_TEXTURE_2D, paint_.texture);
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    vertices_.clear();
}

}  // namespace app
