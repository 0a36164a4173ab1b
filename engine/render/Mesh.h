#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Each fills the unit cube around its origin. `Quad` stands in the xy plane facing -z; `Plane` lies in
/// the xz plane facing up. `SplitCube` is the bevelled cube in two parts, either side of x = z.
enum class MeshShape { Cube, BevelledCube, SplitCube, Quad, Plane, Cylinder, Sphere };

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

struct Mesh {
    std::vector<MeshVertex> vertices;
    /// A list of triangle indices per material slot, clockwise seen from outside.
    std::vector<std::vector<unsigned short>> parts;

    static Mesh Build(MeshShape shape);
};

}  // namespace engine
