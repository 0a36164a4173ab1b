/*
 * Shows a newly earned cube skin in a popup and handles the player's answer. Opening stores the
 * callback and the clamped index, replaces the preview cube and picks one of two button pairs by
 * the shop's remote settings. OK hides the popup and runs the callback, while equipping leads to
 * the skin menu, directly or after a video.
 */
#include "game/meta/InGameSkinUnlockPopup.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/ModelView.h"
#include "game/board/LevelManager.h"
#include "game/board/SkinColor.h"
#include "game/meta/SkinVideo.h"
#include "game/root/Localization.h"
#include "game/root/R.h"
#include "game/root/RemoteConfigLoader.h"
#include "game/root/U.h"
#include "game/screens/UIManager.h"

namespace game {
namespace {

constexpr char kPlacement[] = "SkinUnlockPopup";
constexpr float kGrowSeconds = 1;

// The present scale is the one grown to, so it must be read before it is set to zero.
Tween GrowFromNothing(Transform* target) {
    const Vec3 end = target->localScale;
    target->localScale = Vec3(0);
    return TweenScale(target, end, kGrowSeconds).SetEase(Ease::OutBack);
}

}  // namespace

void InGameSkinUnlockPopup::OpenSkinUnlockedPopUp(int index, Action onClosed) {
    const R& root = *R::get;
    _callback = std::move(onClosed);
    // With five skins, index 7 becomes 4 and -1 becomes 0.
    _index = std::clamp(index, 0, std::max(static_cast<int>(root.settings->skins.size()) - 1, 0));
    SetActive(PopupParent, true);

    for (Transform* old : SkinGrp->children()) Destroy(old->gameObject());
    const CubeSkin& skin = root.settings->skins[_index];
    GameObject* copy = Instantiate(skin.AsPrefab(), SkinGrp);
    // Without a level manager or a zone colour the copy keeps the prefab's own material.
    const LevelManager* manager = root.levelManager;
    if (manager && !manager->listZoneColors.empty() && !manager->listZoneColors[0].listMats.empty())
        PaintSkin(*copy->GetComponent<MeshRenderer>(), manager->listZoneColors[0].listMats[0]);
    ModelView::SetLayer(*copy);
    GrowFromNothing(copy->transform());
    if (SkinName) SkinName->text = Localization::GetTranslation("Skin." + skin.name);

    SetActive(Popup, true);
    // Reset first, because GrowFromNothing takes the present scale as its goal: a popup reopened
    // while still growing would otherwise stay small.
    Popup->localScale = Vec3(1);
    GrowFromNothing(Popup);

    const ShopRemoteConfig& shop = RemoteConfigLoader::ShopRemoteConfig;
    // Either setting puts the video in the way, but only RVToUnlock changes the wording to "Keep".
    const bool needsVideo = shop.RVEverytime || shop.RVToUnlock;
    SetActive(EquipButton, !needsVideo);
    SetActive(OkButton, !needsVideo);
    SetActive(RVEquipButton, needsVideo);
    SetActive(NoThanksButton, needsVideo);
    if (EquipText) EquipText->text = Localization::GetTranslation(shop.RVToUnlock ? "Keep" : "Equip");
}

void InGameSkinUnlockPopup::HideSkinUnlockedPopup() {
    SetActive(PopupParent, false);
}

void InGameSkinUnlockPopup::OnOkClicked() {
    if (R::get->ui) {
        R::get->ui->HideSkinUnlockedPopup();
    } else {
        HideSkinUnlockedPopup();
    }
    // The callback is taken out before it runs, so a second click cannot repeat it, and a callback
    // that opens the popup again can store a new one.
    if (Action callback = std::exchange(_callback, nullptr)) callback();
}

void InGameSkinUnlockPopup::OnEquipClicked() {
    if (R::get->ui) R::get->ui->GoToSkinMenu();
}

void InGameSkinUnlockPopup::OnRVEquipClicked() {
    ShowSkinVideo(this, kPlacement, [this](bool success) { RVEquipDone(success); });
}

void InGameSkinUnlockPopup::RVEquipDone(bool success) {
    // Without a completed video the popup stays as it is, and the player can try again or decline.
    if (success) OnEquipClicked();
}

}  // namespace game
