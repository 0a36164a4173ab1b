/*
 * Assembles glTF binaries in memory from a JSON document and one growing block of bytes. Adding
 * data appends to the block and records a view and an accessor, whose index the caller then writes
 * into meshes or animations. The document stays public, so a test can alter any part before the
 * bytes are put together. A ready-made chest model shows the whole path.
 */
#include "tests/support/GltfBuilder.h"

#include <cstring>

namespace test {
namespace {

// Copies the word in the machine's byte order; the format is little-endian, so this relies on a
// little-endian host.
void AppendWord(std::string& bytes, std::uint32_t word) {
    bytes.append(reinterpret_cast<const char*>(&word), sizeof word);
}

// Fills up to a multiple of four, as the format asks of chunks: 5 bytes become 8, and 8 stay 8.
std::string Padded(std::string bytes, char filler) {
    while (bytes.size() % 4 != 0) bytes.push_back(filler);
    return bytes;
}

}  // namespace

GltfBuilder::GltfBuilder() {
    gltf = {{"asset", {{"version", "2.0"}}},
            {"buffers", nlohmann::json::array()},
            {"bufferViews", nlohmann::json::array()},
            {"accessors", nlohmann::json::array()}};
}

int GltfBuilder::AddView(const void* data, std::size_t size) {
    // Padding comes before the offset is taken, so each view starts on a multiple of four. Three
    // 16-bit indices take 6 bytes, for instance, and the next view begins 8 after their start. The
    // padding is not part of either view's length.
    binary_ = Padded(binary_, '\0');
    gltf["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", binary_.size()}, {"byteLength", size}});
    binary_.append(static_cast<const char*>(data), size);
    return static_cast<int>(gltf["bufferViews"].size() - 1);
}

int GltfBuilder::AddFloats(const std::vector<float>& values, const std::string& type) {
    // The last character of a vector type is its width, so twelve numbers as "VEC3" give a count
    // of 4.
    const std::size_t width = type == "SCALAR" ? 1 : static_cast<std::size_t>(type.back() - '0');
    const int view = AddView(values.data(), values.size() * sizeof(float));
    gltf["accessors"].push_back(
        {{"bufferView", view}, {"componentType", 5126}, {"count", values.size() / width}, {"type", type}});
    return static_cast<int>(gltf["accessors"].size() - 1);
}

int GltfBuilder::AddIndices(const std::vector<std::uint16_t>& indices) {
    const int view = AddView(indices.data(), indices.size() * sizeof(std::uint16_t));
    gltf["accessors"].push_back(
        {{"bufferView", view}, {"componentType", 5123}, {"count", indices.size()}, {"type", "SCALAR"}});
    return static_cast<int>(gltf["accessors"].size() - 1);
}

// Works on copies, so the builder can be changed and written again. Padding happens before any
// length is written, because the header and chunk lengths must include it.
std::string GltfBuilder::Glb() const {
    nlohmann::json document = gltf;
    const std::string binary = Padded(binary_, '\0');
    // Buffers a test has written itself are left alone, so it can state a length that does not
    // match the data.
    if (document["buffers"].empty()) document["buffers"].push_back({{"byteLength", binary.size()}});
    const std::string json = Padded(document.dump(), ' ');
    std::string bytes;
    AppendWord(bytes, 0x46546C67);
    AppendWord(bytes, 2);
    // The total covers the 12-byte header and 8 bytes before each chunk: 100 bytes of JSON and 40
    // of data make 12 + 8 + 100 + 8 + 40 = 168. With no data, the second chunk is left out
    // altogether.
    AppendWord(bytes,
               static_cast<std::uint32_t>(12 + 8 + json.size() + (binary.empty() ? 0 : 8 + binary.size())));
    AppendWord(bytes, static_cast<std::uint32_t>(json.size()));
    AppendWord(bytes, 0x4E4F534A);
    bytes += json;
    if (!binary.empty()) {
        AppendWord(bytes, static_cast<std::uint32_t>(binary.size()));
        AppendWord(bytes, 0x004E4942);
        bytes += binary;
    }
    return bytes;
}

GltfBuilder ChestModel() {
    GltfBuilder model;
    // A square facing up, in two triangles per part.
    const int positions =
        model.AddFloats({-0.5f, 0, -0.5f, 0.5f, 0, -0.5f, 0.5f, 0, 0.5f, -0.5f, 0, 0.5f}, "VEC3");
    const int normals = model.AddFloats({0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0}, "VEC3");
    const int uvs = model.AddFloats({0, 0, 1, 0, 1, 1, 0, 1}, "VEC2");
    // The order 0, 2, 1 runs counter-clockwise seen from above, so the face agrees with the upward
    // normals; 0, 1, 2 would face down.
    const int first = model.AddIndices({0, 2, 1});
    const int second = model.AddIndices({0, 3, 2});
    // Both parts share these accessors and differ only in indices and material.
    const nlohmann::json attributes = {{"POSITION", positions}, {"NORMAL", normals}, {"TEXCOORD_0", uvs}};
    model.gltf["meshes"] = {{{"name", "Square"},
                             {"primitives",
                              {{{"attributes", attributes}, {"indices", first}, {"material", 0}},
                               {{"attributes", attributes}, {"indices", second}, {"material", 1}}}}}};
    model.gltf["materials"] = {
        {{"name", "Color"},
         {"pbrMetallicRoughness", {{"baseColorFactor", {1, 0.21404114, 0, 1}}, {"roughnessFactor", 0.25}}}},
        {{"name", "Glow"},
         {"pbrMetallicRoughness", {{"baseColorFactor", {1, 1, 1, 0.5}}}},
         {"alphaMode", "BLEND"},
         {"emissiveFactor", {1, 1, 1}},
         {"extensions", {{"KHR_materials_emissive_strength", {{"emissiveStrength", 2}}}}}}};
    // Children are named by index in this array, so the lid must stay second. Its translation is
    // relative to the chest, which puts it at (1, 3, 3) at rest.
    model.gltf["nodes"] = {{{"name", "Chest"}, {"mesh", 0}, {"translation", {1, 2, 3}}, {"children", {1}}},
                           {{"name", "Lid"}, {"mesh", 0}, {"translation", {0, 1, 0}}}};
    model.gltf["scenes"] = {{{"nodes", {0}}}};
    model.gltf["scene"] = 0;

    const int times = model.AddFloats({0, 0.5f}, "SCALAR");
    // Rotations are stored x, y, z, w. The sine and cosine of half a quarter turn are both the
    // root of 0.5, so the keys go from no turn to a quarter about x.
    const float half = std::sqrt(0.5f);
    const int turns = model.AddFloats({0, 0, 0, 1, half, 0, 0, half}, "VEC4");
    const int jumpTimes = model.AddFloats({0, 0.25f}, "SCALAR");
    // One vector for each jump time. STEP holds (1, 2, 3) until 0.25 s and then switches to (1, 3,
    // 3) without blending.
    const int jumps = model.AddFloats({1, 2, 3, 1, 3, 3}, "VEC3");
    model.gltf["animations"] = {{{"name", "Open"},
                                 {"samplers",
                                  {{{"input", times}, {"output", turns}},
                                   {{"input", jumpTimes}, {"output", jumps}, {"interpolation", "STEP"}}}},
                                 {"channels",
                                  {{{"sampler", 0}, {"target", {{"node", 1}, {"path", "rotation"}}}},
                                   {{"sampler", 1}, {"target", {{"node", 0}, {"path", "translation"}}}}}}}};
    return model;
}

}  // namespace test
