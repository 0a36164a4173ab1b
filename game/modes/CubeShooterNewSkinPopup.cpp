/*
 * Runs a popup that hides itself on waking and reopens when the scene's manager raises its
 * new-skin event with an index. Opening settles the index, builds a painted copy of that skin and
 * picks the buttons from the shop configuration. Both ways to equip, direct or through a video,
 * end in OnEquipClicked, which stores the choice and tells the manager. The shared state is
 * _index, which Show sets and the later steps read.
 */
#include "game/modes/CubeShooterNewSkinPopup.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/ModelView.h"
#include "game/board/SkinColor.h"
#include "game/meta/SkinVideo.h"
#include "game/modes/CubeShooterManager.h"
#include "game/root/Localization.h"
#include "game/root/R.h"
#include "game/root/ReloadSceneSettings.h"
#include "game/root/RemoteConfigLoader.h"
#include "game/root/U.h"

namespace game {
namespace {
constexpr char kPlacement[] = "SkinUnlockPopupCS";
constexpr float kGrowSeconds = 1;
}  // namespace

void CubeShooterNewSkinPopup::Awake() {
    // Here rather than at the start, which a hidden popup would never reach.
    if (CubeShooterManager* manager = CubeShooterManager::Instance())
        manager->OnNewSkinUnlocked.Add(this, [this](int index) { Show(index); });
    gameObject()->SetActive(false);
}

void CubeShooterNewSkinPopup::Show(int index) {
    const std::vector<CubeSkin>& skins = R::get->settings->skins;
    // With 5 skins, index 7 becomes 4 and -1 becomes 0.
    _index = std::clamp(index, 0, std::max(static_cast<int>(skins.size()) - 1, 0));
    gameObject()->SetActive(true);
    ShowPreview();
    if (SkinName) SkinName->text = Localization::GetTranslation("Skin." + skins[_index].name);
    Popup->localScale = Vec3(0);
    TweenScale(Popup, 1, kGrowSeconds).SetEase(Ease::OutBack);

    const ShopRemoteConfig& shop = RemoteConfigLoader::ShopRemoteConfig;
    // Either flag puts equipping behind a video, but only RVToUnlock changes the label to the
    // unlock text.
    const bool free = !shop.RVEverytime && !shop.RVToUnlock;
    SetActive(EquipButton, free);
    SetActive(OkButton, free);
    SetActive(RVEquipButton, !free);
    SetActive(NoThanksButton, !free);
    if (EquipText)
        EquipText->text = Localization::GetTranslation(shop.RVToUnlock ? "Generic.Unlock" : "Equip");
}

void CubeShooterNewSkinPopup::ShowPreview() {
    if (!SkinGrp) return;
    // The popup can open more than once in a visit; without this the earlier preview would stay
    // beside the new one.
    for (Transform* old : SkinGrp->children()) Destroy(old->gameObject());
    GameObject* copy = Instantiate(R::get->settings->skins[_index].AsPrefab(), SkinGrp);
    const CubeShooterManager* manager = CubeShooterManager::Instance();
    if (manager && !manager->DefaultColors.empty()) {
        // Index 0 is valid as a fallback because DefaultColors was found non-empty just above.
        const int color = manager->PossibleColorIndexes.empty() ? 0 : manager->PossibleColorIndexes.front();
        PaintSkin(*copy->GetComponent<MeshRenderer>(), manager->DefaultColors[color]);
    }
    ModelView::SetLayer(*copy);
}

void CubeShooterNewSkinPopup::Hide() {
    gameObject()->SetActive(false);
}

void CubeShooterNewSkinPopup::OnEquipClicked() {
    R& root = *R::get;
    root.SetCurrentSkin(_index);
    if (RemoteConfigLoader::ShopRemoteConfig.RVToUnlock) root.UnlockSkin(_index);
    Hide();
    ReloadSceneSettings::showSkinMenuFromStart = true;
    R::CanSelectSkinWithoutRV = true;
    // Told after the root has the new skin, because blocks are then asked to put on the current
    // one.
    if (CubeShooterManager* manager = CubeShooterManager::Instance()) manager->OnSkinChanged();
}

void CubeShooterNewSkinPopup::OnRVEquipClicked() {
    ShowSkinVideo(this, kPlacement, [this](bool success) { RVEquipDone(success); });
}

void CubeShooterNewSkinPopup::RVEquipDone(bool success) {
    // A failed video changes nothing and leaves the popup open, so the player can try again or
    // decline.
    if (success) OnEquipClicked();
}

}  // namespace game
