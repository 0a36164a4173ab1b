#include "app/gl/OutlinePass.h"

#include "engine/platform/Screen.h"

namespace app {
namespace {

/// One triangle that covers the whole viewport.
constexpr char kCoverVertex[] = R"(
void main() {
    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    gl_Position = vec4(corner * 2 - 1, 0, 1);
})";

// Along a flat surface the window depth changes by the same step from pixel to pixel, in a perspective view
// as in an orthographic one, so the difference of two steps, `reach` pixels either way, is nothing there.
// Divided by what a step would be on a surface turned 45 degrees from the view there, it measures how much
// the surface turns at the pixel: a little over 2 at the edge of a cube seen corner on, far more at a
// silhouette. Only the depth is read: four neighbours and the pixel itself.
constexpr char kOutline[] = R"(
uniform sampler2D depth;
uniform int reach;
/// The lowest and the highest pixel of the view.
uniform ivec4 bounds;
/// What a step of a surface turned 45 degrees is at a depth d: stepAt.x + stepAt.y * d.
uniform vec2 stepAt;
/// Turns below the first draw nothing, above the second the whole line.
uniform vec2 turns;
uniform vec4 ink;
out vec4 color;
float Depth(ivec2 at) { return texelFetch(depth, clamp(at, bounds.xy, bounds.zw), 0).r; }
void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    ivec2 across = ivec2(reach, 0), up = ivec2(0, reach);
    float here = Depth(at);
    float bend = max(abs(Depth(at - across) + Depth(at + across) - 2 * here),
                     abs(Depth(at - up) + Depth(at + up) - 2 * here));
    float line = smoothstep(turns.x, turns.y, bend / (stepAt.x + stepAt.y * here));
    if (line == 0) discard;
    color = ink * line;
})";

constexpr int kDepthUnit = 0;
/// The lines are as wide as two reaches: one pixel either side of a break at a phone's 960 rows, and a
/// pixel more per 900 rows beyond.
constexpr float kRowsPerReach = 900;
/// In the measure above: folds shallower than about 20 degrees draw no line.
constexpr Vec2 kTurns{0.35f, 1.1f};
/// A deep blue-black, nearly opaque, so that a line over a bright surface still shows its colour a little.
constexpr Color kInk{0.06f, 0.07f, 0.16f, 0.85f};

/// The step of the window depth per pixel on a surface turned 45 degrees from the view, as a function of the
/// depth d, times `reach`: {x, y} for x + y * d.
Vec2 StepAt(const Camera& camera, float rows, int reach) {
    const float near = camera.nearClipPlane, far = camera.farClipPlane;
    if (camera.orthographic) {
        const float pixel = 2 * camera.orthographicSize / rows;
        return {pixel * static_cast<float>(reach) / (far - near), 0};
    }
    // The window depth is f / (f - n) * (1 - n / z) at a distance z: linear in 1 / z, which changes along a
    // surface turned by a to the view by tan(a) times its own value per unit of the view's tangent.
    const float tangentPerPixel = 2 * std::tan(glm::radians(camera.fieldOfView) / 2) / rows;
    const float perReach = tangentPerPixel * static_cast<float>(reach);
    return {far / (far - near) * perReach, -perReach};
}

}  // namespace

OutlinePass::OutlinePass() : program_(kCoverVertex, kOutline) {
    program_.Use();
    program_.Set("depth", kDepthUnit);
    program_.Set("turns", kTurns);
    // Its colour with the alpha multiplied in, as every shader writes it.
    program_.Set("ink", Color{kInk.r * kInk.a, kInk.g * kInk.a, kInk.b * kInk.a, kInk.a});
}

void OutlinePass::FitScreen() {
    if (std::exchange(size_, glm::ivec2(Screen::size())) == glm::ivec2(Screen::size())) return;
    glBindTexture(GL_TEXTURE_2D, depth_);
    // As the framebuffers of the game's own have it, so that theirs is copied without a conversion.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size_.x, size_.y, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
                 nullptr);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, depthBuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
}

void OutlinePass::Draw(GLuint framebuffer, const Rect& pixels, const Camera& camera) {
    FitScreen();
    const glm::ivec2 low = glm::round(pixels.min), size = glm::round(pixels.size);
    // The depth is read from a copy: the view's own is still drawn to after the lines. The window's depth
    // is copied into the texture, converted to its format; that of a framebuffer of ours, which has the
    // texture's, is blitted, which resolves its samples too.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    if (framebuffer == 0) {
        glBindTexture(GL_TEXTURE_2D, depth_);
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, low.x, low.y, low.x, low.y, size.x, size.y);
    } else {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, depthBuffer_);
        glBlitFramebuffer(low.x, low.y, low.x + size.x, low.y + size.y, low.x, low.y, low.x + size.x,
                          low.y + size.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);

    const float rows = pixels.size.y;
    const int reach = std::max(1, static_cast<int>(std::lround(rows / kRowsPerReach)));
    program_.Use();
    program_.Set("reach", reach);
    program_.Set("bounds", glm::ivec4(low, low + size - 1));
    program_.Set("stepAt", StepAt(camera, rows, reach));
    glActiveTexture(GL_TEXTURE0 + kDepthUnit);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBindVertexArray(layout_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
}

}  // namespace app
