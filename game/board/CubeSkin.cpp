#include "game/board/CubeSkin.h"

#include "engine/render/TextMesh.h"
#include "game/board/Decals.h"
#include "game/board/Eyes.h"

namespace game {
namespace {

/// Clear of the top face, and of the ice around a shrunken skin.
constexpr float kMarkHeight = 0.7f;

void AddEyes(GameObject& skin) {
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
    GameObject* coin = GameObject::Create("Coin", star->transform());
    coin->AddComponent<SpriteRenderer>()->sprite = {"Sprites/coin"};
    coin->SetActive(false);
}

}  // namespace

Prefab CubeSkin::AsPrefab() const {
    return [skin = *this](Transform* parent) {
        GameObject* object =
            MeshRenderer::Create(skin.name, parent, skin.mesh, Material::Lit(Color::Rgb(0xB9BCD6)))
                ->gameObject();
        AddMarks(object->transform());
        if (skin.hasEyes) AddEyes(*object);
        return object;
    };
}

void from_json(const JsonNode& node, CubeSkin& skin) {
    node.Read("name", skin.name);
    node["mesh"].ReadEnum(skin.mesh,
                          {"Cube", "BevelledCube", "SplitCube", "Quad", "Plane", "Cylinder", "Sphere"});
    node.Read("hasEyes", skin.hasEyes);
}

}  // namespace game
