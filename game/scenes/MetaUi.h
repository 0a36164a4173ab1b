#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/OldGenericRewardAnimator.h"
#include "game/meta/SkinMenu.h"
#include "game/screens/UIManager.h"

namespace game {

// The meta economy's pieces that more than one scene lays out.

/// Over everything else on `canvas`: add it last. Rewards fly to `destination` unless told otherwise.
OldGenericRewardAnimator* AddRewardAnimator(Transform* canvas, RectTransform* destination);

/// The skin page, laid out on `page`, which it fills; the caller calls its `Init`.
SkinMenu* AddSkinMenu(RectTransform* page);

/// The new cube-skin and new board-skin popups of a play scene, over its other screens.
void AddSkinPopups(UIManager& ui);

/// The chest keys' manager, which makes the chest room and the key overlay. The first scene to add one
/// keeps it for the run.
void AddChestRoomModule();
/// The chest room, or nothing, with the reason logged, when its settings or its models do not serve.
Prefab ChestRoomPanel();
/// Sparks of gold and white light, the chest room's and its keys'.
ParticleSystem* AddGoldSparkles(Transform* parent, std::string name);

class CubeShooterNewSkinPopup;
/// The cube shooter's new-skin popup, over the rest of `canvas`.
CubeShooterNewSkinPopup* AddCubeShooterSkinPopup(Transform* canvas);

}  // namespace game
