#pragma once

namespace app::shaders {

// The uniforms that begin with an underscore are the materials' properties of the same name.

inline constexpr char kMeshVertex[] = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 vertexNormal;
layout(location = 2) in vec2 vertexUv;
uniform mat4 model, normalMatrix, viewProjection, worldToShadow;
uniform vec3 cameraPosition;
out vec3 normal, toCamera, shadowPoint;
out vec2 uv;
out vec4 clipPosition;
void main() {
    vec3 world = (model * vec4(position, 1)).xyz;
    normal = normalize(mat3(normalMatrix) * vertexNormal);
    toCamera = cameraPosition - world;
    // Looking the shadow up a little off the surface keeps a surface from shadowing itself.
    shadowPoint = (worldToShadow * vec4(world + normal * 0.05, 1)).xyz;
    uv = vertexUv;
    gl_Position = clipPosition = viewProjection * vec4(world, 1);
})";

/// Goes before each of the fragment shaders below.
inline constexpr char kMeshCommon[] = R"(
in vec3 normal, toCamera, shadowPoint;
in vec2 uv;
in vec4 clipPosition;
uniform sampler2D picture;
uniform sampler2DShadow shadowMap;
uniform float shadowBlur;
out vec4 color;

float Sunlit() {
    vec3 point = vec3(shadowPoint.xy, min(shadowPoint.z, 1));
    vec3 a = vec3(1, 0.4, 0) * shadowBlur, b = vec3(-0.4, 1, 0) * shadowBlur;
    return (texture(shadowMap, point + a) + texture(shadowMap, point - a) +
            texture(shadowMap, point + b) + texture(shadowMap, point - b)) / 4;
})";

inline constexpr char kLit[] = R"(
uniform vec4 _Color, lightColor, ambientColor;
uniform float _Smoothness, _Emission;
uniform vec3 toLight;
void main() {
    vec3 n = normalize(normal);
    vec4 albedo = texture(picture, uv) * vec4(_Color.rgb * _Color.a, _Color.a);
    vec3 sun = lightColor.rgb * Sunlit();
    vec3 sky = ambientColor.rgb * (0.8 + 0.2 * n.y);
    float glint = pow(max(dot(n, normalize(toLight + normalize(toCamera))), 0), 220) * _Smoothness;
    color = vec4(albedo.rgb * (sky + sun * max(dot(n, toLight), 0) + _Emission) + sun * glint, albedo.a);
})";

inline constexpr char kUnlit[] = R"(
uniform vec4 _Color;
void main() { color = texture(picture, uv) * vec4(_Color.rgb * _Color.a, _Color.a); })";

inline constexpr char kGradient[] = R"(
uniform vec4 _Color_1, _Color_2;
void main() {
    float height = clipPosition.y / clipPosition.w * 0.5 + 0.5;
    // A little noise hides the steps between the 256 levels of a channel.
    float dither = (fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698))) - 0.5) / 255;
    color = vec4(mix(_Color_2.rgb, _Color_1.rgb, height) * (0.8 + 0.2 * Sunlit()) + dither, 1);
})";

}  // namespace app::shaders
