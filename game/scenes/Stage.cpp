/*
 * Builds what scenes have in common: the camera with its sun, the backdrops, the sound sources and
 * the root object with its services. The camera's place comes from one helper that feeds both the
 * camera itself and the root, so the two start from the same figure. AddRoot is the step that ties
 * things together: it makes the sound manager and the player type tracker first, then puts the
 * services on the root's object, and only then adds the root and hands it their references.
 */
#include "game/scenes/Stage.h"

#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "game/board/LevelPacksManager.h"
#include "game/root/HapticManager.h"
#include "game/root/PlayerTypeTracker.h"
#include "game/root/SoundManager.h"
#include "game/screens/Leaderboard.h"

namespace game {
namespace {

constexpr float kCameraPitch = 70;
/// For a board eight cells wide.
constexpr float kCameraDistance = 33.5f;
/// Low enough for a large board to tilt without dipping into it.
constexpr float kFloorHeight = -1;

// Backs away from the origin along the view direction, so a camera with the same pitch looks
// straight at the origin. With 70 degrees and 33.5 units that is about 31.5 up (33.5 * sin 70) and
// 11.5 back (33.5 * cos 70). Changing the pitch therefore moves the camera as well as turning it.
Vec3 CameraPositionFor8() {
    return Euler({kCameraPitch, 0, 0}) * Vec3(0, 0, -kCameraDistance);
}

// Music gets a source on a child object, apart from the effects, so that its clip, volume and
// looping can change without touching the effects.
void AddSoundManager() {
    GameObject* object = GameObject::Create("SoundManager");
    auto* effects = object->AddComponent<AudioSource>();
    auto* music = GameObject::Create("Music", object->transform())->AddComponent<AudioSource>();
    auto* sound = object->AddComponent<SoundManager>();
    const auto clip = [](const std::string& name) { return AudioClip::Load("Audio/" + name); };

    sound->audioSource = effects;
    sound->musicSource = music;
    sound->ambientTrack = clip("music_ambient");
    sound->bossTrack = clip("music_boss");
    // The first entry reuses the ambient clip loaded above, the same one the music source starts
    // with, so it is not loaded again.
    sound->backgroundSounds = {sound->ambientTrack, clip("music_zone_lagoon"), clip("music_zone_dusk")};
    sound->swipeSound = clip("swipe");
    sound->winSound = clip("win");
    sound->loseSound = clip("lose");
    sound->starUnlockedSound = clip("star");
    sound->coinUnlockedSound = clip("coin");
    sound->clearedLevelSound = clip("cleared");
    sound->popSound = clip("pop");
    sound->newCubeSound = clip("new_cube");
    sound->completedPatternSound = clip("pattern");

    effects->SetVolume(0.7f);
    music->SetVolume(0.4f);
    music->loop = true;
    music->SetClip(sound->ambientTrack);
}

}  // namespace

Camera* AddCameraAndLight() {
    GameObject* sun = GameObject::Create("Light");
    sun->transform()->localRotation = Euler({66, 130, 0});
    auto* light = sun->AddComponent<Light>();
    light->color = Color::Rgb(0xFFF8EC);
    light->intensity = 0.3f;
    light->ambient = Color::Rgb(0xB6B9CE);

    GameObject* object = GameObject::Create("Main Camera");
    object->tag = "MainCamera";
    object->transform()->localRotation = Euler({kCameraPitch, 0, 0});
    object->transform()->SetPosition(CameraPositionFor8());
    auto* camera = object->AddComponent<Camera>();
    camera->fieldOfView = 28;
    camera->nearClipPlane = 2;
    camera->farClipPlane = 600;
    return camera;
}

MeshRenderer* AddBackgroundPlane(MaterialPtr material, Transform* parent) {
    MeshRenderer* plane = MeshRenderer::Create("BackgroundPlane", parent, MeshShape::Plane,
                                               std::move(material), {0, kFloorHeight, 0}, Vec3(400));
    plane->castShadows = false;
    return plane;
}

// Creates nothing yet: each call of the returned prefab builds a new background with its own
// materials. The lambda captures by value because it runs after this function's arguments are
// gone.
Prefab DriftingBackground(Color top, Color bottom, std::string moteSprite) {
    return [=](Transform* parent) {
        GameObject* background = GameObject::Create("Background", parent);
        AddBackgroundPlane(Material::Gradient(top, bottom), background->transform());
        GameObject* emitter = GameObject::Create("Motes", background->transform());
        emitter->transform()->SetLocalPosition({0, kFloorHeight + 0.25f, 0});
        auto* motes = emitter->AddComponent<ParticleSystem>();
        motes->playOnEnable = true;
        // At 4 a second and lifetimes of 5 to 9 seconds, some 20 to 36 motes are alive at a time.
        // The burst of 22 starts the backdrop within that range instead of empty.
        motes->burstCount = 22;
        motes->emissionRate = 4;
        motes->startExtents = {8, 0, 14};
        motes->coneAngle = 0;
        motes->speed = {0.1f, 0.35f};
        motes->spin = {-0.4f, 0.4f};
        motes->lifetime = {5, 9};
        motes->startSize = {0.25f, 0.6f};
        motes->growSeconds = 1;
        motes->material = Material::Unlit(kWhite.WithAlpha(0.16f), moteSprite);
        return background;
    };
}

MaterialPtr MenuBackground() {
    return Material::Gradient(Color::Rgb(0x6F7BF7), Color::Rgb(0x8FD8F5));
}

R* AddRoot(Mode mode, const std::shared_ptr<GameSettings>& settings) {
    AddSoundManager();
    // Normally the boot scene has made it; a scene that is started directly needs one too.
    PlayerTypeTracker::EnsureExists();

    GameObject* object = GameObject::Create("R");
    object->AddComponent<HapticManager>();
    auto* packs = object->AddComponent<LevelPacksManager>();
    packs->settings = settings;

    auto* root = object->AddComponent<R>();
    root->mode = mode;
    root->settings = settings;
    root->levelPacksManager = packs;
    root->leaderboard = Leaderboard::Shipped();
    // Calculated rather than read from the camera, so it holds whether or not the camera has been
    // made or moved.
    root->cameraPositionFor8 = CameraPositionFor8();
    return root;
}

}  // namespace game
