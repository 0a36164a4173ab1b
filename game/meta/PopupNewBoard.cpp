/*
 * Presents a newly won board skin and lets the player put it on at once. Show keeps the index and
 * the callback for the later steps. The equip button and a successful video both end in
 * OnEquipClicked, which sets the skin before Hide runs the callback.
 */
#include "game/meta/PopupNewBoard.h"

#include "engine/tween/TransformTweens.h"
#include "game/meta/SkinVideo.h"
#include "game/root/Localization.h"
#include "game/root/R.h"
#include "game/root/ReloadSceneSettings.h"
#include "game/root/U.h"

namespace game {
namespace {

constexpr char kPlacement[] = "BoardUnlockPopupCS";

}  // namespace

void PopupNewBoard::Show(int index, Action callback) {
    const std::vector<BoardSkinData>& skins = R::get->settings->boardSkins;
    _callback = std::move(callback);
    // With 4 skins, 7 becomes 3 and -1 becomes 0. The inner max keeps the upper bound at 0 for an
    // empty list, since clamp needs a lower bound no greater than the upper.
    _index = std::clamp(index, 0, std::max(static_cast<int>(skins.size()) - 1, 0));
    gameObject()->SetActive(true);
    if (!skins.empty()) {
        if (Image) Image->sprite = {skins[_index].m_SquareIconPreview};
        if (SkinName) SkinName->text = Localization::GetTranslation("BoardSkin." + skins[_index].name);
    }
    Popup->localScale = Vec3(0);
    TweenScale(Popup, 1, 1).SetEase(Ease::OutBack);
    SetActive(EquipButton, true);
    SetActive(RVEquipButton, false);
}

void PopupNewBoard::Hide() {
    gameObject()->SetActive(false);
    if (_callback) _callback();
}

void PopupNewBoard::OnEquipClicked() {
    R::get->SetCurrentBoardSkin(_index);
    ReloadSceneSettings::showBoardMenuFromStart = true;
    Hide();
}

void PopupNewBoard::OnRVEquipClicked() {
    ShowSkinVideo(this, kPlacement, [this](bool success) { RVEquipDone(success); });
}

void PopupNewBoard::RVEquipDone(bool success) {
    if (success) OnEquipClicked();
}

}  // namespace game
