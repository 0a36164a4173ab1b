/*
 * Builds the HUD's popups and hands each one to a field of `UIManager`. `AddPopups` is the way in.
 * Most popups start from `AddPopup`, which puts the component on the dimmed screen and the card in
 * its `popup` field; the builders then add a picture, a main button and, where the player may
 * refuse, a decline button. Taps go to the popup's own methods, except that a booster offer pays
 * out through an `RWButton`. The network popup is put together by hand, because its component must
 * sit outside the screen it hides.
 */
#include "engine/tween/TransformTweens.h"
#include "game/root/RWButton.h"
#include "game/scenes/Hud.h"
#include "game/scenes/UiKit.h"

namespace game {
namespace {

const Vec2 kCardSize(860, 980);
// Places are offsets from the card's centre, with y upwards. On a card 980 high the parts stack
// without touching: a picture 320 high spans 50 to 370, the body -205 to 25 and the main button
// -425 to -255, above the card's lower edge at -490.
const Vec2 kIconPlace(0, 210);

/// A dimmed screen with the component `Popup`, and its card with a title and an explanation.
template <class Popup>
Popup* AddPopup(UIManager& ui, std::string name, Color color, const std::string& titleKey,
                const std::string& bodyKey) {
    RectTransform* screen = AddDimmedScreen(ui.transform(), std::move(name));
    auto* popup = screen->gameObject()->AddComponent<Popup>();
    popup->popup = AddElement(screen, "Card", {0, 60}, kCardSize);
    AddCaption(AddCardWithTitle(popup->popup, color), titleKey, 72);
    AddCaption(AddElement(popup->popup, "Body", {0, -90}, {720, 230}), bodyKey, 50, theme::kInk)->wrap = true;
    return popup;
}

RectTransform* AddMainButtonArea(Transform* card, std::string name) {
    return AddElement(card, std::move(name), {0, -340}, {660, 170});
}

// Stands below the card, 610 under its centre where the card ends at 490, so the caption is pale
// to be read against the dimmed screen.
Button* AddDecline(Transform* card, std::string name, Action onClick) {
    RectTransform* element = AddElement(card, std::move(name), {0, -610}, {560, 120});
    AddCaption(element, "Generic.NoThanks", 54, theme::kPale);
    return AddButton(element, nullptr, std::move(onClick));
}

void AddMoreMovesPopup(UIManager& ui) {
    auto* popup = AddPopup<PopupMoreMoves>(ui, "PopupMoreMoves", theme::kOrange, "Generic.NoMoreMoves",
                                           "Popup.MoreMoves");
    ui.popupMoreMoves = popup;

    // The picture shows the moves that are left and those on offer, and takes the offer when tapped.
    RectTransform* header = AddElement(popup->popup, "MoreMovesHeader", kIconPlace, {620, 260});
    AddRounded(header, 60, theme::kPale);
    AddButton(header, popup, Calls(popup, &PopupMoreMoves::ClickButtonVideoHeader));
    AddIcon(header, "moves", {-215, 0}, 110, theme::kSoftInk);
    ui.movesText = AddText(AddElement(header, "Moves", {-90, 0}, {130, 170}), "", 120, theme::kSoftInk);
    AddText(AddElement(header, "Offer", {135, 0}, {290, 210}), Concat("+", PopupMoreMoves::kMovesForVideo),
            150, theme::kOrange);

    popup->buttonVideo = AddVideoButton(AddMainButtonArea(popup->popup, "MoreMovesVideo"), theme::kGreen,
                                        "Popup.KeepPlaying", Calls(popup, &PopupMoreMoves::ClickButtonVideo));
    popup->buttonNo = AddDecline(popup->popup, "MoreMovesNo", Calls(popup, &PopupMoreMoves::ClickButtonNo));
}

void AddSaveMePopup(UIManager& ui) {
    auto* popup = AddPopup<SaveMePopup>(ui, "SaveMePopup", theme::kRed, "Generic.GameOver.Countdown",
                                        "Popup.SaveMeBody");
    ui.saveMeCountdownPopup = popup;
    // `AddDimmedScreen` leaves an `Image` on the object that carries the component: the dimming
    // behind the card, kept apart from the card itself.
    popup->background = popup->gameObject()->GetComponent<Image>();
    popup->icon = AddIcon(popup->popup, "countdown", kIconPlace, 320)->transform();
    popup->buttonVideo = AddVideoButton(AddMainButtonArea(popup->popup, "SaveMeVideo"), theme::kGreen,
                                        "Popup.SaveMe", Calls(popup, &SaveMePopup::ClickSaveMeButton));
    popup->buttonNo = AddDecline(popup->popup, "SaveMeNo", Calls(popup, &SaveMePopup::ClickIgnoreButton));
}

BasicPopup* AddTutorial(UIManager& ui, const std::string& name, const std::string& icon,
                        const std::string& titleKey, const std::string& bodyKey) {
    auto* popup = AddPopup<BasicPopup>(ui, name, theme::kBlue, titleKey, bodyKey);
    popup->background = popup->gameObject()->GetComponent<Image>();
    AddIcon(popup->popup, icon, kIconPlace, 320);
    AddRaisedButton(AddMainButtonArea(popup->popup, name + "Ok"), theme::kGreen, "", "Generic.Ok",
                    Calls(popup, &BasicPopup::Hide));
    return popup;
}

/// Three boosters of one kind for a video; the popup shows the one it offers.
RWBoostersPopup* AddBoosterOffer(UIManager& ui, const std::string& name, const std::string& titleKey) {
    auto* popup = AddPopup<RWBoostersPopup>(ui, name, theme::kPurple, titleKey, "Popup.BoosterOffer");
    popup->background = popup->gameObject()->GetComponent<Image>();
    RectTransform* offer = AddElement(popup->popup, "Offer", kIconPlace, {620, 300});
    AddRounded(offer, 60, theme::kPale);
    const auto picture = [&](const char* sprite) {
        return AddIcon(offer, sprite, {-90, 0}, 260)->gameObject();
    };
    // The three pictures lie at the same place and are all left active here, so the popup has to
    // turn off the two it does not offer.
    popup->bombIcon = picture("booster_bomb");
    popup->colorIcon = picture("booster_rainbow");
    popup->movesUpIcon = picture("booster_moves");
    popup->amountText = AddText(AddElement(offer, "Amount", {160, 0}, {240, 200}), "", 130, theme::kPurple);

    auto* reward = popup->gameObject()->AddComponent<RWButton>();
    // `name` ends up in the ad's name, as in RV_StartLevelPowerUp, so renaming the popup renames
    // the ad too.
    reward->adName = "RV_" + name;
    reward->button = AddVideoButton(AddMainButtonArea(popup->popup, name + "Video"), theme::kGreen,
                                    "Popup.GetBoosters", Calls(reward, &RWButton::ClickRWBUtton));
    // The payout hangs on this event and not on the tap, which merely calls `ClickRWBUtton`.
    // `GetBooster` comes before `Hide`, while the popup is still up.
    reward->OnRWWatchedToThEnd.Add(popup, [popup] {
        popup->GetBooster();
        popup->Hide(true);
    });
    // `Ref` lets the handler notice that the popup is gone by the time of the tap, and do nothing.
    AddDecline(popup->popup, name + "No", [target = Ref(popup)] {
        if (target) target->Hide(true);
    });
    return popup;
}

/// The popup's object stays active to keep checking the network; only its dimmed screen shows and hides.
void AddNoNetworkPopup(UIManager& ui) {
    RectTransform* holder = AddLayer(ui.transform(), "AirplaneFightPopup");
    auto* popup = holder->gameObject()->AddComponent<AirplaneFightPopup>();
    ui.airplaneFightPopup = popup;
    RectTransform* screen = AddDimmedScreen(holder, "NoNetwork");
    // Here `popup` is the whole dimmed screen, not the card as in the other popups, so hiding it
    // takes the dimming along and leaves the holder active.
    popup->popup = screen;
    RectTransform* card = AddElement(screen, "Card", {0, 60}, kCardSize);
    AddCaption(AddCardWithTitle(card, theme::kBlue), "Popup.NoNetwork", 72);
    RectTransform* badge = AddElement(card, "Badge", kIconPlace, Vec2(280));
    AddImage(badge, {"Sprites/circle"}, theme::kBlue);
    AddIcon(badge, "no_network", {0, 0}, 190);
    AddCaption(AddElement(card, "Body", {0, -90}, {720, 230}), "Popup.NoNetworkBody", 50, theme::kInk)->wrap =
        true;

    RectTransform* retry = AddMainButtonArea(card, "NoNetworkRetry");
    // Busy for the second before the next check, so that the player sees the tap taken.
    AddRaisedButton(retry, theme::kGreen, "", "", [target = Ref(popup)] {
        if (!target) return;
        target->buttonText->gameObject()->SetActive(false);
        Image* spinner = target->loadingVisual;
        spinner->gameObject()->SetActive(true);
        // The spinner starts with its `Image` disabled, so activating the object would not be
        // enough to show it.
        spinner->SetEnabled(true);
        // One turn takes 0.8 seconds, and the linear ease keeps the speed even where two loops
        // meet. It has no end of its own; the id lets it be found and stopped.
        TweenLocalSpin(spinner->transform(), {0, 0, -360}, 0.8f)
            .SetEase(Ease::Linear)
            .SetLoops(Tween::kForever)
            .SetId(AirplaneFightPopup::kLoadingTweenId);
        target->CheckSoon();
    });
    // Created after the handler that uses it, which works because the handler reads the field at
    // the time of the tap. The button's own caption is empty, so this text can be switched off
    // alone.
    popup->buttonText =
        AddCaption(AddElement(retry, "Caption", {0, 7}, retry->sizeDelta - 50.0f), "Generic.Retry", 62);
    popup->loadingVisual = AddIcon(retry, "spinner", {0, 7}, 100);
    popup->loadingVisual->SetEnabled(false);
}

}  // namespace

void AddPopups(UIManager& ui) {
    ui.tutoBoosterPopup = AddTutorial(ui, "TutoBooster", "gift", "Tuto.BoosterTitle", "Tuto.Booster");
    ui.tutoCountdownPopup =
        AddTutorial(ui, "TutoCountdown", "countdown", "Tuto.CountdownTitle", "Tuto.Countdown");
    ui.tutoIceCubePopup = AddTutorial(ui, "TutoIce", "ice", "Tuto.IceTitle", "Tuto.Ice");
    AddMoreMovesPopup(ui);
    AddSaveMePopup(ui);
    ui.startLevelPowerupPopup = AddBoosterOffer(ui, "StartLevelPowerUp", "Popup.BoosterOfferTitle");
    ui.helpLevelPowerupPopup = AddBoosterOffer(ui, "ALittleHelpPowerUp", "Popup.LittleHelpTitle");
    // Comes last, so it lies in front of the popups above, which share its parent.
    AddNoNetworkPopup(ui);
}

}  // namespace game
