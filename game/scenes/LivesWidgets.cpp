/*
 * Builds what the player sees of lives: the counter, the popup that offers one more for a video,
 * the popup that reports the gain, and a play button with a video button in the same place. The
 * builders put a component on an object they create and fill its fields with the parts it works
 * on. Videos go through an `RWButton`, whose event calls back into the component. `AddLives` makes
 * the play scene's counter with `AddLivesCounter`.
 */
#include "game/scenes/LivesWidgets.h"

#include "game/scenes/Hud.h"
#include "game/scenes/UiKit.h"

namespace game {
namespace {

const Vec2 kCounterSize(300, 104);
// The heart is slightly larger than the frame: 106 wide at -102, it spans -155 to -49 and passes
// the left edge by 5.
const Vec2 kHeartPlace(-102, 2);
constexpr float kHeartSize = 106;
/// Where the play scene shows the count: across from the star counter.
const Vec2 kHudPlace(180, -226);

RectTransform* AddHeart(Transform* frame, LivesMenuUI& widget) {
    RectTransform* heart = AddElement(frame, "Heart", kHeartPlace, Vec2(kHeartSize));
    widget.heartImage = AddImage(heart, {"Sprites/heart"});
    // The two halves are children of the whole heart, so its object has to stay active while they
    // show; `heartImage` can be disabled to hide the whole one alone.
    RectTransform* broken = AddLayer(heart, "HeartBreak");
    AddImage(AddLayer(broken, "Left"), {"Sprites/heart_left"});
    AddImage(AddLayer(broken, "Right"), {"Sprites/heart_right"});
    broken->gameObject()->SetActive(false);
    widget.heartBreak = broken;
    return heart;
}

NewLifePopup* AddLifeGainedPopup(Transform* parent) {
    RectTransform* screen = AddDimmedScreen(parent, "NewLifePopup");
    auto* popup = screen->gameObject()->AddComponent<NewLifePopup>();
    popup->background = screen->gameObject()->GetComponent<Image>();
    popup->popup = AddElement(screen, "Card", {0, 60}, {760, 560});
    AddRounded(popup->popup, 70, kWhite);
    AddIcon(popup->popup, "heart", {-40, 80}, 260);
    AddText(AddElement(popup->popup, "Plus", {170, 120}, {170, 130}), "+1", 110, theme::kRed);
    popup->text = AddCaption(AddElement(popup->popup, "Caption", {0, -160}, {660, 130}), "Lives.Gained", 64,
                             theme::kInk);
    return popup;
}

}  // namespace

LivesMenuUI* AddLivesCounter(Transform* parent, Vec2 place, Vec2 at, Action onPlus) {
    RectTransform* holder = AddElement(parent, "Lives", place, kCounterSize, at);
    auto* widget = holder->gameObject()->AddComponent<LivesMenuUI>();
    // A layer between the holder and the picture, so the counter can be scaled or hidden while the
    // component's own object stays active.
    RectTransform* frame = AddLayer(holder, "Visual");
    widget->visual = frame;
    AddRounded(frame, kCounterSize.y / 2, kWhite);
    AddHeart(frame, *widget);
    widget->livesText = AddText(AddElement(frame, "Amount", {38, 0}, {170, 90}), "", 58, theme::kInk);
    // Without an action there is no plus, and `plusButton` is left unset; the play scene's counter
    // is made this way.
    if (onPlus) {
        RectTransform* plus =
            AddElement(frame, "PlusButton", {kCounterSize.x / 2, -kCounterSize.y / 2 + 8}, Vec2(78));
        AddImage(plus, {"Sprites/circle"}, theme::kGreen);
        AddIcon(plus, "plus", {0, 0}, 48);
        AddButton(plus, nullptr, std::move(onPlus));
        widget->plusButton = plus;
    }
    return widget;
}

void AddLives(UIManager& ui) {
    ui.menuLives = AddLivesCounter(ui.transform(), kHudPlace, anchor::kTopLeft, nullptr);
    // Out of sight until a loss or a restart shows what it cost.
    ui.menuLives->visual->localScale = Vec3(0);
    ui.menuLives->visual->gameObject()->SetActive(false);
}

NewLifeRWPopup* AddMoreLivesPopup(Transform* parent) {
    RectTransform* screen = AddDimmedScreen(parent, "MoreLivesPopup");
    auto* popup = screen->gameObject()->AddComponent<NewLifeRWPopup>();
    popup->background = screen->gameObject()->GetComponent<Image>();
    popup->popup = AddElement(screen, "Card", {0, 60}, {860, 1060});
    AddCaption(AddCardWithTitle(popup->popup, theme::kRed), "Lives.MoreTitle", 72);
    AddIcon(popup->popup, "heart", {0, 250}, 280);
    AddText(AddElement(popup->popup, "Plus", {225, 320}, {170, 130}), "+1", 110, theme::kRed);
    AddCaption(AddElement(popup->popup, "Body", {0, 10}, {720, 150}), "Lives.MoreBody", 50, theme::kInk)
        ->wrap = true;
    popup->countdownText =
        AddText(AddElement(popup->popup, "Countdown", {0, -120}, {720, 80}), "", 50, theme::kSoftInk);

    RectTransform* video = AddElement(popup->popup, "MoreLivesVideo", {0, -270}, {660, 170});
    auto* watch = video->gameObject()->AddComponent<RWButton>();
    watch->adName = "RV_MoreLives";
    watch->button =
        AddVideoButton(video, theme::kGreen, "Lives.OneMore", Calls(watch, &RWButton::ClickRWBUtton));
    // The order matters: the life is gained first, so the check for full lives comes after it. If
    // that check raises `ifAllLivesFullEvent`, this popup closes; the handler itself leaves it
    // open.
    watch->OnRWWatchedToThEnd.Add(popup, [popup] {
        popup->GainOneLife();
        popup->lifeGainedPopup->Show("", false);
        popup->CheckIfLivesFull();
    });

    RectTransform* decline = AddElement(popup->popup, "MoreLivesNo", {0, -410}, {560, 100});
    AddCaption(decline, "Generic.NoThanks", 54, theme::kSoftInk);
    AddButton(decline, popup, [popup] { popup->Hide(true); });
    popup->ifAllLivesFullEvent.Add(popup, [popup] { popup->Hide(true); });

    // Shares this popup's parent rather than being its child, so it stays up when this one hides,
    // and being added later it lies in front.
    popup->lifeGainedPopup = AddLifeGainedPopup(parent);
    return popup;
}

LifeCountdownButton* AddLifeCountdownButton(Transform* parent, Vec2 place, Vec2 size, Action play) {
    RectTransform* entry = AddElement(parent, "PlayEntry", place, size);
    auto* countdown = entry->gameObject()->AddComponent<LifeCountdownButton>();
    RectTransform* playButton = AddElement(entry, "PlayButton", {0, 0}, size);
    AddRaisedButton(playButton, theme::kGreen, "play", "Generic.Play", std::move(play));
    countdown->playButton = playButton;

    // Same place and size as the play button, so one of the two has to be inactive; the play
    // button is the one shown first.
    RectTransform* video = AddElement(entry, "PlayVideo", {0, 0}, size);
    auto* watch = video->gameObject()->AddComponent<RWButton>();
    watch->adName = "RV_LifeCountdown";
    // The button's own caption stays empty, as two lines go in its place: the word from -5 up to
    // 65 and the time from -62 up to -6.
    watch->button = AddVideoButton(video, theme::kOrange, "", Calls(watch, &RWButton::ClickRWBUtton));
    RectTransform* caption = AddCaptionArea(video);
    AddCaption(AddElement(caption, "Play", {0, 30}, {caption->sizeDelta.x, 70}), "Generic.Play", 58);
    countdown->chronoText =
        AddText(AddElement(caption, "Chrono", {0, -34}, {caption->sizeDelta.x, 56}), "", 44, theme::kPale);
    watch->OnRWWatchedToThEnd.Add(countdown, [countdown] { countdown->OnRWWatched(); });
    video->gameObject()->SetActive(false);
    countdown->rwButton = watch;
    return countdown;
}

}  // namespace game
