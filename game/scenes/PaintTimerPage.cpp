/*
 * Builds the unlock-timer page and its look on the bottom tab. One InfiniteRVScreen sits on the
 * page, and the helpers put a teaser, a countdown, a ready panel, a reward panel and two spark
 * bursts on a single card, storing in the screen the objects it works with. Taps run back into
 * that same screen through the bound calls. The three panels share the lower part of the card, and
 * the code here leaves all of them switched on, with only the bursts off.
 */
#include "game/modes/InfiniteRVBottomBar.h"
#include "game/modes/InfiniteRVScreen.h"
#include "game/root/FeatureModels.h"
#include "game/scenes/MapScene.h"
#include "game/scenes/PaintScene.h"
#include "game/scenes/UiKit.h"
#include "game/screens/UiSparks.h"

namespace game {
namespace {

namespace models = game::models;

const Vec2 kCardSize(880, 1320);
const Vec2 kDigitBox(170, 170);
// Centre to centre: with boxes 170 wide this leaves gaps of 25.
constexpr float kDigitSpacing = 195;
const Vec2 kGaugeSize(700, 60);
constexpr Color kGaugeBack = Color::Rgb(0xDCDFF2);

/// A glimpse of the island: a few of its elements in their first colours, around its cottage.
void AddTeaser(RectTransform* card) {
    RectTransform* teaser = AddElement(card, "Teaser", {0, 330}, Vec2(430));
    AddImage(teaser, {"Sprites/circle"}, Color::Rgb(0x9ED8F7));
    AddImage(AddElement(teaser, "Sand", {0, -70}, {380, 200}), {"Sprites/circle"}, Color::Rgb(0xF2DDA4));
    AddImage(AddElement(teaser, "Grass", {0, -55}, {330, 160}), {"Sprites/circle"}, Color::Rgb(0x7CD35A));
    // Each Vec3 packs a place and a size: x and y are the offset in the teaser, z is the side of
    // the square icon.
    const std::pair<const char*, Vec3> looks[] = {{"Lighthouse", {-120, 40, 170}},
                                                  {"Tree", {125, 10, 170}},
                                                  {"Balloon", {110, 140, 130}},
                                                  {"House", {0, -20, 220}}};
    // Later elements lie over earlier ones, so the House, last in the list, stands in front.
    for (const auto& [element, place] : looks)
        AddImage(AddElement(teaser, element, {place.x, place.y}, Vec2(place.z)),
                 {models::ColorIconPath(element, 0)});
}

// Indexes 0 to 3 centre the four boxes on the row: x is -292.5, -97.5, 97.5 and 292.5. `labelKey`
// serves both as the box's object name and as the caption's text key.
Text* AddDigit(RectTransform* row, int index, const std::string& labelKey) {
    RectTransform* box = AddElement(row, labelKey, {kDigitSpacing * (index - 1.5f), 0}, kDigitBox);
    AddRounded(box, 40, theme::kInk);
    Text* digits = Outlined(AddText(AddElement(box, "Digits", {0, 18}, {150, 100}), "00", 84));
    AddCaption(AddElement(box, "Label", {0, -50}, {160, 50}), labelKey, 36, theme::kPale);
    return digits;
}

/// The countdown: the words, the time left, the gauge and the video that takes ten hours off.
void AddCountdown(InfiniteRVScreen& page, RectTransform* card) {
    RectTransform* panel = AddLayer(card, "RVUI");
    page.RVUI = panel->gameObject();
    Text* body = AddCaption(AddElement(panel, "Body", {0, 40}, {760, 110}), "Timer.Body", 52, theme::kInk);
    body->wrap = true;
    RectTransform* row = AddElement(panel, "Time", {0, -120}, {800, 170});
    page.DaysText = AddDigit(row, 0, "Timer.Days");
    page.HoursText = AddDigit(row, 1, "Timer.Hours");
    page.MinText = AddDigit(row, 2, "Timer.Minutes");
    page.SecText = AddDigit(row, 3, "Timer.Seconds");

    RectTransform* gauge = AddElement(panel, "Gauge", {0, -285}, kGaugeSize);
    // Half the height as radius gives round ends. The fill is inset by 8, so its own radius is 60
    // / 2 - 8 = 22; change the gauge's height and that 22 must follow.
    AddRounded(gauge, kGaugeSize.y / 2, kGaugeBack);
    page.Fill = AddImage(AddLayer(gauge, "Fill")->Stretch(Vec2(8)), {"Sprites/rounded", 22}, theme::kGold);
    // A horizontal fill uncovers the bar from the left instead of scaling it, so its rounded left
    // end keeps its shape.
    page.Fill->fillMethod = FillMethod::Horizontal;
    page.Fill->fillOrigin = FillOrigin::Left;
    // Centred 10 beyond the gauge's left end and added after the fill, so it covers that end.
    AddIcon(gauge, "hourglass", {-kGaugeSize.x / 2 - 10, 0}, 120);

    AddVideoButton(AddElement(panel, "VideoButton", {0, -450}, {600, 170}), theme::kPurple, "Timer.Skip",
                   Calls(&page, &InfiniteRVScreen::OnRVClicked));
}

// The element has no size and sits at the teaser's centre, {0, 330}, so the sparks belong to the
// picture and not to the panel below. It is returned switched off; whoever holds it decides when
// it shows.
GameObject* AddBurst(RectTransform* card, std::string name, int sparks) {
    RectTransform* fx = AddElement(card, std::move(name), {0, 330}, {0, 0});
    auto* burst = fx->gameObject()->AddComponent<UiSparks>();
    burst->colors = {theme::kGold, theme::kPurple, kWhite, Color::Rgb(0xFF4F8B)};
    burst->burstCount = sparks;
    burst->speed = {300, 800};
    burst->size = {30, 64};
    fx->gameObject()->SetActive(false);
    return fx->gameObject();
}

}  // namespace

// The screen component comes first because both the countdown's video button and the unlock button
// bind their taps to its pointer.
InfiniteRVScreen* AddPaintTimerPage(RectTransform* page) {
    auto* timer = page->gameObject()->AddComponent<InfiniteRVScreen>();
    RectTransform* card = AtKitScale(AddElement(page, "TimerCard", {0, 60}, kCardSize));
    AddCaption(AddCardWithTitle(card, theme::kPurple), "Timer.Title", 72);
    AddTeaser(card);
    AddCountdown(*timer, card);

    RectTransform* ready = AddLayer(card, "ReadyToUnlock");
    timer->ReadyToUnlock = ready->gameObject();
    AddCaption(AddElement(ready, "Ready", {0, -10}, {760, 120}), "Timer.Ready", 60, theme::kInk)->wrap = true;
    AddRaisedButton(AddElement(ready, "UnlockButton", {0, -260}, {560, 180}), theme::kGreen, "",
                    "Generic.Unlock", Calls(timer, &InfiniteRVScreen::OnUnlockClicked));

    RectTransform* reward = AddLayer(card, "RewardUI");
    timer->RewardUI = reward->gameObject();
    AddCaption(AddElement(reward, "Unlocked", {0, -10}, {760, 120}), "Timer.Unlocked", 56, theme::kInk)
        ->wrap = true;
    AddPaintButton(AddElement(reward, "PaintButton", {0, -300}, Vec2(260)), true);

    // Added last, so the bursts lie over the teaser and the panels.
    timer->RVFX = AddBurst(card, "RVFX", 20);
    timer->UnlockFX = AddBurst(card, "UnlockFX", 44);
    return timer;
}

// Hands the tab's own icon and name to the bar instead of making new ones, so `icon`, `tabName`
// and `iconNameCont` must be set before this call. The notification dot hangs on the icon's
// container and starts hidden.
void AddPaintTimerTab(ButtonTab& tab) {
    auto* bar = tab.gameObject()->AddComponent<InfiniteRVBottomBar>();
    bar->Image = tab.icon;
    bar->Text = tab.tabName;
    bar->RVSprite = {"Sprites/video"};
    bar->PaintSprite = {"Sprites/paint"};
    bar->RVText = "Menu.Secret";
    bar->PaintText = "Menu.Paint";
    RectTransform* dot = AddElement(tab.iconNameCont, "Notification", {60, 70}, Vec2(56));
    AddImage(dot, {"Sprites/circle"}, theme::kRed);
    bar->Notification = dot->gameObject();
    dot->gameObject()->SetActive(false);
}

}  // namespace game
