#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"
#include "game/rules/LevelMapRules.h"

namespace game {

class MapScenery;

/// One node of the level map: a level played, the one to play next, or one still locked, each with its
/// look for a boss level, and a star mark on star levels.
class ItemMap : public Component {
public:
    Ref<Image> backgroundPlayed, backgroundLocked, backgroundCurrent;
    Ref<Image> backgroundBossPlayed, backgroundBossLocked, backgroundBossCurrent;
    Ref<Image> bossCartel, lockIcon, starCartel;
    /// Fills from this node towards the next.
    Ref<Image> path;
    /// Punched when the node lights up.
    Ref<Transform> cartelItem;
    Ref<GameObject> star;
    Ref<Text> text;
    Ref<RectTransform> rectTransform;
    /// Shown only while the node is the current one; may be unset.
    Ref<GameObject> currentMark;
    /// Dresses the ground around the node for its level's zone; may be unset.
    Ref<MapScenery> scenery;
    bool isBoss = false;
    bool hasStar = false;

    int ID() const { return id_; }
    LevelMapState CurrentState() const { return state_; }

    void Init() {}
    void Setup(int _ID, LevelMapState state, bool _isBoss, bool _hasStar);
    void Reset();
    void SetPlayed();
    void SetCurrent();
    void SetLocked();
    /// Lights the node up as the current one; `_OnAnimationCompleted` may be empty.
    void FlashToCurrent(Action _OnAnimationCompleted);
    void ForceEmptyPath();
    void TweenFillPath();
    /// The star mark in use: a plate while the map events are on, whose markers would hide a plain star.
    GameObject* Star() const;

private:
    void ShowBackground(const Ref<Image>& normal, const Ref<Image>& boss);
    void SetPathFill(float fill);

    int id_ = 0;
    LevelMapState state_ = LevelMapState::Locked;
};

}  // namespace game
