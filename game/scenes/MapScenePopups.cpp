/*
 * Builds the menu's popups on its canvas and hands each one to the object that will open it: the
 * main menu, the leaderboard, the pack list or the shop. Plain message popups come from one
 * template, while the pack offer and the cube shooter popup are put together by hand. The pages
 * have to exist first, because the leaderboard is used without a check, and the popups of a pack
 * list or shop that is null are skipped. The pack popups come before the shop's, since the shop
 * borrows one of them.
 */
#include "engine/ui/CanvasGroup.h"
#include "game/meta/CurrencyMenuUI.h"
#include "game/meta/IAPShop.h"
#include "game/modes/CubeShooterUnlockPopup.h"
#include "game/scenes/LeaderboardPage.h"
#include "game/scenes/LivesWidgets.h"
#include "game/scenes/MapScene.h"
#include "game/scenes/UiKit.h"
#include "game/screens/LevelPackButtonsMenu.h"
#include "game/screens/UnlockMissionPopup.h"
#include "game/screens/UnlockPackPopup.h"

namespace game {
namespace {

const Vec2 kCardSize(860, 980);
constexpr Color kOpeningCover = Color::Rgb(0x2D2F58);

/// A dimmed screen with the popup `Popup`: a card with a title, unless it has none, a body and a button that
/// closes it.
template <class Popup>
Popup* AddMenuPopup(Transform* canvas, std::string name, const std::string& icon, const std::string& titleKey,
                    const std::string& bodyKey) {
    // `Popup` has to derive from `FullscreenPopup` and offer `background`, `popup` and `text`. The
    // name is not moved away here because the button's name below is built from it, as in
    // `ThankYouPopupOk`.
    RectTransform* screen = AddDimmedScreen(canvas, name);
    auto* popup = screen->gameObject()->AddComponent<Popup>();
    popup->background = screen->gameObject()->GetComponent<Image>();
    RectTransform* card = AddElement(screen, "Card", {0, 60}, kCardSize);
    popup->popup = card;
    // An untitled card gets its white back and its `CanvasGroup` here; a titled one is left to
    // `AddCardWithTitle`.
    if (titleKey.empty()) {
        AddRounded(card, 70, kWhite);
        card->gameObject()->AddComponent<CanvasGroup>();
    } else {
        AddCaption(AddCardWithTitle(card, theme::kPurple), titleKey, 72);
    }
    if (!icon.empty()) AddIcon(card, icon, {0, 190}, 260, theme::kPurple);
    RectTransform* body = AddElement(card, "Body", {0, -110}, {720, 230});
    // With no body key the text starts blank and has to be filled in by whoever shows the popup;
    // otherwise the key supplies the words.
    popup->text =
        bodyKey.empty() ? AddText(body, "", 50, theme::kInk) : AddCaption(body, bodyKey, 50, theme::kInk);
    popup->text->wrap = true;
    // The lambda holds a `Ref` so that a tap after the popup is destroyed does nothing.
    AddRaisedButton(AddElement(card, name + "Ok", {0, -350}, {560, 170}), theme::kGreen, "", "Generic.Ok",
                    [target = Ref<FullscreenPopup>(popup)] {
                        if (target) target->Hide(true);
                    });
    return popup;
}

/// The offer of a level pack for coins, which the pack list opens.
UnlockPackPopup* AddUnlockPackPopup(Transform* canvas) {
    RectTransform* screen = AddDimmedScreen(canvas, "UnlockPackPopup");
    auto* popup = screen->gameObject()->AddComponent<UnlockPackPopup>();
    popup->background = screen->gameObject()->GetComponent<Image>();
    RectTransform* card = AddElement(screen, "Card", {0, 60}, kCardSize);
    popup->popup = card;
    AddCaption(AddCardWithTitle(card, theme::kPurple), "Generic.Unlock", 72);
    AddIcon(card, "padlock", {0, 220}, 220, theme::kPurple);
    popup->text = AddText(AddElement(card, "Body", {0, -40}, {720, 240}), "", 56, theme::kInk);
    popup->text->wrap = true;
    // The message has its own strip: the body ends at -160, this covers -245 to -165 and the
    // button begins at -265. It can therefore appear without moving anything.
    popup->notEnoughCurrencyText = Outlined(AddCaption(AddElement(card, "NotEnough", {0, -205}, {760, 80}),
                                                       "Popup.NotEnoughCoins", 52, theme::kRed));
    popup->notEnoughCurrencyText->gameObject()->SetActive(false);
    popup->okButton = AddElement(card, "UnlockPackOk", {0, -350}, {560, 170});
    AddRaisedButton(popup->okButton, theme::kGreen, "coin", "Generic.Unlock",
                    Calls(popup, &UnlockPackPopup::OnClickOk));
    AddRaisedButton(AddElement(card, "UnlockPackClose", {-30, -30}, {120, 120}, anchor::kTopRight),
                    theme::kRed, "close", "", [target = Ref(popup)] {
                        if (target) target->Hide(true);
                    });
    return popup;
}

/// Shown without an animation, and left only for the tower.
CubeShooterUnlockPopup* AddCubeShooterUnlockPopup(Transform* canvas) {
    RectTransform* screen = AddDimmedScreen(canvas, "CubeShooterUnlockPopup");
    // Awake and active while the menu is built, which hides it in its `Init`.
    screen->gameObject()->SetActive(true);
    auto* popup = screen->gameObject()->AddComponent<CubeShooterUnlockPopup>();
    RectTransform* card = AddElement(screen, "Card", {0, 60}, kCardSize);
    AddCaption(AddCardWithTitle(card, theme::kOrange), "CubeShooter.NewTitle", 72);
    // The faint rays are added before the tower so that they lie behind it.
    AddIcon(card, "rays", {0, 190}, 560, theme::kGold.WithAlpha(0.35f));
    AddIcon(card, "tower", {0, 190}, 280, theme::kOrange);
    RectTransform* body = AddElement(card, "Body", {0, -110}, {720, 230});
    AddCaption(body, "CubeShooter.NewBody", 50, theme::kInk)->wrap = true;
    AddRaisedButton(AddElement(card, "CubeShooterBuild", {0, -350}, {560, 170}), theme::kGreen, "",
                    "CubeShooter.Build", Calls(popup, &CubeShooterUnlockPopup::OnBuildClicked));
    return popup;
}

}  // namespace

UnlockMissionPopup* AddUnlockMissionPopup(Transform* canvas) {
    return AddMenuPopup<UnlockMissionPopup>(canvas, "UnlockMissionPopup", "mission", "Menu.NewMission",
                                            "Menu.NewMissionBody");
}

// Order on the canvas is drawing order, so the opening fade, added last, covers every popup made
// here until it is taken away.
void AddMenuPopups(MainMenu& menu, Transform* canvas) {
    menu.fullscreenPopup = AddMenuPopup<FullscreenPopup>(canvas, "MenuPopup", "", "", "");
    menu.unlockMissionPopup = AddUnlockMissionPopup(canvas);
    menu.moreLivesPopup = AddMoreLivesPopup(canvas);
    menu.leaderboard->enterYourNamePopup = AddEnterYourNamePopup(canvas);
    // Without a pack list nothing could open this offer, so it is not built.
    if (menu.levelPacksMenu) menu.levelPacksMenu->unlockPackPopup = AddUnlockPackPopup(canvas);
    menu.unlockCubeShooter = AddCubeShooterUnlockPopup(canvas);

    // Keep this pair in order: `AddShopPopups` copies `notEnoughCoinsPopup` from the pack list,
    // and swapped round it would copy the pointer before it is set.
    AddPackPopups(menu, canvas);
    AddShopPopups(menu, canvas);

    // It lets taps through: the scene is ready under it, and a player who knows where Play is need not wait.
    menu.overlayFade = AddImage(AddLayer(canvas, "OverlayFade"), {}, kOpeningCover);
}

void AddPackPopups(MainMenu& menu, Transform* canvas) {
    if (!menu.levelPacksMenu) return;
    LevelPackButtonsMenu& list = *menu.levelPacksMenu;
    list.notEnoughCoinsPopup = AddMenuPopup<FullscreenPopup>(
        canvas, "NotEnoughCoinsPopup", "coin", "Menu.NotEnoughCoins", "Menu.NotEnoughCoinsBody");
}

void AddShopPopups(MainMenu& menu, Transform* canvas) {
    if (!menu.iapShop) return;
    menu.iapShop->tyForPurchasePopup =
        AddMenuPopup<FullscreenPopup>(canvas, "ThankYouPopup", "gift", "Menu.Shop", IAPShop::kThankYouKey);
    // Shop and pack list share one popup; with a shop but no pack list, the shop's pointer is left
    // as it was.
    if (menu.levelPacksMenu) menu.iapShop->notEnoughCoinsPopup = menu.levelPacksMenu->notEnoughCoinsPopup;
}

}  // namespace game
