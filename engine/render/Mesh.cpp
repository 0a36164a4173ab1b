/*
 * Generates the built-in shapes as vertices and triangle lists. Most start as the six faces of a
 * unit cube, each cut into a grid, with a shaper that moves every vertex to round, bend or flatten
 * the result. The chamfered cube is instead assembled from the corners of the bevelled cube's flat
 * areas. Faces do not share vertices, so each keeps its own normals and texture coordinates.
 */
#include "engine/render/Mesh.h"

#include <functional>
#include <numeric>

namespace engine {
namespace {

// The radius of the rounded edges. It leaves each face of the bevelled cube flat between -0.36 and
// 0.36.
constexpr float kBevel = 0.14f;

// `right` and `up` are the directions in which u and v grow across the face.
struct Face {
    Vec3 normal, right, up;
};

const Face kFront{{0, 0, -1}, {1, 0, 0}, {0, 1, 0}};
const Face kTop{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}};
const Face kCubeFaces[] = {
    kFront,
    kTop,
    {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
    {{0, -1, 0}, {-1, 0, 0}, {0, 0, -1}},
    {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
};

using Shaper = std::function<void(MeshVertex&)>;

/// A grid of quads with its lines at `cuts`, each vertex moved by `shape`.
void AddFace(Mesh& mesh, const Face& face, const std::vector<float>& cuts, const Shaper& shape) {
    // Indices continue after the vertices already in the mesh, so faces can be added one after
    // another. They are stored as unsigned shorts, which limits a mesh to 65536 vertices.
    const int first = static_cast<int>(mesh.vertices.size());
    const int side = static_cast<int>(cuts.size());
    for (const float v : cuts) {
        for (const float u : cuts) {
            MeshVertex vertex{face.normal * 0.5f + face.right * u + face.up * v, face.normal,
                              Vec2(u, v) + 0.5f};
            shape(vertex);
            mesh.vertices.push_back(vertex);
        }
    }
    // Whether `right` and `up` run the other way round about the normal, as they do on the cube's
    // bottom face. Swapping the two middle offsets then keeps the triangles clockwise from
    // outside.
    const bool mirrored = glm::dot(glm::cross(face.up, face.right), face.normal) < 0;
    for (int row = 0; row + 1 < side; ++row) {
        for (int column = 0; column + 1 < side; ++column) {
            const int low = first + row * side + column;
            const int a = mirrored ? 1 : side;
            const int b = mirrored ? side : 1;
            // Two triangles per quad. With four cuts, the first quad of an unmirrored face is 0,
            // 4, 5 and 0, 5, 1.
            for (const int offset : {0, a, side + 1, 0, side + 1, b}) mesh.parts[0].push_back(low + offset);
        }
    }
}

Mesh Box(const std::vector<float>& cuts, const Shaper& shape) {
    // No vertices and one empty part, which `AddFace` needs because it writes to `parts[0]`.
    Mesh mesh{{}, {{}}};
    for (const Face& face : kCubeFaces) AddFace(mesh, face, cuts, shape);
    return mesh;
}

Mesh Flat(const Face& face) {
    Mesh mesh{{}, {{}}};
    // Moves the face from the cube's surface back to the plane through the origin.
    AddFace(mesh, face, {-0.5f, 0.5f}, [](MeshVertex& vertex) { vertex.position -= vertex.normal * 0.5f; });
    return mesh;
}

/// Pulls a box's vertices onto the surface that lies `radius` around a smaller core.
Shaper RoundedAround(float radius, Vec3 (*nearestInCore)(Vec3, float)) {
    return [=](MeshVertex& vertex) {
        // For a radius of 0.14, (0.5, 0.5, 0.36) has its nearest core point at 0.36 on every axis.
        // It moves to about (0.459, 0.459, 0.36) with a diagonal normal, while points on the flat
        // area stay put. At a radius of 0.5 the core shrinks to the origin and the box becomes a
        // sphere.
        const Vec3 core = nearestInCore(vertex.position, 0.5f - radius);
        vertex.normal = glm::normalize(vertex.position - core);
        vertex.position = core + vertex.normal * radius;
    };
}

Vec3 NearestInCube(Vec3 point, float half) {
    return glm::clamp(point, -half, half);
}

Mesh BevelledCube() {
    // The inner cuts fall where the flat area ends, so the outer rows and columns of quads form
    // the rounding.
    return Box({-0.5f, kBevel - 0.5f, 0.5f - kBevel, 0.5f}, RoundedAround(kBevel, NearestInCube));
}

Mesh SplitCube() {
    Mesh mesh = BevelledCube();
    // A copy, since the next line replaces the parts it came from.
    const std::vector<unsigned short> whole = mesh.parts[0];
    mesh.parts = {{}, {}};
    for (auto triangle = whole.begin(); triangle != whole.end(); triangle += 3) {
        Vec3 sum(0);
        for (int corner = 0; corner < 3; ++corner) sum += mesh.vertices[triangle[corner]].position;
        // Comparing sums is the same as comparing the triangle's centre. Quads on the top and
        // bottom are divided along x = z, so no triangle straddles the split. Both parts index the
        // same vertices.
        auto& part = mesh.parts[sum.x > sum.z];
        part.insert(part.end(), triangle, triangle + 3);
    }
    return mesh;
}

/// The hull of the bevelled cube's flat faces: each face of it is the set of those faces' corners that lie
/// furthest along one of the 26 directions to a cube's faces, edges and corners.
Mesh ChamferedCube() {
    constexpr float kFlat = 0.5f - kBevel;
    std::vector<Vec3> corners;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-0.5f, 0.5f}) {
            // Four corners on each of six sides, 24 in all, at 0.5 along the side's axis and 0.36
            // along the other two.
            for (const Vec2 at : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
                Vec3 corner;
                corner[axis] = side;
                corner[(axis + 1) % 3] = at.x * kFlat;
                corner[(axis + 2) % 3] = at.y * kFlat;
                corners.push_back(corner);
            }
        }
    }
    Mesh mesh{{}, {{}}};
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
            for (int z = -1; z <= 1; ++z) {
                if (x == 0 && y == 0 && z == 0) continue;
                const Vec3 normal = glm::normalize(Vec3(x, y, z));
                float reach = 0;
                for (const Vec3& corner : corners) reach = std::max(reach, glm::dot(corner, normal));
                std::vector<Vec3> face;
                for (const Vec3& corner : corners) {
                    // The tolerance absorbs rounding among equally distant corners. A cube face or
                    // edge direction selects four of them and a corner direction three.
                    if (glm::dot(corner, normal) > reach - 1e-4f) face.push_back(corner);
                }
                // Counter-clockwise about the outward normal, which the triangles' winding needs.
                const Vec3 center = std::accumulate(face.begin(), face.end(), Vec3(0)) / float(face.size());
                const Vec3 across = glm::normalize(face.front() - center), along = glm::cross(normal, across);
                // Sorts by angle around the face's centre. In these left-handed axes the resulting
                // order looks clockwise from outside, as the parts require.
                std::ranges::sort(face, {}, [&](const Vec3& corner) {
                    return std::atan2(glm::dot(corner - center, along), glm::dot(corner - center, across));
                });
                const auto first = static_cast<unsigned short>(mesh.vertices.size());
                for (const Vec3& corner : face) mesh.vertices.push_back({corner, normal, Vec2(0)});
                // A fan from the first corner, which suits convex faces: four corners give 0, 1, 2
                // and 0, 2, 3.
                for (std::size_t next = 1; next + 1 < face.size(); ++next) {
                    for (const std::size_t index : {std::size_t{0}, next, next + 1})
                        mesh.parts[0].push_back(static_cast<unsigned short>(first + index));
                }
            }
        }
    }
    return mesh;
}

void BendIntoCylinder(MeshVertex& vertex) {
    const Vec2 flat(vertex.position.x, vertex.position.z);
    // The middle of a cap has no outward direction, and normalizing zero would give NaN.
    if (flat == Vec2(0)) return;
    const Vec2 outward = glm::normalize(flat);
    // Turns each square ring into a circle whose radius is the square's half width: the corner
    // (0.5, 0.5) moves in to about (0.354, 0.354).
    const Vec2 round = outward * std::max(std::abs(flat.x), std::abs(flat.y));
    vertex.position = {round.x, vertex.position.y, round.y};
    // The caps keep their vertical normals, so they stay flat-shaded.
    if (vertex.normal.y == 0) vertex.normal = {outward.x, 0, outward.y};
}

}  // namespace

Mesh Mesh::Build(MeshShape shape) {
    // About half the tangent of 0, 15, 30 and 45 degrees, so that the bent sides are divided into
    // even steps.
    const std::vector<float> fine = {-0.5f, -0.29f, -0.134f, 0, 0.134f, 0.29f, 0.5f};
    switch (shape) {
        case MeshShape::BevelledCube:
            return BevelledCube();
        case MeshShape::ChamferedCube:
            return ChamferedCube();
        case MeshShape::SplitCube:
            return SplitCube();
        case MeshShape::Quad:
            return Flat(kFront);
        case MeshShape::Plane:
            return Flat(kTop);
        case MeshShape::Cylinder:
            return Box(fine, BendIntoCylinder);
        case MeshShape::Sphere:
            // Sixteen even steps around look as round as twenty-four where spheres are drawn (skins, eyes),
            // for less than half the triangles.
            return Box({-0.5f, -0.207f, 0, 0.207f, 0.5f}, RoundedAround(0.5f, NearestInCube));
        case MeshShape::Cube:
            break;
    }
    return Box({-0.5f, 0.5f}, [](MeshVertex&) {});
}

Bounds Mesh::bounds() const {
    if (vertices.empty()) return {};
    // Starts at a real vertex, as a box started at zero would always include the origin.
    Bounds box{vertices.front().position, vertices.front().position};
    for (const MeshVertex& vertex : vertices) {
        box.min = glm::min(box.min, vertex.position);
        box.max = glm::max(box.max, vertex.position);
    }
    return box;
}

}  // namespace engine
