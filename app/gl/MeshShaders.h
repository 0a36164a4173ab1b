#pragma once

namespace app::shaders {

// Meshes are drawn instanced: what each copy brings of its own (its place and its material's values)
// comes as per-instance attributes, laid out by `MeshInstanceData`. The fragment shaders come in variants,
// chosen by the defines PICTURE (a texture to read), GLINT (a specular highlight), SUNLIT (shadows on a
// backdrop), DISSOLVE (a surface partly eaten away) and UNSHADOWED (no shadows at all), so that a surface
// pays only for what it shows; on a software renderer every fragment's instruction counts.

inline constexpr char kMeshVertex[] = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 vertexNormal;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in mat4 model;
layout(location = 7) in mat3 normalMatrix;
layout(location = 10) in vec4 instanceColor;
layout(location = 11) in vec4 instanceColor2;
layout(location = 12) in vec3 instanceSurface;
uniform mat4 viewProjection, worldToShadow;
uniform vec3 cameraPosition, toLight;
uniform vec4 lightColor, ambientColor;
out vec3 shadowPoint, ambientLight, sunLight;
out vec2 uv;
flat out vec4 tint, tint2;
#ifdef GLINT
out vec3 normal, halfway;
flat out float smoothness;
#endif
#ifdef DISSOLVE
out vec3 local;
flat out float dissolve;
#endif
void main() {
    vec3 world = (model * vec4(position, 1)).xyz;
    vec3 n = normalize(normalMatrix * vertexNormal);
    // Looking the shadow up a little off the surface keeps a surface from shadowing itself.
    shadowPoint = (worldToShadow * vec4(world + n * 0.05, 1)).xyz;
    // Diffuse light changes slowly across a surface, so it is worked out at the corners; only the shadow
    // and the glint are the fragments' own.
    ambientLight = ambientColor.rgb * (0.8 + 0.2 * n.y) + instanceSurface.y;
    sunLight = lightColor.rgb * max(dot(n, toLight), 0);
#ifdef GLINT
    normal = n;
    // The camera is far off, so the half-way vector hardly turns across a mesh.
    halfway = normalize(toLight + normalize(cameraPosition - world));
    smoothness = instanceSurface.x;
#endif
#ifdef DISSOLVE
    local = position;
    dissolve = instanceSurface.z;
#endif
    uv = vertexUv;
    tint = vec4(instanceColor.rgb * instanceColor.a, instanceColor.a);
    tint2 = instanceColor2;
    gl_Position = viewProjection * vec4(world, 1);
})";

/// Goes before each of the fragment shaders below.
inline constexpr char kMeshCommon[] = R"(
in vec3 shadowPoint, ambientLight, sunLight;
in vec2 uv;
flat in vec4 tint, tint2;
uniform sampler2D picture;
uniform sampler2DShadow shadowMap;
uniform vec2 shadowSpread;
out vec4 color;

// Two comparisons a little apart, each filtered by the hardware across four texels: nearly as soft as
// four, for half the work in every lit fragment.
float Sunlit() {
#ifdef UNSHADOWED
    return 1.0;
#else
    vec3 point = vec3(shadowPoint.xy, min(shadowPoint.z, 1));
    vec3 apart = vec3(shadowSpread, 0);
    return (texture(shadowMap, point + apart) + texture(shadowMap, point - apart)) / 2;
#endif
}

vec4 Albedo() {
#ifdef PICTURE
    return texture(picture, uv) * tint;
#else
    return tint;
#endif
})";

inline constexpr char kLit[] = R"(
#ifdef GLINT
in vec3 normal, halfway;
flat in float smoothness;
uniform vec4 lightColor;
#endif
void main() {
    vec4 albedo = Albedo();
    float sunlit = Sunlit();
    color = vec4(albedo.rgb * (ambientLight + sunLight * sunlit), albedo.a);
#ifdef GLINT
    // The power 220 of the cosine, as 2 to the power of a line through it: the same near 1, where it shows,
    // for no logarithm.
    float cosine = max(dot(normalize(normal), normalize(halfway)), 0);
    color.rgb += lightColor.rgb * (sunlit * smoothness * exp2(317.4 * (cosine - 1)));
#endif
})";

inline constexpr char kUnlit[] = R"(
void main() { color = Albedo(); })";

/// With SUNLIT the casters' shadows fall on it.
inline constexpr char kGradient[] = R"(
/// The bottom of the view and one over its height, in pixels.
uniform vec2 viewRows;
void main() {
    float height = (gl_FragCoord.y - viewRows.x) * viewRows.y;
    // A little noise hides the steps between the 256 levels of a channel.
    float dither = (fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698))) - 0.5) / 255;
    color = vec4(mix(tint2.rgb, tint.rgb, height) + dither, 1);
#ifdef SUNLIT
    color.rgb *= 0.8 + 0.2 * Sunlit();
#endif
})";

/// Only the depth, as the light sees it.
inline constexpr char kShadowVertex[] = R"(
layout(location = 0) in vec3 position;
layout(location = 3) in mat4 model;
uniform mat4 viewProjection;
void main() { gl_Position = viewProjection * model * vec4(position, 1); })";

}  // namespace app::shaders
