/*
 * Switches the pictures of one map node to match its level's state. Setup clears every picture
 * through Reset, then one of SetPlayed, SetCurrent or SetLocked turns on what that state needs and
 * records it. Later the node can change in place: FlashToCurrent lights it up after a short delay,
 * and TweenFillPath draws the path onward. Almost every reference is checked before use, so a node
 * may lack parts.
 */
#include "game/screens/ItemMap.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/VisualTweens.h"
#include "game/root/RemoteConfigLoader.h"
#include "game/root/U.h"
#include "game/screens/MapScenery.h"

namespace game {
namespace {

constexpr float kPunch = 0.25f;
constexpr float kPunchSeconds = 0.7f;
constexpr int kPunchVibrato = 5;
constexpr float kPunchElasticity = 0.5f;
constexpr float kLightUpSeconds = 0.25f;
constexpr float kFillSeconds = 0.9f;

void Enable(const Ref<Image>& image, bool enabled) {
    if (image) image->SetEnabled(enabled);
}

}  // namespace

// Besides choosing the mark, each call switches off the one not in use, so the two never show
// together even if the config changes between calls.
GameObject* ItemMap::Star() const {
    const bool plate = RemoteConfigLoader::SagaMapConfig.IsEventEnabled;
    SetActive(plate ? star.get() : (starCartel ? starCartel->gameObject() : nullptr), false);
    return plate ? (starCartel ? starCartel->gameObject() : nullptr) : star.get();
}

// Leaves the path fill, the state and the ID alone; the state setters that follow in Setup write
// the first two.
void ItemMap::Reset() {
    SetActive(Star(), false);
    Enable(lockIcon, false);
    Enable(bossCartel, false);
    for (const Ref<Image>* background :
         {&backgroundPlayed, &backgroundLocked, &backgroundCurrent, &backgroundBossPlayed,
          &backgroundBossLocked, &backgroundBossCurrent})
        Enable(*background, false);
    SetActive(currentMark.get(), false);
}

// Reset has to come first, because the state setters only turn backgrounds on and never turn off
// the one from an earlier setup.
void ItemMap::Setup(int _ID, LevelMapState state, bool _isBoss, bool _hasStar) {
    Reset();
    isBoss = _isBoss;
    hasStar = _hasStar;
    id_ = _ID;
    if (text) text->text = std::to_string(_ID);
    // A boss node shows no star, even on a star level.
    if (hasStar && !isBoss) SetActive(Star(), true);
    if (scenery) scenery->Dress(_ID);
    switch (state) {
        case LevelMapState::Played:
            return SetPlayed();
        case LevelMapState::Current:
            return SetCurrent();
        case LevelMapState::Locked:
            return SetLocked();
    }
}

// Reads isBoss, so Setup must have stored it before any state setter runs.
void ItemMap::ShowBackground(const Ref<Image>& normal, const Ref<Image>& boss) {
    Enable(bossCartel, isBoss);
    Enable(isBoss ? boss : normal, true);
}

void ItemMap::SetPathFill(float fill) {
    if (path) path->fillAmount = fill;
}

void ItemMap::SetPlayed() {
    ShowBackground(backgroundPlayed, backgroundBossPlayed);
    if (text) text->color = kWhite;
    SetPathFill(1);
    Enable(lockIcon, false);
    state_ = LevelMapState::Played;
}

void ItemMap::SetCurrent() {
    ShowBackground(backgroundCurrent, backgroundBossCurrent);
    if (text) text->color = kWhite;
    SetPathFill(0);
    Enable(lockIcon, false);
    SetActive(currentMark.get(), true);
    state_ = LevelMapState::Current;
}

void ItemMap::SetLocked() {
    ShowBackground(backgroundLocked, backgroundBossLocked);
    Enable(lockIcon, true);
    SetPathFill(0);
    state_ = LevelMapState::Locked;
}

// The state stays as it was until the delay ends. The callback then runs after SetCurrent and sees
// the node as current, at 0.25 s, while the punch of 0.7 s is still swinging.
void ItemMap::FlashToCurrent(Action _OnAnimationCompleted) {
    Enable(lockIcon, false);
    if (cartelItem) TweenPunchScale(cartelItem, Vec3(kPunch), kPunchSeconds, kPunchVibrato, kPunchElasticity);
    Tweens::DelayedCall(this, kLightUpSeconds, [this, done = std::move(_OnAnimationCompleted)] {
        SetCurrent();
        if (done) done();
    });
}

void ItemMap::ForceEmptyPath() {
    SetPathFill(0);
}

// Fills from whatever the path shows now; ForceEmptyPath beforehand makes it start from nothing.
void ItemMap::TweenFillPath() {
    if (path) TweenFill(path.get(), 1, kFillSeconds).SetEase(Ease::OutQuad);
}

}  // namespace game
