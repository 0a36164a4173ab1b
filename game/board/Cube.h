#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "game/Prelude.h"
#include "game/rules/CubeState.h"

namespace game {

class Level;
class TileGrid;

/// One piece of the live board: how it is dressed and what it does when its slide ends.
class Cube : public Component, public CubeState {
public:
    /// Of a resting cube's centre above its cell.
    static constexpr float kRestHeight = 0.6f;

    // Authored with the cube's prefab.
    Ref<Transform> cubeBaseTransform;
    Ref<ParticleSystem> fx;
    Ref<Transform> ice;
    Ref<GameObject> removeIceFx;
    /// The look of the bonus cube, on the object of these particles.
    Ref<ParticleSystem> bonusCube;
    /// The picture that a bonus cube sends to its booster slot.
    Prefab bonusCubePermanentBoosterPrefab;
    /// Of the skin inside the ice.
    float scaleIce = 1;
    AudioClipPtr spawnSound, popSound;

    // These two come with the skin.
    Ref<MeshRenderer> meshRenderer;
    Ref<TextMesh> countdownVisual;

    Ref<Level> level;
    /// Collected or exploded; it then stays on as an invisible object.
    bool dead = false;

    explicit Cube(const CubeState& state) : CubeState(state) {}

    void SetSkin(int index);
    void SetStar();
    void InitBonusCube();
    void InitIce();
    void InitCountdown();
    /// The end of its drop onto a new board.
    void OnPlaced();
    void PlaySpawnSound() { PlaySound(spawnSound); }
    /// Revives a pooled cube of the swipe mode.
    void ReInit();

    /// The end of its slide: it is collected, cracks its ice against a wall, or just stops.
    void OnEndMove(Direction direction);
    void SetCountdown(int value);
    void RemoveCountdown();
    /// The cube counts as thawed at once; only its look waits for `delay`.
    Sequence RemoveIce(float delay);
    /// Does not count as collected, and leaves it to the caller to take it off the board's list.
    void Explode(bool fromBomb = false, Vec3 bombPosition = Vec3(0));
    void PermanentBoostersAnimBonusCube();
    void KillBonusCube();

protected:
    void Awake() override;

private:
    TileGrid* tile() const;
    /// What keeps the cube from arriving properly, or null.
    const char* ArrivalFault() const;
    void Collect(Direction direction);
    void Pop(Vec3 effectAngles);
    void PlaySound(const AudioClipPtr& clip);

    Ref<AudioSource> audioSource;
};

}  // namespace game
