/*
 * Gives one skin its look and answers its buttons. Each look asks HandleSelectButtonAppearance for
 * the button and sets the mark and the star bar around it; Deselect and ShowChosen add a short
 * pop. The unlock and video buttons go through ShowSkinVideo first and then reach OnClick, a hook
 * that is empty here and meant for subclasses. The items share a static event and
 * R::CanSelectSkinWithoutRV, through which one video changes the buttons of the others.
 */
#include "game/meta/SkinItem.h"

#include "engine/core/CloneMap.h"
#include "engine/store/Prefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "game/meta/SkinVideo.h"
#include "game/root/R.h"
#include "game/root/RemoteConfigLoader.h"
#include "game/root/U.h"
#include "game/rules/SkinUnlocks.h"

namespace game {
namespace {

using Shop = ShopRemoteConfig;

constexpr char kUnlockPlacement[] = "SkinUnlockMenu";
constexpr char kEverytimePlacement[] = "SkinRVEverytime";
constexpr float kPopSeconds = 0.35f;

}  // namespace

void SkinItem::Awake() {
    // Bound here rather than in the scene, so that the copies of the template item answer for themselves.
    const auto bind = [this](GameObject* button, Action onClick) {
        if (auto* control = button ? button->GetComponent<Button>() : nullptr)
            control->onClick.Add(this, std::move(onClick));
    };
    bind(buttonSelect, [this] { OnClick(); });
    bind(buttonUnlock, [this] { OnUnlockClicked(); });
    bind(buttonSelectWithRV, [this] { OnRVEverytimeClicked(); });
    // An item without a video button does not subscribe; its id stays 0 and OnDestroy has nothing
    // to remove.
    if (buttonSelectWithRV)
        rvEverytimeSubscription_ = OnRVEverytimeTaken.Add(this, [this] { RVEverytimeTaken(); });
}

void SkinItem::OnDestroy() {
    // The event is static and outlives the item, so the item takes its handler out when it goes.
    if (rvEverytimeSubscription_) OnRVEverytimeTaken.Remove(rvEverytimeSubscription_);
}

// Points a copy at its own children instead of those of the template; otherwise a change to one
// item would show on another. A new field that refers to a child has to be relinked here too. The
// menu is left alone, as the items share that page.
void SkinItem::OnCloned(const CloneMap& clones) {
    for (Ref<GameObject>* object :
         {&buttonSelect, &buttonUnlock, &buttonSelectWithRV, &iconSelected, &starBar, &lockedSkinsHolder})
        clones.Relink(*object);
    clones.Relink(rectTranform);
    clones.Relink(background);
    clones.Relink(starfill);
    clones.Relink(textStar);
    clones.Relink(textName);
}

void SkinItem::Init(int _ID) {
    ID = _ID;
    // The colour the background has at this moment becomes the unselected one, so Init must run
    // before a chosen look tints it.
    if (background) colorBase = background->color;
}

void SkinItem::Lock() {
    const R& root = *R::get;
    const int step = root.settings->unlockSkinEveryXStars;
    HandleSelectButtonAppearance(false);
    SetActive(iconSelected, false);
    SetActive(starBar, true);
    SetActive(lockedSkinsHolder, true);
    // The number and the bar below are worked out from the same bank, step and ID, so the two
    // agree.
    if (textStar) textStar->text = std::to_string(StarsStillNeeded(root.m_Bank, step, ID));
    if (starfill) starfill->fillAmount = StarProgress(root.m_Bank, step, ID);
}

void SkinItem::SelectInstant() {
    HandleSelectButtonAppearance(false);
    SetActive(iconSelected, true);
    SetActive(starBar, false);
    if (background) background->color = colorSelected;
}

void SkinItem::DeselectInstant() {
    HandleSelectButtonAppearance(true);
    SetActive(iconSelected, false);
    SetActive(starBar, false);
    if (background) background->color = colorBase;
}

void SkinItem::Deselect() {
    DeselectInstant();
    // Only the plain select button pops. If the skin offers an unlock or a video instead, that
    // button appears without animation.
    if (buttonSelect && buttonSelect->activeSelf()) {
        Transform* button = buttonSelect->transform();
        button->localScale = Vec3(0.4f);
        TweenScale(button, 1, kPopSeconds).SetEase(Ease::OutBack);
    }
}

void SkinItem::ShowChosen() {
    HandleSelectButtonAppearance(false);
    SetActive(iconSelected, true);
    SetActive(starBar, false);
    if (iconSelected) {
        iconSelected->transform()->localScale = Vec3(0.9f);
        TweenScale(iconSelected->transform(), 1, kPopSeconds).SetEase(Ease::OutBack);
    }
    if (background) background->color = colorSelected;
}

void SkinItem::HandleSelectButtonAppearance(bool enable) {
    // All three go off first, so at most one is on afterwards whatever showed before. The locked
    // and chosen looks pass false and stop there, with no button.
    SetActive(buttonSelect, false);
    SetActive(buttonUnlock, false);
    SetActive(buttonSelectWithRV, false);
    if (!enable) return;
    const Shop& shop = RemoteConfigLoader::ShopRemoteConfig;
    // The choice rests on two shop switches, the flag that RVEverytimeDone sets, and whether this
    // skin is stored as unlocked.
    switch (CubeSkinChoice(shop.RVEverytime, R::CanSelectSkinWithoutRV, shop.RVToUnlock,
                           R::get->IsSkinUnlocked(ID))) {
        case SkinChoice::SelectWithVideo:
            return SetActive(buttonSelectWithRV, true);
        case SkinChoice::Unlock:
            return SetActive(buttonUnlock, true);
        case SkinChoice::Select:
            return SetActive(buttonSelect, true);
    }
}

void SkinItem::OnUnlockClicked() {
    ShowSkinVideo(this, kUnlockPlacement, [this](bool success) { UnlockClickedDone(success); });
}

void SkinItem::UnlockClickedDone(bool success) {
    if (!success) return;
    // The skin that the video paid for is worn from the moment it is stored.
    Prefs::Together([this] {
        R::get->UnlockSkin(ID);
        OnClick();
    });
}

void SkinItem::OnRVEverytimeClicked() {
    ShowSkinVideo(this, kEverytimePlacement, [this](bool success) { RVEverytimeDone(success); });
}

void SkinItem::RVEverytimeDone(bool /*success*/) {
    // Set before OnClick, so that a button worked out during the selection already counts the
    // video as taken.
    R::CanSelectSkinWithoutRV = true;
    OnClick();
    // Every item hears it before the handlers go: each switches to a plain select.
    OnRVEverytimeTaken.Invoke();
    OnRVEverytimeTaken.Clear();
}

void SkinItem::RVEverytimeTaken() {
    // An item that is locked or chosen shows no video button and keeps its look; the others swap
    // it for the plain one.
    if (!buttonSelectWithRV || !buttonSelectWithRV->activeSelf()) return;
    buttonSelectWithRV->SetActive(false);
    SetActive(buttonSelect, true);
}

}  // namespace game
