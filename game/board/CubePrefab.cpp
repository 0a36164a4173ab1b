/*
 * Builds a cube's objects in code. The root carries the sound, the collider and the `Cube` with
 * its state, and a slightly smaller "Base" below it holds the effects and later the skin. The
 * effects and the ice start switched off, and `Cube` shows them when needed.
 */
#include "game/board/CubePrefab.h"

#include "engine/physics/Collider.h"
#include "engine/ui/Widgets.h"
#include "game/board/Decals.h"

namespace game {
namespace {

/// A little under a cell, so that neighbours read as separate cubes.
constexpr float kBodySize = 0.9f;

// The object is switched off before the particles are added, so nothing plays while the caller is
// still setting them up.
ParticleSystem* AddHiddenEffect(std::string name, Transform* parent) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    object->SetActive(false);
    return object->AddComponent<ParticleSystem>();
}

// Has no material here, since `Cube::Pop` hands it the skin's just before playing.
ParticleSystem* AddPop(Transform* parent) {
    ParticleSystem* pop = AddHiddenEffect("Fx", parent);
    pop->burstCount = 14;
    pop->coneAngle = 75;
    pop->speed = {2, 5.5f};
    pop->lifetime = {0.35f, 0.65f};
    pop->startSize = {0.2f, 0.42f};
    pop->startExtents = Vec3(0.3f);
    pop->startColors = {kWhite, Color::Rgb(0xDDDDDD), {1.25f, 1.25f, 1.25f, 1}};
    return pop;
}

ParticleSystem* AddIceBurst(Transform* parent) {
    ParticleSystem* shards = AddHiddenEffect("RemoveIceFx", parent);
    // `Cube` only switches this object on and never calls `Play`, so without this no shards would
    // appear.
    shards->playOnEnable = true;
    shards->burstCount = 18;
    shards->speed = {1.5f, 4};
    shards->lifetime = {0.3f, 0.6f};
    shards->startSize = {0.18f, 0.4f};
    shards->startExtents = Vec3(0.4f);
    shards->startColors = {kWhite, Color::Rgb(0xA5E4FF)};
    shards->material = Material::Unlit(kWhite, "Sprites/sparkle");
    return shards;
}

// The shell is larger than the skin inside: within the base it measures 1.06 * 0.9, about 0.95 of
// a cell, against 0.8 * 0.9 = 0.72 for the frozen skin.
Transform* AddIce(Transform* parent) {
    Transform* ice = GameObject::Create("Ice", parent)->transform();
    MeshRenderer::Create("Shell", ice, MeshShape::BevelledCube, Material::Lit(Color::Rgb(0xB5E9FF, 0.27f), 1),
                         Vec3(0), Vec3(1.06f));
    AddDecal(ice, "Frost", "Sprites/frost", 0.54f, 1);
    ice->gameObject()->SetActive(false);
    return ice;
}

// The body and the gift hang below the sparkles, so switching that one object shows or hides the
// whole look. It emits steadily, not in a burst, until it is stopped.
ParticleSystem* AddBonusLook(Transform* parent) {
    ParticleSystem* sparkles = AddHiddenEffect("BonusCube", parent);
    sparkles->emissionRate = 10;
    sparkles->lifetime = {0.5f, 0.9f};
    sparkles->startSize = {0.2f, 0.4f};
    sparkles->startExtents = Vec3(0.5f);
    sparkles->material = Material::Unlit(Color::Rgb(0xFFE27A), "Sprites/sparkle");
    MeshRenderer::Create("Body", sparkles->transform(), MeshShape::BevelledCube, Material::Lit(kWhite, 1));
    AddDecal(sparkles->transform(), "Gift", "Sprites/gift", 0.52f, 0.8f);
    return sparkles;
}

GameObject* BuildBoosterPicture(Transform* parent) {
    return AddImage(AddElement(parent, "Booster", {0, 0}, {130, 130}), {"Sprites/gift"})->gameObject();
}

}  // namespace

Cube* InstantiateCube(const CubeState& state, Transform* parent) {
    const auto build = [&](Transform* under) {
        GameObject* object = GameObject::Create("Cube", under);
        // The board's y runs along the world's z; the height is the same for every cube.
        object->transform()->SetLocalPosition({state.x, Cube::kRestHeight, state.y});
        object->AddComponent<AudioSource>()->SetVolume(0.5f);
        object->AddComponent<BoxCollider>()->size = Vec3(kBodySize);

        Transform* base = GameObject::Create("Base", object->transform())->transform();
        // Lowers the smaller body by 0.05, so that its underside stays where a full-size cube's
        // would be: 0.6 - 0.05 - 0.45 = 0.1, the same as 0.6 - 0.5.
        base->SetLocalPosition({0, (kBodySize - 1) / 2, 0});
        base->localScale = Vec3(kBodySize);

        // Added after the audio source, which `Cube::Awake` looks up on this object.
        auto* cube = object->AddComponent<Cube>(state);
        cube->cubeBaseTransform = base;
        cube->fx = AddPop(base);
        cube->ice = AddIce(base);
        cube->removeIceFx = AddIceBurst(base)->gameObject();
        cube->bonusCube = AddBonusLook(base);
        cube->bonusCubePermanentBoosterPrefab = BuildBoosterPicture;
        cube->scaleIce = 0.8f;
        cube->spawnSound = AudioClip::Load("Audio/land");
        cube->popSound = AudioClip::Load("Audio/pop");
        return object;
    };
    return Instantiate(build, parent)->GetComponent<Cube>();
}

}  // namespace game
