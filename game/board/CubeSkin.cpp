/*
 * Turns an authored skin into the object that shows a cube. JSON fills the description, and the
 * prefab made from it builds the model, or a primitive mesh when no model can be used, then adds
 * the hidden marks and, if wanted, the eyes. The build tests a model's shape alone, while the
 * fault report also measures its size, so a model that is merely too large is still built.
 */
#include "game/board/CubeSkin.h"

#include "engine/assets/ModelAsset.h"
#include "engine/render/TextMesh.h"
#include "game/board/Decals.h"
#include "game/board/Eyes.h"
#include "game/board/SkinColor.h"

namespace game {
namespace {

/// Clear of the top face, and of the ice around a shrunken skin.
constexpr float kMarkHeight = 0.7f;
/// How far an authored skin may reach out of its cube.
constexpr float kFitTolerance = 0.02f;

// The order of the tests matters: a single root makes `front()` valid, and the material list must
// be known to hold a non-null entry before it is dereferenced.
bool HasSkinShape(const Model& model) {
    if (model.roots.size() != 1) return false;
    const ModelNode& top = model.nodes[model.roots.front()];
    return top.mesh && !top.materials.empty() && top.materials.front() && IsColorSlot(*top.materials.front());
}

/// The model's objects with their colour slots found, or null when it cannot be a skin.
GameObject* BuildModel(const CubeSkin& skin, Transform* parent) {
    const std::shared_ptr<Model> model = Resources::Load<Model>(skin.model);
    if (!model) return nullptr;
    if (!HasSkinShape(*model)) {
        Log::Error(Resources::Locate(skin.model, ".glb").string(), ": ", CubeSkin::FaultIn(*model));
        return nullptr;
    }
    GameObject* object = model->Build(parent);
    object->name = skin.name;
    object->AddComponent<SkinColor>()->Collect();
    return object;
}

void AddEyes(GameObject& skin) {
    // Both eyes and pupils hang under one transform, so a blink can squash them by scaling that
    // transform alone.
    Transform* pair = GameObject::Create("Eyes", skin.transform())->transform();
    pair->SetLocalPosition({0, 0.48f, -0.08f});
    auto* optimization = skin.AddComponent<EyesOptimization>();
    for (const float x : {-0.2f, 0.2f}) {
        optimization->m_MeshRenderers.push_back(MeshRenderer::Create(
            "Eye", pair, MeshShape::Sphere, Material::Lit(kWhite), {x, 0, 0}, {0.32f, 0.16f, 0.38f}));
        optimization->m_MeshRenderers.push_back(
            MeshRenderer::Create("Pupil", pair, MeshShape::Sphere, Material::Unlit(Color::Rgb(0x23254A)),
                                 {x, 0.06f, -0.04f}, {0.16f, 0.1f, 0.19f}));
    }
    auto* eyes = skin.AddComponent<Eyes>();
    eyes->eyesTransform = pair;
    // The chance is per frame: at 60 frames a second, 0.004 gives a blink about every 250 frames,
    // or four seconds.
    eyes->percentageBlink = 0.004f;
    eyes->blinkTime = 0.08f;
}

void AddMarks(Transform* skin) {
    auto* countdown = AddFaceUp(skin, "CD", kMarkHeight, 1)->AddComponent<TextMesh>();
    countdown->fontSize = 0.68f;
    countdown->color = Color::Rgb(0x23254A);
    countdown->outlineColor = kWhite;
    countdown->gameObject()->SetActive(false);

    GameObject* star = AddDecal(skin, "Star", "Sprites/star", kMarkHeight, 0.85f)->gameObject();
    star->SetActive(false);
    // The coin is a child of the star, so it shows only while both are active.
    GameObject* coin = GameObject::Create("Coin", star->transform());
    coin->AddComponent<SpriteRenderer>()->sprite = {"Sprites/coin"};
    coin->SetActive(false);
}

}  // namespace

Prefab CubeSkin::AsPrefab() const {
    // The skin is captured by value, so the prefab stays usable after the skin it came from is
    // gone.
    return [skin = *this](Transform* parent) {
        GameObject* object = skin.model.empty() ? nullptr : BuildModel(skin, parent);
        if (!object) {
            object = MeshRenderer::Create(skin.name, parent, skin.mesh, Material::Lit(Color::Rgb(0xB9BCD6)))
                         ->gameObject();
        }
        AddMarks(object->transform());
        if (skin.hasEyes) AddEyes(*object);
        return object;
    };
}

std::string CubeSkin::FaultIn(const Model& model) {
    if (!HasSkinShape(model))
        return "a skin is one top-level node with a mesh, whose first material is named \"Color\"";
    const Bounds box = model.bounds();
    // The larger of `-min` and `max` is the farthest reach from the origin on each axis. A box
    // from -0.51 to 0.48 reaches 0.51 and passes the limit of 0.52; one that reaches 0.53 fails.
    if (glm::any(glm::greaterThan(glm::max(-box.min, box.max), Vec3(0.5f + kFitTolerance))))
        return "a skin must fit the unit cube around its origin";
    return "";
}

void from_json(const JsonNode& node, CubeSkin& skin) {
    node.Read("name", skin.name);
    node.ReadOptional("model", skin.model);
    // Beside a model the mesh may be left out, and its default then remains as the fallback shape.
    if (skin.model.empty() || node.Has("mesh")) {
        node["mesh"].ReadEnum(skin.mesh,
                              {"Cube", "BevelledCube", "SplitCube", "Quad", "Plane", "Cylinder", "Sphere"});
    }
    node.Read("hasEyes", skin.hasEyes);
}

}  // namespace game
