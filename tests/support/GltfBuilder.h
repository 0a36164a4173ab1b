#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace test {

/// Writes small glTF binaries by hand, so that a test can make exactly the fault it is about.
class GltfBuilder {
public:
    GltfBuilder();

    /// An accessor over the numbers, `type` being "SCALAR", "VEC2", "VEC3" or "VEC4". Returns its index.
    int AddFloats(const std::vector<float>& values, const std::string& type);
    int AddIndices(const std::vector<std::uint16_t>& indices);

    /// The .glb bytes: header, JSON chunk, binary chunk.
    std::string Glb() const;

    nlohmann::json gltf;

private:
    int AddView(const void* data, std::size_t size);

    std::string binary_;
};

/// Two cubes' worth of a model: "Chest" with two parts and the child "Lid", two materials and the clip
/// "Open" that turns the lid a quarter about x in half a second and moves the chest at 0.25 s.
GltfBuilder ChestModel();

}  // namespace test
