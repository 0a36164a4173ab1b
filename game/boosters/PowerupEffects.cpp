/*
 * Carries out a fired bomb or colour change, each as a coroutine that spends the booster, moves a
 * prop to the aimed point and then acts on the cubes within its radius. Props and particles are
 * decoration: without their prefabs the waits and the changes to the board still happen. Aiming
 * took the controls away, so both paths give them back at the end, unless a bomb empties the board
 * and wins.
 */
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "game/board/Controller.h"
#include "game/board/LevelManager.h"
#include "game/board/SkinColor.h"
#include "game/boosters/PowerupManager.h"
#include "game/root/HapticManager.h"
#include "game/root/R.h"
#include "game/root/SoundManager.h"
#include "game/root/U.h"

namespace game {
namespace {

/// The bomb's arc rises this high over the board.
constexpr float kBombArcHeight = 7.5f;
// Degrees to either side, for the tilt that the prop starts with.
constexpr int kBombTilt = 60;
constexpr float kBombSpin[] = {10, 90};
constexpr float kDropSeconds = 0.75f;
constexpr float kDropGrowSeconds = 0.2f;
constexpr int kDropTilt = 40;
constexpr float kDropSpin[] = {10, 60};
/// Long enough for the effects' particles to have gone.
constexpr float kEffectSeconds = 3;

/// Tweens one axis of a world position, leaving the others to their own tweens.
Tween TweenWorldAxis(Transform* transform, int axis, float end, float duration) {
    // Position is read afresh at every step and one axis replaced, so tweens on the other axes can
    // run at the same time without undoing each other.
    return Tweens::To<float>(
        transform, [transform, axis] { return transform->position()[axis]; },
        [transform, axis](float value) {
            Vec3 position = transform->position();
            position[axis] = value;
            transform->SetPosition(position);
        },
        end, duration);
}

Vec3 RandomTilt(int degrees) {
    return {static_cast<float>(Random::Range(-degrees, degrees)), 0,
            static_cast<float>(Random::Range(-degrees, degrees))};
}

/// An effect at `at`, which takes itself away once it has played.
GameObject* SpawnEffect(const Prefab& prefab, Vec3 at) {
    GameObject* effect = prefab ? Instantiate(prefab) : nullptr;
    if (!effect) return nullptr;
    effect->transform()->SetPosition(at);
    // The effect destroys itself, so callers may use the returned pointer at once but must not
    // hold it beyond this delay.
    Tweens::DelayedCall(effect, kEffectSeconds, [effect] { Destroy(effect); });
    return effect;
}

void PlaySound(const AudioClipPtr& clip) {
    if (SoundManager::get && clip) SoundManager::get->PlayExternalSound(clip);
}

MaterialPtr BoardMaterial(int cubeType) {
    const std::vector<MaterialPtr>& materials = R::get->levelManager->level->levelMats;
    // A type outside the level's materials yields null, which callers take as leaving the look
    // unchanged.
    return cubeType >= 0 && cubeType < std::ssize(materials) ? materials[cubeType] : nullptr;
}

/// The cubes of the live board whose middles are nearer to `at` than `radius`.
std::vector<Cube*> CubesWithin(Vec3 at, float radius) {
    // The hits go into a list of their own, so that the caller can erase cubes from the board's
    // list while walking through them.
    std::vector<Cube*> hit;
    for (Cube* cube : R::get->levelManager->level->listCubes) {
        if (glm::distance(cube->transform()->position(), at) < radius) hit.push_back(cube);
    }
    return hit;
}

}  // namespace

// The steps common to both boosters at the moment of release; returns the point where the effect
// will land.
Vec3 PowerupManager::LetGo(const AudioClipPtr& sound) {
    Tweens::Kill(kReticleTweenId);
    HapticManager::Play(HapticForce::Light);
    UseCurrentPowerup();
    // Aiming raised the point above the ground to draw the reticle over the cubes. The blast
    // measures full 3D distances, so the height is brought back to that of resting cubes.
    hitPosition.y = Cube::kRestHeight;
    PlaySound(sound);
    return hitPosition;
}

Sequence PowerupManager::BombThrow() {
    const Vec3 target = LetGo(throwSound);

    // Without a holder the bomb starts on its target, so the distance given to the flight time is
    // 0.
    const Vec3 start = throwHolder ? throwHolder->position() : target;
    const float seconds = BombFlightSeconds(bombSpeed, glm::distance(start, target));
    Ref<GameObject> bomb = bombPrefab ? Instantiate(bombPrefab) : nullptr;
    if (bomb) {
        Transform* flying = bomb->transform();
        flying->SetPosition(start);
        flying->localRotation = Euler(RandomTilt(kBombTilt));
        TweenWorldAxis(flying, 0, target.x, seconds).SetEase(Ease::Linear);
        TweenWorldAxis(flying, 2, target.z, seconds).SetEase(Ease::OutQuad);
        // Half the time up and, by the yoyo's second loop, half back down: a flight of 1 second
        // peaks at 0.5. The easing runs backwards too, so the bomb slows towards the top and
        // speeds up as it falls.
        TweenWorldAxis(flying, 1, kBombArcHeight, seconds / 2)
            .SetEase(Ease::OutQuad)
            .SetLoops(2, LoopType::Yoyo);
        const auto spin = [] { return Random::Range(kBombSpin[0], kBombSpin[1]); };
        TweenWorldSpin(flying, {spin(), 90, spin()}, seconds).SetEase(Ease::OutQuad);
    }
    // Waits out the flight whether or not there is a bomb to see, so the blast keeps its timing.
    co_await Wait(seconds);
    if (bomb) Destroy(bomb.get());
    BombExplosion(target);
}

void PowerupManager::BombExplosion(Vec3 at) {
    HapticManager::Play(HapticForce::Heavy);
    PlaySound(blastSound);
    SpawnEffect(bombFX, at);
    Level& board = *R::get->levelManager->level;
    for (Cube* cube : CubesWithin(at, static_cast<float>(radiusBomb))) {
        // Taken off the board's list before it explodes, so that the test for a win below counts
        // only the cubes left standing.
        std::erase(board.listCubes, cube);
        cube->Explode(true, at);
    }
    // The win takes the board from here, and gives no control back.
    board.listCubes.empty() ? R::get->Win() : R::get->controls->Restart();
}

// The booster comes as a copy, because LetGo spends the slot at once while its colour is still
// needed when the drop lands, after the caller has returned.
Sequence PowerupManager::ColorDrop(Powerup used) {
    const Vec3 target = LetGo(dropSound);

    Ref<GameObject> drop = colorPrefab ? Instantiate(colorPrefab) : nullptr;
    if (drop) {
        Transform* falling = drop->transform();
        const MaterialPtr paint = BoardMaterial(used.paramNumber);
        const std::vector<Transform*>& parts = falling->children();
        // The paint goes on the prop's first child; a prop without children, or a child without a
        // renderer, falls in its authored look.
        MeshRenderer* blob =
            parts.empty() ? nullptr : parts.front()->gameObject()->GetComponent<MeshRenderer>();
        if (blob && paint) PaintSkin(*blob, paint);
        // The drop starts straight above its target, so only the height needs a tween; without a
        // holder it starts at the target's own height.
        falling->SetPosition({target.x, dropHolder ? dropHolder->position().y : target.y, target.z});
        falling->localRotation = Euler(RandomTilt(kDropTilt));
        // Grows from nothing during the first 0.2 of the 0.75 seconds, so it does not pop into
        // view at full size.
        falling->localScale = Vec3(0);
        TweenScale(falling, 1, kDropGrowSeconds).SetEase(Ease::OutBack);
        TweenWorldAxis(falling, 1, target.y, kDropSeconds).SetEase(Ease::InQuad);
        const auto spin = [] { return Random::Range(kDropSpin[0], kDropSpin[1]); };
        TweenWorldSpin(falling, {spin(), 0, spin()}, kDropSeconds).SetEase(Ease::InQuad);
    }
    co_await Wait(kDropSeconds);
    if (drop) Destroy(drop.get());
    ColorExplosion(used, target);
}

void PowerupManager::ColorExplosion(const Powerup& used, Vec3 at) {
    HapticManager::Play(HapticForce::Heavy);
    PlaySound(splashSound);
    const Color color = U::HexToColor(used.paramString);
    const MaterialPtr paint = BoardMaterial(used.paramNumber);
    if (GameObject* splash = SpawnEffect(colorFX, at)) {
        // The splash waits for its colours: the main burst and children 0, 2 and 3 in the paint's own,
        // child 1 in the board's material of it.
        const std::vector<Transform*>& parts = splash->transform()->children();
        // Child -1 stands for the effect's root. An index past the last child gives null, so a
        // splash with fewer parts plays those it has.
        const auto particles = [&](int child) -> ParticleSystem* {
            if (child < 0) return splash->GetComponent<ParticleSystem>();
            return child < std::ssize(parts) ? parts[child]->gameObject()->GetComponent<ParticleSystem>()
                                             : nullptr;
        };
        for (const int child : {-1, 0, 1, 2, 3}) {
            ParticleSystem* system = particles(child);
            if (!system) continue;
            // Set before Play, so that the first particles already wear the paint.
            if (child != 1) system->startColors = {color};
            if (child == 1 && paint) system->material = paint;
            system->Play();
        }
    }
    // Repainted cubes are not collected here: a later move has to bring them to a goal of their colour.
    for (Cube* cube : CubesWithin(at, static_cast<float>(radiusColor))) {
        // The type changes even when there is no material to show it, since it is the type that
        // tells which colour the cube counts as.
        cube->type = static_cast<CubeType>(used.paramNumber);
        if (paint && cube->meshRenderer) PaintSkin(*cube->meshRenderer, paint);
    }
    R::get->controls->Restart();
}

}  // namespace game
