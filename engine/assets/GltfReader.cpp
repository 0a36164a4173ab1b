/*
 * Turns a binary glTF file into an engine model in two stages: parsing checks the container,
 * decodes it and makes every mesh; building walks the scene's nodes and gives them meshes,
 * materials, pictures and cameras, then adds the animations. One reader class serves both stages,
 * and the first fault it records becomes the result. Meshes have to be made before the scene is
 * read, because nodes fetch them by glTF index, and nodes have to be read before animations, whose
 * targets are found through the node map. Positions, normals and rotations change from
 * right-handed to left-handed on the way.
 */
#include <tiny_gltf.h>

#include <cstring>
#include <set>

#include "engine/assets/Bitmap.h"
#include "engine/assets/ModelAsset.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Channel = AnimationChannel;

// The file header is three 32-bit words (magic, version, total length), a chunk header two
// (length, type).
constexpr std::size_t kHeaderSize = 12, kChunkHeaderSize = 8;
constexpr std::uint32_t kMagic = 0x46546C67, kJsonChunk = 0x4E4F534A;
/// The engine's meshes index their vertices with 16 bits.
constexpr std::size_t kMostVertices = 65535;
// Bounds the recursion of ReadNode. Roots have depth 0, so 65 levels are accepted.
constexpr int kDeepestNode = 64;

// Copies the bytes instead of casting the pointer, since `at` need not be aligned. The caller must
// have made sure that four bytes lie there.
std::uint32_t Word(const std::string& bytes, std::size_t at) {
    std::uint32_t word;
    std::memcpy(&word, bytes.data() + at, sizeof word);
    return word;
}

/// The container is checked before the parser sees it, so that no length in it is taken on trust.
std::string CheckContainer(const std::string& bytes) {
    // The size is tested first because every read below lies within these 20 bytes.
    if (bytes.size() < kHeaderSize + kChunkHeaderSize || Word(bytes, 0) != kMagic) return "not a glTF binary";
    if (Word(bytes, 4) != 2) return Concat("glTF version ", Word(bytes, 4), ", expected 2");
    if (Word(bytes, 8) != bytes.size())
        return Concat("the header says ", Word(bytes, 8), " bytes, the file has ", bytes.size());
    const std::uint32_t jsonLength = Word(bytes, kHeaderSize);
    // The length is compared with what the two headers leave over, a subtraction that cannot wrap
    // after the size check. In a file of 100 bytes the JSON may take at most 80.
    if (Word(bytes, kHeaderSize + 4) != kJsonChunk ||
        jsonLength > bytes.size() - kHeaderSize - kChunkHeaderSize)
        return "its first chunk is not the JSON it should be";
    return "";
}

// A target path that is not listed, such as glTF's "weights", makes ReadAnimation refuse the
// model.
const std::map<std::string, Channel::Property> kProperties = {{"translation", Channel::Property::Position},
                                                              {"rotation", Channel::Property::Rotation},
                                                              {"scale", Channel::Property::Scale}};
// A sampler without an interpolation is linear, as glTF has it by default.
const std::map<std::string, Channel::Interpolation> kInterpolations = {
    {"", Channel::Interpolation::Linear},
    {"LINEAR", Channel::Interpolation::Linear},
    {"STEP", Channel::Interpolation::Step},
    {"CUBICSPLINE", Channel::Interpolation::CubicSpline}};

// Looks a name up without adding it to the map. Nothing found is left to the caller, which can
// then say where the unknown name stood.
template <class T>
std::optional<T> Named(const std::map<std::string, T>& names, const std::string& name) {
    const auto found = names.find(name);
    return found == names.end() ? std::nullopt : std::optional<T>(found->second);
}

// Takes the place of the parser's file reader, so that a buffer or picture kept in another file
// ends the parse with a message naming it. The callbacks beside it claim that every file exists,
// which lets the parser get as far as calling this one.
bool RefuseFile(std::vector<unsigned char>*, std::string* error, const std::string& name, void*) {
    *error = "refers to the file \"" + name + "\"; a model must hold everything itself";
    return false;
}

/// A glTF colour factor is linear light; the engine's colours, like the sprites, are sRGB.
float ToSrgb(double linear) {
    // The sRGB curve is a straight line near black and a power above it: linear 0.5 becomes about
    // 0.735. Clamping first keeps the power from seeing a negative number.
    const double c = std::clamp(linear, 0.0, 1.0);
    return static_cast<float>(c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055);
}

// glTF is right-handed; the engine is left-handed. Mirroring z keeps x to the right and y up.
Vec3 Mirrored(Vec3 v) {
    return {v.x, v.y, -v.z};
}
// Mirroring z reverses turns about x and y but not those about z. A quarter turn about y, (0,
// 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707). Being linear, it also holds for spline
// tangents, which are not unit quaternions.
Vec4 MirroredRotation(Vec4 xyzw) {
    return {-xyzw.x, -xyzw.y, xyzw.z, xyzw.w};
}

/// A mesh made ahead of the model it belongs to, or what keeps it from being made.
struct MadeMesh {
    // Null exactly when `fault` is not empty.
    std::shared_ptr<const Mesh> mesh;
    std::string fault;
};

// Keeps references to the parsed file and to the model, so both must outlive it. A method that
// returns null or an empty list because of a fault has recorded it through Fail, and its callers
// check `failed` before they rely on the result.
class GltfReader {
public:
    /// `Read` takes the meshes that `MakeMeshes` made.
    GltfReader(const tinygltf::Model& gltf, Model& model, const std::vector<MadeMesh>* meshes = nullptr)
        : gltf_(gltf), model_(model), madeMeshes_(meshes) {}

    /// Empty when all went well.
    std::string Read();
    /// Every mesh of the model: a mesh is no engine object, so they may be made on any thread.
    std::vector<MadeMesh> MakeMeshes();

private:
    // Appends the node and everything below it to the model, parents before children.
    void ReadNode(int index, int depth);
    // Also fills `materials` with one entry for each part of the mesh, in the order of the parts.
    std::shared_ptr<const Mesh> MeshOf(int index, std::vector<MaterialPtr>& materials);
    // Adds the primitive's vertices to those the mesh already has, and its triangles as one new
    // part.
    void AddPrimitive(const tinygltf::Primitive& primitive, Mesh& mesh, const std::string& where);
    MaterialPtr MaterialOf(int index);
    std::shared_ptr<const Bitmap> PictureOf(int texture, const std::string& where);
    void ReadAnimation(const tinygltf::Animation& animation);
    void ReadCamera(int index, ModelNode& node);

    /// The accessor's elements as up to four floats each; normalised integers are scaled into [0, 1] or
    /// [-1, 1]. Empty, with a fault, when it does not hold `components` numbers per element.
    std::vector<Vec4> Floats(int accessor, int components, const std::string& where);
    // Widens indices of 8, 16 or 32 bits to 32. Empty, with a fault, for any other type.
    std::vector<std::uint32_t> Indices(int accessor, const std::string& where);
    /// Where the accessor's elements begin and how far apart they are, after checking that they all lie
    /// inside their buffer. Null with a fault otherwise.
    const unsigned char* Elements(const tinygltf::Accessor& accessor, std::size_t& stride,
                                  const std::string& where);
    const tinygltf::Accessor* AccessorAt(int index, const std::string& where);

    // Only the first problem is kept, as the one nearest the cause: some callers make several
    // reads before they look at `failed`, and later problems may merely follow from it.
    void Fail(const std::string& problem) {
        if (error_.empty()) error_ = problem;
    }
    bool failed() const { return !error_.empty(); }

    const tinygltf::Model& gltf_;
    Model& model_;
    // In the order of the glTF file's meshes. Null in the reader that makes them; Read needs it
    // once a node has a mesh.
    const std::vector<MadeMesh>* madeMeshes_;
    std::string error_;
    /// glTF's node index to the model's, for the nodes in the scene.
    std::map<int, int> nodes_;
    // By glTF mesh index, so that nodes showing the same mesh share it and its materials.
    std::map<int, std::pair<std::shared_ptr<const Mesh>, std::vector<MaterialPtr>>> meshes_;
    std::map<int, MaterialPtr> materials_;
    // By image, not by texture: two textures with the same image share one bitmap.
    std::map<int, std::shared_ptr<const Bitmap>> pictures_;
};

std::string GltfReader::Read() {
    if (gltf_.scenes.empty()) return "holds no scene";
    // A negative index means that the file names no default scene; the first is taken then.
    const int scene = gltf_.defaultScene >= 0 ? gltf_.defaultScene : 0;
    if (scene >= std::ssize(gltf_.scenes)) return Concat("its scene ", scene, " does not exist");
    for (const int root : gltf_.scenes[scene].nodes) {
        if (failed()) break;
        // ReadNode gives the root the next free index, so it is noted before the call.
        model_.roots.push_back(static_cast<int>(model_.nodes.size()));
        ReadNode(root, 0);
    }
    if (!failed() && model_.roots.empty()) Fail("its scene is empty");
    // Channels find their nodes through `nodes_`, which is complete only now.
    for (const tinygltf::Animation& animation : gltf_.animations) {
        if (!failed()) ReadAnimation(animation);
    }
    return error_;
}

void GltfReader::ReadNode(int index, int depth) {
    if (index < 0 || index >= std::ssize(gltf_.nodes)) return Fail(Concat("node ", index, " does not exist"));
    // Since a node is entered in the map before its children are visited, this also stops a cycle,
    // which would otherwise recurse until the depth limit.
    if (nodes_.contains(index)) return Fail(Concat("node ", index, " stands twice in the scene"));
    if (depth > kDeepestNode) return Fail(Concat("its nodes nest deeper than ", kDeepestNode));
    const tinygltf::Node& source = gltf_.nodes[index];
    const int own = static_cast<int>(model_.nodes.size());
    nodes_[index] = own;
    // The slot is reserved now so that the parent comes before its children, but the node is
    // filled in a local: reading the children grows the vector, which would leave a reference into
    // it dangling.
    model_.nodes.emplace_back();
    ModelNode node;
    // Node 7 without a name becomes "Node7".
    node.name = source.name.empty() ? Concat("Node", index) : source.name;
    const std::string where = Concat("node \"", node.name, "\"");
    if (node.name.find('/') != std::string::npos) return Fail(where + ": a name may not hold \"/\"");
    if (source.skin >= 0) return Fail(where + ": skinned meshes are not supported");

    // A node gives its placement either as one matrix or as separate parts. The model keeps only
    // parts, so a matrix has to be taken apart.
    if (source.matrix.size() == 16) {
        Mat4 matrix;
        // Both glTF and glm store columns one after another: element 13 lands in matrix[3][1], the
        // y of the translation.
        for (int i = 0; i < 16; ++i) matrix[i / 4][i % 4] = static_cast<float>(source.matrix[i]);
        // Each axis column is a unit direction times the scale along it, so its length is that
        // scale.
        const Vec3 scale(glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])),
                         glm::length(Vec3(matrix[2])));
        // A negative determinant means a mirroring, which a rotation with positive scales cannot
        // express. Zero lengths must be refused before the columns are divided by them.
        if (glm::determinant(Mat4(matrix)) <= 0 || glm::min(scale.x, glm::min(scale.y, scale.z)) <= 0)
            return Fail(where + ": its matrix mirrors or flattens it");
        const glm::mat3 turn(Vec3(matrix[0]) / scale.x, Vec3(matrix[1]) / scale.y, Vec3(matrix[2]) / scale.z);
        const Quat rotation = glm::quat_cast(turn);
        node.position = Mirrored(Vec3(matrix[3]));
        // The same change of signs as in MirroredRotation, written with w first.
        node.rotation = glm::normalize(Quat(rotation.w, -rotation.x, -rotation.y, rotation.z));
        node.scale = scale;
    } else {
        if (source.translation.size() == 3)
            node.position =
                Mirrored(Vec3(source.translation[0], source.translation[1], source.translation[2]));
        if (source.rotation.size() == 4) {
            const Vec4 xyzw = MirroredRotation(
                Vec4(source.rotation[0], source.rotation[1], source.rotation[2], source.rotation[3]));
            // glTF lists x, y, z, w, while this constructor takes w first.
            const Quat rotation(xyzw.w, xyzw.x, xyzw.y, xyzw.z);
            // A quaternion of almost no length has no direction, and normalising it would divide
            // by about zero.
            if (glm::length(rotation) < 1e-6f) return Fail(where + ": its rotation is not a rotation");
            node.rotation = glm::normalize(rotation);
        }
        // Scale is the same under either hand, because mirroring an axis twice cancels out, so it
        // is taken over as it is.
        if (source.scale.size() == 3) node.scale = Vec3(source.scale[0], source.scale[1], source.scale[2]);
    }
    if (source.mesh >= 0) node.mesh = MeshOf(source.mesh, node.materials);
    if (source.camera >= 0) ReadCamera(source.camera, node);
    if (failed()) return;

    for (const int child : source.children) {
        // The child will take the index that is next at this moment, and its own descendants the
        // ones after it. If a root has children A and C, and A has a child B, the order is root 0,
        // A 1, B 2, C 3, and the root lists 1 and 3.
        node.children.push_back(static_cast<int>(model_.nodes.size()));
        ReadNode(child, depth + 1);
        if (failed()) return;
    }
    // Reached only when the whole subtree was read. After a fault the slot keeps an empty node,
    // which does no harm because BuildGlb then discards the model.
    model_.nodes[own] = std::move(node);
}

// glTF's cameras look along their node's -z, which the mirroring turns into the engine's +z.
void GltfReader::ReadCamera(int index, ModelNode& node) {
    if (index >= std::ssize(gltf_.cameras)) return Fail(Concat("camera ", index, " does not exist"));
    const tinygltf::Camera& camera = gltf_.cameras[index];
    // An orthographic camera is passed over without a fault, and the node keeps its default field
    // of view.
    if (camera.type != "perspective") return;
    const double degrees = glm::degrees(camera.perspective.yfov);
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(degrees > 0 && degrees < 180))
        return Fail(Concat("camera of node \"", node.name, "\": its field of view is not an angle"));
    node.fieldOfView = static_cast<float>(degrees);
}

std::shared_ptr<const Mesh> GltfReader::MeshOf(int index, std::vector<MaterialPtr>& materials) {
    if (index >= std::ssize(gltf_.meshes)) {
        Fail(Concat("mesh ", index, " does not exist"));
        return nullptr;
    }
    if (const auto known = meshes_.find(index); known != meshes_.end()) {
        materials = known->second.second;
        return known->second.first;
    }
    // MakeMeshes returns one entry for every glTF mesh, faulty ones included, so an index that
    // passed the check above is in range here.
    const MadeMesh& made = madeMeshes_->at(index);
    // A mesh's fault counts only once a node in the scene shows it. A broken mesh that nothing
    // uses does not spoil the model.
    if (!made.fault.empty()) {
        Fail(made.fault);
        return nullptr;
    }
    for (const tinygltf::Primitive& primitive : gltf_.meshes[index].primitives) {
        if (failed()) return nullptr;
        // A primitive without a material still gets one, plain white, to keep the list in step
        // with the mesh's parts.
        materials.push_back(primitive.material >= 0 ? MaterialOf(primitive.material) : Material::Lit(kWhite));
    }
    if (failed()) return nullptr;
    meshes_[index] = {made.mesh, materials};
    return made.mesh;
}

// Works through the meshes one by one and stores each one's fault beside it instead of stopping,
// leaving it to MeshOf to decide whether the fault matters.
std::vector<MadeMesh> GltfReader::MakeMeshes() {
    std::vector<MadeMesh> made;
    for (std::size_t index = 0; index < gltf_.meshes.size(); ++index) {
        const tinygltf::Mesh& source = gltf_.meshes[index];
        const std::string name = Concat("mesh \"", source.name.empty() ? Concat(index) : source.name, "\"");
        auto mesh = std::make_shared<Mesh>();
        // Each mesh starts without a fault, or the first broken one would fail all that follow.
        error_.clear();
        for (std::size_t part = 0; part < source.primitives.size() && !failed(); ++part)
            AddPrimitive(source.primitives[part], *mesh, Concat(name, " part ", part));
        if (!failed() && mesh->parts.empty()) Fail(name + ": has nothing to show");
        made.push_back({failed() ? nullptr : std::move(mesh), error_});
    }
    // The last mesh's fault is already in the list and must not linger in the reader.
    error_.clear();
    return made;
}

void GltfReader::AddPrimitive(const tinygltf::Primitive& primitive, Mesh& mesh, const std::string& where) {
    // The parser leaves -1 when the file gives no mode, which in glTF means triangles.
    if (primitive.mode != -1 && primitive.mode != TINYGLTF_MODE_TRIANGLES)
        return Fail(where + ": only triangles are supported");
    if (!primitive.targets.empty()) return Fail(where + ": morph targets are not supported");
    // The accessor index of an attribute, or -1 when the primitive has none.
    const auto attribute = [&](const char* name) {
        const auto found = primitive.attributes.find(name);
        return found == primitive.attributes.end() ? -1 : found->second;
    };
    if (attribute("POSITION") < 0 || attribute("NORMAL") < 0)
        return Fail(where + ": needs both positions and normals");
    const std::vector<Vec4> positions = Floats(attribute("POSITION"), 3, where + " positions");
    const std::vector<Vec4> normals = Floats(attribute("NORMAL"), 3, where + " normals");
    const std::vector<Vec4> uvs = attribute("TEXCOORD_0") < 0
                                      ? std::vector<Vec4>{}
                                      : Floats(attribute("TEXCOORD_0"), 2, where + " uvs");
    if (failed()) return;
    // Vertices are put together by position in the three lists, so their lengths must agree.
    // Missing uvs are allowed and become zero.
    if (normals.size() != positions.size() ||
        (attribute("TEXCOORD_0") >= 0 && uvs.size() != positions.size()))
        return Fail(where + ": has not as many normals and uvs as positions");
    // Parts share one vertex list, while a primitive's indices count from its own first vertex.
    // After a part of 100 vertices, index 5 of the next part becomes 105.
    const std::size_t first = mesh.vertices.size();
    if (first + positions.size() > kMostVertices)
        return Fail(Concat(where, ": more than the ", kMostVertices, " vertices a mesh may have"));

    for (std::size_t i = 0; i < positions.size(); ++i) {
        // glTF counts v down from the top of the picture and the engine up from the bottom: 0.25
        // becomes 0.75.
        const Vec2 uv = uvs.empty() ? Vec2(0) : Vec2(uvs[i].x, 1 - uvs[i].y);
        const Vec3 normal = Vec3(normals[i]);
        // Normals are brought to unit length. One of zero length points up instead, as dividing by
        // it would give NaN.
        const float length = glm::length(normal);
        mesh.vertices.push_back(
            {Mirrored(Vec3(positions[i])), length > 0 ? Mirrored(normal / length) : Vec3(0, 1, 0), uv});
    }
    std::vector<std::uint32_t> indices;
    if (primitive.indices >= 0) {
        indices = Indices(primitive.indices, where + " indices");
    } else {
        // Without indices the vertices are used in order, three to a triangle.
        for (std::uint32_t i = 0; i < positions.size(); ++i) indices.push_back(i);
    }
    if (failed()) return;
    if (indices.size() % 3 != 0) return Fail(where + ": its indices do not make whole triangles");
    auto& part = mesh.parts.emplace_back();
    for (const std::uint32_t index : indices) {
        // Checked against this primitive's own count, as a larger index could land among another
        // part's vertices or past the end.
        if (index >= positions.size())
            return Fail(Concat(where, ": an index reaches vertex ", index, " of ", positions.size()));
        // The cast loses nothing: the vertex limit above keeps the sum at 65534 or below.
        part.push_back(static_cast<unsigned short>(first + index));
    }
    // A triangle looks the same after the change of hand, so its authored counter-clockwise turn must be
    // reversed into the engine's clockwise one.
    for (std::size_t corner = 0; corner < part.size(); corner += 3)
        std::swap(part[corner + 1], part[corner + 2]);
}

MaterialPtr GltfReader::MaterialOf(int index) {
    if (const auto known = materials_.find(index); known != materials_.end()) return known->second;
    if (index >= std::ssize(gltf_.materials)) {
        Fail(Concat("material ", index, " does not exist"));
        return nullptr;
    }
    const tinygltf::Material& source = gltf_.materials[index];
    const std::string where = Concat("material \"", source.name, "\"");
    const auto& pbr = source.pbrMetallicRoughness;
    // Every other mode, MASK as well as BLEND, is drawn as translucent. For an opaque material
    // glTF ignores alpha, so it is set to 1 below.
    const bool opaque = source.alphaMode == "OPAQUE";
    Color color;
    if (pbr.baseColorFactor.size() == 4) {
        color = {ToSrgb(pbr.baseColorFactor[0]), ToSrgb(pbr.baseColorFactor[1]),
                 ToSrgb(pbr.baseColorFactor[2]),
                 opaque ? 1 : static_cast<float>(std::clamp(pbr.baseColorFactor[3], 0.0, 1.0))};
    }
    // The second figure runs against roughness: a roughness of 0.25 gives 0.75.
    MaterialPtr material =
        Material::Lit(color, static_cast<float>(1 - std::clamp(pbr.roughnessFactor, 0.0, 1.0)));
    material->name = source.name;
    material->translucent = !opaque;
    if (source.extensions.contains("KHR_materials_unlit")) material->shading = Material::Shading::Unlit;

    // Emission is a single strength here, taken from the brightest channel. A factor of (0.2, 0.5,
    // 0) with the extension's strength at 4 gives 2.
    double emission = 0;
    for (const double channel : source.emissiveFactor) emission = std::max(emission, channel);
    if (const auto strength = source.extensions.find("KHR_materials_emissive_strength");
        strength != source.extensions.end() && strength->second.Has("emissiveStrength")) {
        emission *= strength->second.Get("emissiveStrength").GetNumberAsDouble();
    }
    material->SetFloat("_Emission", static_cast<float>(emission));
    // A picture that cannot be made leaves null here and a recorded fault, which MeshOf checks
    // before it hands the materials on.
    if (pbr.baseColorTexture.index >= 0) material->picture = PictureOf(pbr.baseColorTexture.index, where);
    materials_[index] = material;
    return material;
}

std::shared_ptr<const Bitmap> GltfReader::PictureOf(int texture, const std::string& where) {
    if (texture >= std::ssize(gltf_.textures) || gltf_.textures[texture].source < 0 ||
        gltf_.textures[texture].source >= std::ssize(gltf_.images)) {
        Fail(Concat(where, ": its texture ", texture, " does not exist"));
        return nullptr;
    }
    const int index = gltf_.textures[texture].source;
    if (const auto known = pictures_.find(index); known != pictures_.end()) return known->second;
    const tinygltf::Image& image = gltf_.images[index];
    const std::size_t channelSize = image.bits / 8;
    const std::size_t pixels = static_cast<std::size_t>(std::max(image.width, 0)) * std::max(image.height, 0);
    // The loop below trusts these figures for its indexing, so the bytes must match them exactly:
    // a 2 x 2 RGB picture of 16-bit channels has to hold 24.
    if (pixels == 0 || image.component < 1 || image.component > 4 || (channelSize != 1 && channelSize != 2) ||
        image.image.size() != pixels * image.component * channelSize) {
        Fail(where + ": its picture could not be decoded");
        return nullptr;
    }
    auto bitmap = std::make_shared<Bitmap>(Bitmap{image.width, image.height, {}});
    bitmap->pixels.reserve(pixels * 4);
    for (std::size_t pixel = 0; pixel < pixels; ++pixel) {
        // Alpha starts at full for pictures that have none.
        std::uint8_t rgba[4] = {0, 0, 0, 255};
        for (int channel = 0; channel < image.component; ++channel) {
            // The most significant byte comes last in a 16-bit channel.
            rgba[channel] = image.image[(pixel * image.component + channel + 1) * channelSize - 1];
        }
        // With one or two components the first is grey and is spread over red, green and blue.
        if (image.component < 3) rgba[1] = rgba[2] = rgba[0];
        // The second of two components is alpha. The loop put it in green, which the line above
        // has overwritten, so it is read again from the source.
        if (image.component == 2) rgba[3] = image.image[(pixel * 2 + 2) * channelSize - 1];
        bitmap->pixels.insert(bitmap->pixels.end(), rgba, rgba + 4);
    }
    pictures_[index] = bitmap;
    return bitmap;
}

void GltfReader::ReadAnimation(const tinygltf::Animation& animation) {
    const std::string where = Concat("animation \"", animation.name, "\"");
    if (animation.name.empty()) return Fail("an animation has no name to be played by");
    if (std::ranges::count(gltf_.animations, animation.name, &tinygltf::Animation::name) > 1)
        return Fail(where + ": two animations have this name");
    AnimationClip clip{animation.name};
    // In step with the clip's channels: the model's index of the node that each one moves.
    std::vector<int> targets;
    for (const tinygltf::AnimationChannel& source : animation.channels) {
        const auto node = nodes_.find(source.target_node);
        if (node == nodes_.end())
            return Fail(Concat(where, ": moves node ", source.target_node, ", which is not in the scene"));
        if (source.sampler < 0 || source.sampler >= std::ssize(animation.samplers))
            return Fail(Concat(where, ": its sampler ", source.sampler, " does not exist"));
        const tinygltf::AnimationSampler& sampler = animation.samplers[source.sampler];

        Channel channel;
        const auto property = Named(kProperties, source.target_path);
        if (!property)
            return Fail(Concat(where, ": animating \"", source.target_path, "\" is not supported"));
        const auto interpolation = Named(kInterpolations, sampler.interpolation);
        if (!interpolation)
            return Fail(Concat(where, ": unknown interpolation \"", sampler.interpolation, "\""));
        channel.property = *property;
        channel.interpolation = *interpolation;

        for (const Vec4 time : Floats(sampler.input, 1, where + " times")) channel.times.push_back(time.x);
        const bool isRotation = channel.property == Channel::Property::Rotation;
        channel.values = Floats(sampler.output, isRotation ? 4 : 3, where + " values");
        if (failed()) return;
        // A cubic spline stores an incoming tangent, a value and an outgoing tangent for each key,
        // so 5 keys need 15 entries.
        const std::size_t perKey = channel.interpolation == Channel::Interpolation::CubicSpline ? 3 : 1;
        if (channel.times.empty() || channel.values.size() != channel.times.size() * perKey)
            return Fail(where + ": its keys and values do not match up");
        // In a sorted list the two ends speak for the rest. Equal neighbouring times are let
        // through.
        if (!std::ranges::is_sorted(channel.times) || channel.times.front() < 0 ||
            !std::isfinite(channel.times.back()))
            return Fail(where + ": its key times do not run forward");
        // Tangents are converted along with the values they belong to. Scales need no change.
        for (Vec4& value : channel.values)
            value = isRotation                                        ? MirroredRotation(value)
                    : channel.property == Channel::Property::Position ? Vec4(Mirrored(Vec3(value)), 0)
                                                                      : value;
        // The clip lasts until the latest key of any channel.
        clip.duration = std::max(clip.duration, channel.times.back());
        clip.channels.push_back(std::move(channel));
        targets.push_back(node->second);
    }
    model_.AddClip(std::move(clip), targets);
}

const tinygltf::Accessor* GltfReader::AccessorAt(int index, const std::string& where) {
    if (index < 0 || index >= std::ssize(gltf_.accessors)) {
        Fail(Concat(where, ": accessor ", index, " does not exist"));
        return nullptr;
    }
    const tinygltf::Accessor& accessor = gltf_.accessors[index];
    // A sparse accessor replaces some elements with values stored elsewhere, so reading its plain
    // buffer alone would give wrong numbers.
    if (accessor.sparse.isSparse) {
        Fail(where + ": sparse accessors are not supported");
        return nullptr;
    }
    return &accessor;
}

const unsigned char* GltfReader::Elements(const tinygltf::Accessor& accessor, std::size_t& stride,
                                          const std::string& where) {
    const int componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const int components = tinygltf::GetNumComponentsInType(accessor.type);
    if (componentSize <= 0 || components <= 0) {
        Fail(where + ": of an unknown type");
        return nullptr;
    }
    if (accessor.bufferView < 0 || accessor.bufferView >= std::ssize(gltf_.bufferViews)) {
        Fail(where + ": its buffer view does not exist");
        return nullptr;
    }
    const tinygltf::BufferView& view = gltf_.bufferViews[accessor.bufferView];
    if (view.buffer < 0 || view.buffer >= std::ssize(gltf_.buffers)) {
        Fail(where + ": its buffer does not exist");
        return nullptr;
    }
    const std::vector<unsigned char>& buffer = gltf_.buffers[view.buffer].data;
    const std::size_t elementSize = static_cast<std::size_t>(componentSize) * components;
    // A stride of zero means that the elements are packed without gaps.
    stride = view.byteStride == 0 ? elementSize : view.byteStride;
    // Both tests subtract from a length already known to be large enough instead of adding
    // offsets, since a sum of huge values could wrap around and pass.
    const bool viewFits =
        view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset;
    const std::size_t offset = accessor.byteOffset;
    // The last element needs only its own size, not a whole stride. With a view of 44 bytes,
    // elements of 12 and a stride of 16, (44 - 12) / 16 = 2 allows three elements, at 0, 16 and
    // 32. A count of zero needs no room.
    const bool elementsFit =
        accessor.count == 0 ||
        (stride >= elementSize && offset <= view.byteLength && elementSize <= view.byteLength - offset &&
         accessor.count - 1 <= (view.byteLength - offset - elementSize) / stride);
    if (!viewFits || !elementsFit) {
        Fail(where + ": reaches beyond its buffer");
        return nullptr;
    }
    return buffer.data() + view.byteOffset + accessor.byteOffset;
}

std::vector<Vec4> GltfReader::Floats(int index, int components, const std::string& where) {
    const tinygltf::Accessor* accessor = AccessorAt(index, where);
    if (!accessor) return {};
    if (tinygltf::GetNumComponentsInType(accessor->type) != components) {
        Fail(Concat(where, ": expected ", components, " numbers per element"));
        return {};
    }
    const int type = accessor->componentType;
    // Whole numbers are accepted only when marked as normalised, because otherwise they have no
    // scale to convert by.
    if (type != TINYGLTF_COMPONENT_TYPE_FLOAT && !accessor->normalized) {
        Fail(where + ": expected floating-point or normalised numbers");
        return {};
    }
    std::size_t stride = 0;
    const unsigned char* data = Elements(*accessor, stride, where);
    if (!data) return {};
    const int componentSize = tinygltf::GetComponentSizeInBytes(type);
    const auto number = [&](const unsigned char* at) -> float {
        switch (type) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: {
                float value;
                std::memcpy(&value, at, sizeof value);
                // NaN and infinity become zero here, so they do not spread into positions or keys.
                return std::isfinite(value) ? value : 0;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                return *at / 255.0f;
            case TINYGLTF_COMPONENT_TYPE_BYTE:
                // The lowest value reaches past the range, -128 / 127 being about -1.008, and is
                // cut to -1.
                return std::max(static_cast<std::int8_t>(*at) / 127.0f, -1.0f);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                std::uint16_t value;
                std::memcpy(&value, at, sizeof value);
                return value / 65535.0f;
            }
            case TINYGLTF_COMPONENT_TYPE_SHORT: {
                std::int16_t value;
                std::memcpy(&value, at, sizeof value);
                return std::max(value / 32767.0f, -1.0f);
            }
        }
        return 0;
    };
    // Allocated only after Elements has held the count against the buffer, so a false count cannot
    // ask for more memory than the file justifies. Components that are not read stay zero.
    std::vector<Vec4> values(accessor->count, Vec4(0));
    for (std::size_t element = 0; element < accessor->count; ++element) {
        for (int component = 0; component < components; ++component)
            values[element][component] = number(data + element * stride + component * componentSize);
    }
    return values;
}

std::vector<std::uint32_t> GltfReader::Indices(int index, const std::string& where) {
    const tinygltf::Accessor* accessor = AccessorAt(index, where);
    if (!accessor) return {};
    const int type = accessor->componentType;
    // Indices are taken as they are, without scaling, hence the narrower choice of types than in
    // Floats.
    if (accessor->type != TINYGLTF_TYPE_SCALAR ||
        (type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE && type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT &&
         type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT)) {
        Fail(where + ": expected unsigned whole numbers");
        return {};
    }
    std::size_t stride = 0;
    const unsigned char* data = Elements(*accessor, stride, where);
    if (!data) return {};
    std::vector<std::uint32_t> indices(accessor->count);
    for (std::size_t element = 0; element < accessor->count; ++element) {
        const unsigned char* at = data + element * stride;
        if (type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE) {
            indices[element] = *at;
        } else if (type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT) {
            // Copied because a value inside the buffer need not be aligned.
            std::uint16_t value;
            std::memcpy(&value, at, sizeof value);
            indices[element] = value;
        } else {
            std::memcpy(&indices[element], at, sizeof(std::uint32_t));
        }
    }
    return indices;
}

}  // namespace

// What the first stage hands to the second. It is passed on as const, and models built from it
// share its meshes. Faults of single meshes travel with it and come up only when a model is built.
struct ParsedGlb {
    fs::path file;
    tinygltf::Model gltf;
    std::vector<MadeMesh> meshes;
};

// Both stages in one go, for callers that have no use for the parsed form.
Result<Model> ReadGlb(const fs::path& file) {
    const auto parsed = ParseGlb(file);
    if (!parsed) return Failure{parsed.error()};
    return BuildGlb(**parsed);
}

// Reads the file, checks and parses it and makes its meshes; nodes, materials and animations wait
// for BuildGlb. Each error begins with the file's path.
Result<std::shared_ptr<const ParsedGlb>> ParseGlb(const fs::path& file) {
    const Result<std::string> bytes = ReadFile(file);
    if (!bytes) return Failure{bytes.error()};
    const auto fault = [&](const std::string& problem) { return Failure{file.string() + ": " + problem}; };
    if (const std::string problem = CheckContainer(*bytes); !problem.empty()) return fault(problem);

    tinygltf::TinyGLTF parser;
    // Whatever a model names outside itself is refused when it is read.
    parser.SetFsCallbacks(
        {[](const std::string&, void*) { return true; }, [](const std::string& path, void*) { return path; },
         RefuseFile,
         [](std::string*, const std::string&, const std::vector<unsigned char>&, void*) { return false; },
         nullptr});
    auto parsedGlb = std::make_shared<ParsedGlb>();
    parsedGlb->file = file;
    std::string error, warning;
    const bool parsed = parser.LoadBinaryFromMemory(&parsedGlb->gltf, &error, &warning,
                                                    reinterpret_cast<const unsigned char*>(bytes->data()),
                                                    static_cast<unsigned int>(bytes->size()));
    // A message counts as a failure even if the parser reports success. When it fails without one,
    // its warning is used instead.
    if (!parsed || !error.empty()) {
        const std::string reason = error.empty() ? warning : error;
        return fault(reason.empty() ? "cannot be parsed"
                                    : reason.substr(0, reason.find_last_not_of("\n ") + 1));
    }
    // The reader's constructor wants a model, but MakeMeshes never touches it.
    Model unused;
    parsedGlb->meshes = GltfReader(parsedGlb->gltf, unused).MakeMeshes();
    return std::shared_ptr<const ParsedGlb>(std::move(parsedGlb));
}

// The model is named after the file without its extension, as "tower" for "tower.glb". A fault
// anywhere discards what was built so far.
Result<Model> BuildGlb(const ParsedGlb& parsed) {
    Model model;
    model.name = parsed.file.stem().string();
    if (const std::string problem = GltfReader(parsed.gltf, model, &parsed.meshes).Read(); !problem.empty())
        return Failure{parsed.file.string() + ": " + problem};
    return model;
}

}  // namespace engine
