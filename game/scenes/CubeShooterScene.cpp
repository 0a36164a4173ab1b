#include "game/scenes/CubeShooterScene.h"

#include <random>

#include "engine/assets/ModelAsset.h"
#include "engine/render/Light.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "game/modes/CubeShooterCheckpoint.h"
#include "game/modes/CubeShooterDestination.h"
#include "game/modes/CubeShooterElement.h"
#include "game/modes/CubeShooterManager.h"
#include "game/root/FeatureModels.h"
#include "game/scenes/BoardPalettes.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/Stage.h"

namespace game {
namespace {

namespace models = game::models;

constexpr Color kSkyTop = Color::Rgb(0x5AA9F2), kSkyBottom = Color::Rgb(0xC9ECFF);
/// Far behind the tower, beyond every cloud, and wide enough to fill the view.
constexpr float kSkyDistance = 120;
constexpr float kSkySize = 400;
/// The clouds stand behind the tower all the way up, a few units apart.
constexpr float kCloudStep = 6.5f;
constexpr float kCloudsUpTo = 520;
constexpr int kCloudSeed = 17;
/// Cubes thrown in the filling variant land in this box in front of the storey, about its origin.
constexpr Vec3 kThrowLow(-2.6f, -0.2f, -1.6f), kThrowHigh(2.6f, 4.4f, -0.6f);
/// A fill takes many cubes, so each is small beside its block.
constexpr float kShotCubeScale = 0.42f;
constexpr float kCheckpointTextSize = 0.32f;
/// Further back and higher than the model frames the storey, so that the tower stands in the sky with the
/// storey below the current one at the bottom of the view and the empty one above in the middle.
constexpr float kCameraPullBack = 2.5f;
constexpr float kCameraLift = 1.1f;

std::string Piece(const char* node) {
    return Concat(models::kTower, "#", node);
}

/// Every colour a level can have, once each, solid and dissolving.
void AddColors(CubeShooterManager& manager, std::vector<MaterialPtr>& dissolving) {
    std::vector<std::uint32_t> colors;
    const auto add = [&](const Palette& palette) {
        for (const std::uint32_t rgb : palette) {
            if (std::ranges::find(colors, rgb) == colors.end()) colors.push_back(rgb);
        }
    };
    for (const Palette& palette : kZonePalettes) add(palette);
    add(kBossPalette);
    for (const std::uint32_t rgb : colors) {
        manager.DefaultColors.push_back(Material::Lit(Color::Rgb(rgb), kCubeSmoothness));
        MaterialPtr dissolve = Material::Lit(Color::Rgb(rgb), kCubeSmoothness);
        dissolve->shading = Material::Shading::Dissolve;
        dissolving.push_back(dissolve);
    }
}

void AddLight() {
    GameObject* sun = GameObject::Create("Light");
    // From high on the left, in front of the tower.
    sun->transform()->localRotation = Euler({42, 28, 0});
    auto* light = sun->AddComponent<Light>();
    light->color = Color::Rgb(0xFFF6E8);
    light->intensity = 0.42f;
    light->ambient = Color::Rgb(0xB9C4DE);
}

/// The tower's camera, framed as the model's camera frames the first storey; the manager raises it by its
/// local height, from a unit below that frame.
Camera* AddCamera(const Model* tower) {
    const ModelNode* framing = tower ? tower->FindRoot(models::kCamera) : nullptr;
    const Quat turn = framing ? framing->rotation : Euler({4, 0, 0});
    const Vec3 place = (framing ? framing->position : Vec3(0, 3.2f, -15.5f)) -
                       turn * Vec3(0, 0, kCameraPullBack) + Vec3(0, kCameraLift, 0);
    GameObject* rig = GameObject::Create("CameraRig");
    rig->transform()->SetPosition(place - Vec3(0, 1, 0));
    GameObject* object = GameObject::Create("Main Camera", rig->transform());
    object->tag = "MainCamera";
    object->transform()->SetLocalPosition({0, -1, 0});
    object->transform()->localRotation = turn;
    auto* camera = object->AddComponent<Camera>();
    camera->fieldOfView = framing ? framing->fieldOfView : 50;
    camera->nearClipPlane = 0.3f;
    camera->farClipPlane = 300;
    camera->backgroundColor = kSkyBottom;
    // The tower is drawn outlined, as a toy is; the plain variant's manager switches it off.
    camera->outlines = true;

    MeshRenderer* sky =
        MeshRenderer::Create("Sky", object->transform(), MeshShape::Plane,
                             Material::Gradient(kSkyTop, kSkyBottom), {0, 0, kSkyDistance}, Vec3(kSkySize));
    sky->transform()->localRotation = Euler({-90, 0, 0});
    sky->castShadows = false;
    return camera;
}

void AddClouds() {
    Transform* clouds = GameObject::Create("Clouds")->transform();
    // Scenery of its own: the game's shared generator is left to the game.
    std::minstd_rand scatter(kCloudSeed);
    const auto range = [&](float low, float high) {
        return std::uniform_real_distribution(low, high)(scatter);
    };
    int index = 0;
    for (float y = -6; y < kCloudsUpTo; y += kCloudStep, ++index) {
        GameObject* cloud = GameObject::Create("Cloud", clouds);
        const float side = index % 2 == 0 ? -1.0f : 1.0f;
        cloud->transform()->SetPosition({side * range(6, 13), y + range(-1.5f, 1.5f), range(8, 30)});
        const float size = range(3.5f, 7);
        cloud->transform()->localScale = {size, size * 0.6f, 1};
        auto* sprite = cloud->AddComponent<SpriteRenderer>();
        sprite->sprite = {"Sprites/cloud"};
        sprite->color = kWhite.WithAlpha(range(0.55f, 0.9f));
    }
}

ParticleSystem* AddBurst(std::string name, Transform* parent, Vec3 at, int count) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    object->transform()->SetLocalPosition(at);
    object->transform()->localRotation = Euler({-90, 0, 0});
    auto* burst = object->AddComponent<ParticleSystem>();
    burst->burstCount = count;
    burst->coneAngle = 55;
    burst->speed = {3, 8};
    burst->gravity = {0, -6, 0};
    burst->lifetime = {0.9f, 1.6f};
    burst->startSize = {0.12f, 0.26f};
    for (const std::uint32_t rgb : kZonePalettes[0]) burst->startColors.push_back(Color::Rgb(rgb));
    return burst;
}

/// The launch point, where the launcher stands, under a holder at its height on the tower's axis, so that
/// the plain variant can bring it over the tower by its local depth.
Transform* AddLaunch(const Model* tower, CubeShooterManager& manager) {
    const ModelNode* launch = tower ? tower->FindRoot("Launch") : nullptr;
    const Vec3 place = launch ? launch->position : Vec3(0, -1.1f, -4.2f);
    GameObject* holder = GameObject::Create("LaunchHolder");
    holder->transform()->SetPosition({0, place.y, 0});
    GameObject* start = GameObject::Create("StartPosition", holder->transform());
    start->transform()->SetLocalPosition({place.x, 0, place.z});
    if (GameObject* pad = Instantiate(ModelPrefab(Piece("Launcher")), start->transform()))
        manager.Launcher = pad->GetComponent<Animator>();
    return start->transform();
}

void AddCheckpoint() {
    GameObject* marker = Instantiate(ModelPrefab(Piece("Checkpoint")));
    if (!marker) return;
    auto* checkpoint = marker->AddComponent<CubeShooterCheckpoint>();
    Transform* words = marker->transform()->Find("Text");
    auto* text = (words ? words->gameObject() : marker)->AddComponent<TextMesh>();
    text->fontSize = kCheckpointTextSize;
    text->color = kWhite;
    text->outlineColor = Color::Rgb(0x2D2F58);
    checkpoint->Text = text;
    checkpoint->FX = AddBurst("CheckpointFX", marker->transform(), {0, 0.5f, -1}, 90);
}

Prefab ShotCube() {
    return [](Transform* parent) {
        GameObject* cube = GameObject::Create("ShotCube", parent);
        cube->transform()->localScale = Vec3(kShotCubeScale);
        cube->AddComponent<CubeShooterElement>();
        return cube;
    };
}

Prefab Block(std::vector<MaterialPtr> dissolving) {
    return [dissolving = std::move(dissolving)](Transform* parent) {
        GameObject* block = GameObject::Create("Block", parent);
        block->AddComponent<CubeShooterDestination>()->DissolveColors = dissolving;
        return block;
    };
}

bool CheckTower(const std::shared_ptr<const Model>& tower) {
    if (!tower) return false;
    const std::string fault = models::FaultIn(models::kTower, *tower);
    if (fault.empty()) return true;
    Log::Error(Resources::Locate(models::kTower, ".glb").string(), ": ", fault);
    return false;
}

}  // namespace

void BuildCubeShooterScene(const std::shared_ptr<GameSettings>& settings,
                           const std::shared_ptr<CubeShooterData>& patterns) {
    const std::shared_ptr<const Model> model = Resources::Load<Model>(models::kTower);
    const Model* tower = CheckTower(model) ? model.get() : nullptr;
    AddLight();
    Camera* camera = AddCamera(tower);
    AddClouds();
    if (tower) Instantiate(ModelPrefab(Piece("Base")));

    auto* manager = GameObject::Create("CubeShooterManager")->AddComponent<CubeShooterManager>();
    manager->Data = patterns;
    manager->Camera = camera;
    manager->TargetPosition = GameObject::Create("TargetPosition")->transform();
    manager->StartPosition = AddLaunch(tower, *manager);
    manager->MinTarget = kThrowLow;
    manager->MaxTarget = kThrowHigh;
    manager->PatternDoneFX = AddBurst("PatternDoneFX", manager->TargetPosition, {0, 2, -1.5f}, 160);
    std::vector<MaterialPtr> dissolving;
    AddColors(*manager, dissolving);
    manager->CubeElement = ShotCube();
    manager->CubeDestination = Block(std::move(dissolving));
    if (tower) manager->StoreyFrame = ModelPrefab(Piece("Storey"));
    if (tower) AddCheckpoint();

    AddCubeShooterScreens(Canvas::Create("Canvas")->transform());
    AddRoot(Mode::CUBESHOOTER, settings);
}

}  // namespace game
