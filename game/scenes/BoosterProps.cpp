/*
 * Builds the booster manager and hands it what it shows and plays: a reticle, two models, two
 * effects and four sounds. The reticle and the holders for the thrown and dropped props are made
 * at once, under the manager. The models are loaded at once too but built through prefabs, and the
 * effects are passed as builder functions, so neither is in the scene until it is called for.
 */
#include "game/scenes/BoosterProps.h"

#include "engine/assets/ModelAsset.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/root/FeatureModels.h"

namespace game {
namespace {

/// The reticle's picture reaches its edges; drawn at this much of its scale, its ring marks the blast's
/// reach, which is two thirds of the reticle's scale.
constexpr float kReticleRing = 4.0f / 3;
// Names the trigger that starts the burning; the clip's own name is then used to start it again.
constexpr char kFuseClip[] = "Fuse";

/// The prop's model, or none when it does not serve, with the reason logged: the booster then works
/// without it.
std::shared_ptr<const Model> LoadProp(const char* path) {
    std::shared_ptr<const Model> model = Resources::Load<Model>(path);
    if (!model) return nullptr;
    // A model that loads can still be refused here, and then counts the same as one that did not
    // load.
    if (const std::string fault = models::FaultIn(path, *model); !fault.empty()) {
        Log::Error(Resources::Locate(path, ".glb").string(), ": ", fault);
        return nullptr;
    }
    return model;
}

Prefab BombPrefab() {
    const std::shared_ptr<const Model> model = LoadProp(models::kBomb);
    if (!model) return {};
    // The prefab holds a share of the model, which therefore lives as long as the prefab does and
    // serves each bomb built from it.
    return [model](Transform* parent) {
        GameObject* bomb = model->Build(parent);
        // The fuse burns for as long as the bomb flies.
        if (auto* animator = bomb->GetComponent<Animator>()) {
            // The clip that ended is triggered again by its name, which makes a loop of it. This
            // needs the trigger and the clip to have the same name. The listener is added before
            // the first trigger, so that no end is missed.
            animator->onClipEnded.Add(animator,
                                      [animator](const std::string& clip) { animator->SetTrigger(clip); });
            animator->SetTrigger(kFuseClip);
        }
        return bomb;
    };
}

Prefab PaintPrefab() {
    const std::shared_ptr<const Model> model = LoadProp(models::kPaintDrop);
    if (!model) return {};
    return [model](Transform* parent) { return model->Build(parent); };
}

// Makes a child burst with a lifetime and a starting spread common to the effects here. The caller
// changes what differs through the returned pointer, as the smoke does with its longer lifetime.
ParticleSystem* AddBurst(Transform* parent, std::string name, int count, ParticleSystem::Range speed,
                         ParticleSystem::Range size, std::vector<Color> colors) {
    auto* burst = GameObject::Create(std::move(name), parent)->AddComponent<ParticleSystem>();
    burst->burstCount = count;
    burst->speed = speed;
    burst->startSize = size;
    burst->startColors = std::move(colors);
    burst->lifetime = {0.35f, 0.8f};
    burst->startExtents = Vec3(0.4f);
    return burst;
}

GameObject* BuildBombBlast(Transform* parent) {
    GameObject* blast = GameObject::Create("BombFX", parent);
    // Upwards: the effect shows from above.
    blast->transform()->localRotation = Euler({-90, 0, 0});
    auto* fire = blast->AddComponent<ParticleSystem>();
    // Set on the fire and again on the smoke, as each is a particle system of its own; together
    // they make up the blast.
    fire->playOnEnable = true;
    fire->burstCount = 60;
    fire->coneAngle = 80;
    fire->speed = {4, 11};
    fire->lifetime = {0.3f, 0.7f};
    fire->startSize = {0.4f, 1};
    fire->startExtents = Vec3(0.6f);
    fire->gravity = {0, -6, 0};
    fire->startColors = {Color::Rgb(0xFFCB2E), Color::Rgb(0xFF8A2B), Color::Rgb(0xFF5C3A), kWhite};
    fire->material = Material::Unlit(kWhite, "Sprites/sparkle");
    ParticleSystem* smoke = AddBurst(blast->transform(), "Smoke", 24, {1, 3}, {0.9f, 1.8f},
                                     {Color::Rgb(0x565C94, 0.7f), Color::Rgb(0x2D2F58, 0.6f)});
    smoke->playOnEnable = true;
    smoke->lifetime = {0.6f, 1.2f};
    smoke->endSize = 1.6f;
    smoke->growSeconds = 0.15f;
    return blast;
}

GameObject* BuildPaintSplash(Transform* parent) {
    GameObject* splash = GameObject::Create("ColorFX", parent);
    // Turned upwards like the bomb's blast, and the bursts below turn with it as its children.
    splash->transform()->localRotation = Euler({-90, 0, 0});
    // Coloured when it lands: the paint's colour, and child 1 the board's material of it.
    auto* drops = splash->AddComponent<ParticleSystem>();
    drops->burstCount = 40;
    drops->coneAngle = 70;
    drops->speed = {3, 8};
    drops->lifetime = {0.4f, 0.8f};
    drops->startSize = {0.25f, 0.55f};
    drops->startExtents = Vec3(0.5f);
    drops->gravity = {0, -14, 0};
    const ParticleSystem::Range quick{2, 5}, wide{5, 9};
    // The order of these children matters, since one of them is known by its number when the
    // splash is coloured. A new burst belongs after them, or the board's material would go to
    // another child.
    AddBurst(splash->transform(), "Droplets", 30, wide, {0.12f, 0.25f}, {kWhite})->gravity = {0, -16, 0};
    AddBurst(splash->transform(), "Blobs", 14, quick, {0.3f, 0.6f}, {kWhite})->gravity = {0, -10, 0};
    ParticleSystem* mist = AddBurst(splash->transform(), "Mist", 8, {0.5f, 1.5f}, {0.5f, 1}, {kWhite});
    // White with no alpha, so that the mist thins out without darkening.
    mist->endColor = kWhite.WithAlpha(0);
    mist->endSize = 1.8f;
    ParticleSystem* ring = AddBurst(splash->transform(), "Ring", 24, wide, {0.3f, 0.45f}, {kWhite});
    ring->coneAngle = 90;
    ring->material = Material::Unlit(kWhite, "Sprites/sparkle");
    return splash;
}

SpriteRenderer* AddReticle(Transform* parent) {
    GameObject* holder = GameObject::Create("ReticleHolder", parent);
    // A quarter turn lays the upright sprite flat over the board.
    holder->transform()->localRotation = Euler({90, 0, 0});
    // The factor is on the holder, so a scale set on the reticle is multiplied by it and not lost.
    // With a picture one unit wide, a reticle scale of 3 draws it 4 wide, its edge 2 from the
    // centre: two thirds of 3.
    holder->transform()->localScale = Vec3(kReticleRing);
    GameObject* ring = GameObject::Create("Reticle", holder->transform());
    // Starts hidden, and the centre with it, as that is made a child of this object.
    ring->SetActive(false);
    auto* reticle = ring->AddComponent<SpriteRenderer>();
    reticle->sprite = {"Sprites/reticle"};
    reticle->color = kWhite.WithAlpha(0.9f);
    return reticle;
}

SpriteRenderer* AddReticleCenter(Transform* reticle) {
    GameObject* center = GameObject::Create("ReticleCenter", reticle);
    // Just above the ring, towards the camera.
    center->transform()->SetLocalPosition({0, 0, -0.01f});
    // Relative to the reticle, so the dot grows and shrinks along with the ring.
    center->transform()->localScale = Vec3(0.14f);
    auto* renderer = center->AddComponent<SpriteRenderer>();
    renderer->sprite = {"Sprites/reticle_center"};
    return renderer;
}

}  // namespace

PowerupManager* AddPowerupManager() {
    GameObject* object = GameObject::Create("PowerupManager");
    auto* manager = object->AddComponent<PowerupManager>();
    manager->reticle = AddReticle(object->transform());
    // Needs the reticle made already, since the centre hangs from its transform.
    manager->reticleCenter = AddReticleCenter(manager->reticle->transform());

    // Thrown from below the board, where the slots are; the paint falls from over the camera's shoulder.
    GameObject* thrown = GameObject::Create("ThrowHolder", object->transform());
    thrown->transform()->SetPosition({0, 1, -9});
    manager->throwHolder = thrown->transform();
    GameObject* dropped = GameObject::Create("DropHolder", object->transform());
    dropped->transform()->SetPosition({0, 9, 0});
    manager->dropHolder = dropped->transform();

    // Either prefab is empty when its model does not serve, so it has to be tested before it is
    // called. The effects and sounds are set regardless.
    manager->bombPrefab = BombPrefab();
    manager->colorPrefab = PaintPrefab();
    manager->bombFX = BuildBombBlast;
    manager->colorFX = BuildPaintSplash;
    manager->throwSound = AudioClip::Load("Audio/bomb_throw");
    manager->blastSound = AudioClip::Load("Audio/bomb_blast");
    manager->dropSound = AudioClip::Load("Audio/paint_drop");
    manager->splashSound = AudioClip::Load("Audio/paint_splash");
    manager->dicoPowerupDescs = {
        {PowerupType::Bomb, "Bomb"}, {PowerupType::Color, "Color"}, {PowerupType::MovesUp, "MovesUp"}};
    return manager;
}

}  // namespace game
