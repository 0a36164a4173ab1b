#pragma once

namespace app::shaders {

/// The least and the most of the dissolve shader's grain: "_Smoothness_1" at or below the least leaves a
/// surface whole, at or above the most it takes all of it.
inline constexpr float kGrainLeast = -1;
inline constexpr float kGrainMost = 2.2f;

/// What is gone of a dissolving surface shows as a hatching of its colour, so that an empty block can still
/// be seen. Goes after the mesh shaders' common part, with DISSOLVE defined.
inline constexpr char kHatching[] = R"(
in vec3 local;

bool OffTheHatching() { return fract(dot(local, vec3(1.0, 1.0, 0.6)) * 4.0) > 0.32; }

vec4 Hatched(vec4 albedo) { return vec4(mix(albedo.rgb, vec3(1), 0.45) * 0.9, 1); }
)";

/// A surface eaten away whole, for none of the grain's work.
inline constexpr char kHatched[] = R"(
void main() {
    if (OffTheHatching()) discard;
    color = Hatched(Albedo());
})";

/// `Material::Shading::Dissolve`, after `kHatching`: lit as `kLit` is, but only where a grain of noise and
/// height stands above "_Smoothness_1"; the surface fills in from the bottom, with a bright seam where it is
/// being eaten.
inline constexpr char kDissolve[] = R"(
flat in float dissolve;

float Hash(vec3 p) { return fract(sin(dot(p, vec3(12.9898, 78.233, 37.719))) * 43758.5453); }

float Noise(vec3 p) {
    vec3 i = floor(p), f = fract(p);
    f = f * f * (3 - 2 * f);
    vec2 o = vec2(0, 1);
    return mix(mix(mix(Hash(i), Hash(i + o.yxx), f.x), mix(Hash(i + o.xyx), Hash(i + o.yyx), f.x), f.y),
               mix(mix(Hash(i + o.xxy), Hash(i + o.yxy), f.x), mix(Hash(i + o.xyy), Hash(i + o.yyy), f.x), f.y),
               f.z);
}

void main() {
    // In the mesh's own space, so that the grain sits still on the surface as the mesh moves.
    float grain = (0.55 * Noise(local * 5.0) + 0.45 * clamp(0.5 - local.y, 0.0, 1.0)) * 3.2 - 1.0;
    float above = grain - dissolve;
    bool hatched = above < 0.0;
    if (hatched && OffTheHatching()) discard;

    vec4 albedo = Albedo();
    if (hatched) {
        color = Hatched(albedo);
        return;
    }
    vec3 lit = albedo.rgb * (ambientLight + sunLight * Sunlit());
    float seam = (1.0 - smoothstep(0.0, 0.22, above)) * step(-0.99, dissolve);
    color = vec4(mix(lit, mix(albedo.rgb, vec3(1), 0.35) * 1.2, seam), albedo.a);
})";

}  // namespace app::shaders
