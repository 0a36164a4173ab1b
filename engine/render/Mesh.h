#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Each fills the unit cube around its origin. `Quad` stands in the xy plane facing -z; `Plane` lies in
/// the xz plane facing up. `SplitCube` is the bevelled cube in two parts, either side of x = z.
/// `ChamferedCube` is the bevelled cube's flat faces joined by flat strips and corners: it lies just inside
/// it, for a tenth of the triangles of its rounded edges, and stands in for it where only its shape counts.
enum class MeshShape { Cube, BevelledCube, SplitCube, Quad, Plane, Cylinder, Sphere, ChamferedCube };

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 center() const { return (min + max) / 2.0f; }
    Vec3 size() const { return max - min; }
};

struct Mesh {
    std::vector<MeshVertex> vertices;
    /// A list of triangle indices per material slot, clockwise seen from outside.
    std::vector<std::vector<unsigned short>> parts;

    static Mesh Build(MeshShape shape);
    /// Around every vertex; empty at the origin for a mesh without any.
    Bounds bounds() const;
};

}  // namespace engine
