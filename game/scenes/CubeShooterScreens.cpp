/*
 * Lays out the cube shooter's UI on one canvas and connects each component to its texts, buttons
 * and roots. AddCubeShooterScreens is the way in, and the order in which it adds the parts is
 * their order of drawing: the end panel covers the praise and the hint, while the height, the
 * close button, the counters and the refill stay above it. Both ways to leave go through a single
 * CubeShooterCloseButton on the canvas. The pill that counts the cubes is also the refill's
 * destination, so it is made before the refill.
 */
#include "engine/ui/Canvas.h"
#include "game/meta/BalanceCounters.h"
#include "game/modes/CubeShooterBankCounter.h"
#include "game/modes/CubeShooterCloseButton.h"
#include "game/modes/CubeShooterEnding.h"
#include "game/modes/CubeShooterHeightHandler.h"
#include "game/modes/CubeShooterRVButton.h"
#include "game/modes/CubeShooterWording.h"
#include "game/modes/WaitForInputToHide.h"
#include "game/root/UIScaleWave.h"
#include "game/scenes/CubeShooterScene.h"
#include "game/scenes/MetaUi.h"
#include "game/scenes/UiKit.h"

namespace game {
namespace {

const Vec2 kPill(300, 110);
// With the rise of 60, the card's lower edge lies 490 - 60 = 430 below the middle of the screen.
// On a screen 1920 high that is 530 above the bottom.
const Vec2 kCardSize(860, 980);
// Centred 420 above the bottom, the refill's top edge is at 420 + 85 = 505, which leaves 25 to the
// end panel at 530. A taller button or card, or a change to either rise, has to keep that gap.
const Vec2 kRefillSize(330, 170);
/// From the middle of the screen to the end panel's: its bottom stands at least 530 above the screen's.
constexpr float kCardRise = 60;
/// From the bottom of the screen to the middle of the refill, which stays clear of the panel above it.
constexpr float kRefillRise = 420;

/// From the height shown to the share of towers it beats. A storey of the filling variant takes many more
/// cubes, so its towers are lower.
const Curve kPercentCurve{
    {{0, 0}, {50, 8}, {100, 17}, {200, 33}, {400, 55}, {600, 68}, {1000, 84}, {1500, 93}, {2500, 99}}};
// A height of 100 beats 40 percent here and 17 on the plain curve. The last key of both is 99, so
// neither is set to claim a win over everyone.
const Curve kPercentCurveFilling{
    {{0, 0}, {50, 21}, {100, 40}, {150, 55}, {250, 73}, {400, 87}, {600, 95}, {1000, 99}}};
// Localisation keys, not the words themselves; CubeShooterWording gets the whole list.
const std::vector<std::string> kPraise = {"Feedback.Nice", "Feedback.Great", "Feedback.Awesome",
                                          "Feedback.Amazing", "Feedback.Perfect"};

RectTransform* AddPill(Transform* canvas, std::string name, Vec2 offset, Vec2 at, const std::string& icon) {
    RectTransform* pill = AddElement(canvas, std::move(name), offset, kPill, at);
    // A radius of half the height, 55, makes the ends of the pill full half circles.
    AddRounded(pill, kPill.y / 2, theme::kGlass);
    AddIcon(pill, icon, {-100, 0}, 90);
    return pill;
}

// Counter can be a component with a `Text` that takes the text made here. The number's box runs
// from -55 to 135 and the pill's icon ends at -55, so the two meet without overlapping.
template <class Counter>
void Count(RectTransform* pill) {
    pill->gameObject()->AddComponent<Counter>()->Text =
        Outlined(AddText(AddElement(pill, "Amount", {40, 0}, {190, 90}), "", 64));
}

Action Leave(CubeShooterCloseButton* close) {
    return Calls(close, &CubeShooterCloseButton::OnClicked);
}

void AddEnding(Transform* canvas, CubeShooterCloseButton* close) {
    RectTransform* layer = AddLayer(canvas, "Ending");
    auto* ending = layer->gameObject()->AddComponent<CubeShooterEnding>();
    // The component sits on the outer layer and is given this inner one as its Root, so hiding the
    // Root leaves the component itself active. The hint and the refill are split the same way.
    RectTransform* root = AddLayer(layer, "EndingRoot");
    AddBlocker(root, theme::kBackdrop);
    ending->Root = root->gameObject();
    ending->PercentCurve = kPercentCurve;
    ending->PercentCurveFilling = kPercentCurveFilling;

    RectTransform* card = AddElement(root, "Card", {0, kCardRise}, kCardSize);
    AddCaption(AddCardWithTitle(card, theme::kBlue), "CubeShooter.OutOfCubes", 72);
    AddCaption(AddElement(card, "TowerHeight", {0, 230}, {760, 90}), "CubeShooter.TowerHeight", 56,
               theme::kSoftInk);
    ending->Text = AddText(AddElement(card, "Height", {0, 100}, {760, 180}), "", 160, theme::kPurple);
    AddCaption(AddElement(card, "HigherThan", {0, -40}, {760, 80}), "CubeShooter.HigherThan", 52,
               theme::kSoftInk);
    ending->PercentText =
        Outlined(AddText(AddElement(card, "Percent", {0, -150}, {500, 150}), "", 130, theme::kGold));
    AddCaption(AddElement(card, "OfPlayers", {0, -255}, {760, 80}), "CubeShooter.OfPlayers", 52,
               theme::kSoftInk);
    AddRaisedButton(AddElement(card, "EndingHome", {0, -390}, {560, 160}), theme::kGreen, "home",
                    "Generic.Home", Leave(close));
}

void AddHint(Transform* canvas) {
    RectTransform* holder = AddElement(canvas, "Hint", {0, 190}, {900, 260}, anchor::kBottom);
    RectTransform* root = AddLayer(holder, "HintRoot");
    holder->gameObject()->AddComponent<WaitForInputToHide>()->Root = root->gameObject();
    auto* wave = AddIcon(root, "hand", {0, 60}, 150)->gameObject()->AddComponent<UIScaleWave>();
    wave->_speed = 5;
    wave->_amount = 0.08f;
    Outlined(AddCaption(AddElement(root, "HintText", {0, -70}, {900, 90}), "CubeShooter.Hint", 62));
}

void AddRefill(Transform* canvas, RectTransform* destination) {
    // Centred under the end panel, clear of its corner, and above the hint's hand.
    RectTransform* holder = AddElement(canvas, "Refill", {0, kRefillRise}, kRefillSize, anchor::kBottom);
    auto* refill = holder->gameObject()->AddComponent<CubeShooterRVButton>();
    // Sized, not stretched: the video button lays its icon and caption out by its own size.
    RectTransform* root = AddElement(holder, "RefillRoot", {0, 0}, kRefillSize);
    refill->Root = root->gameObject();
    refill->Destination = destination;
    refill->Sprite = {"Sprites/cubes"};
    AddVideoButton(root, theme::kGreen, "", Calls(refill, &CubeShooterRVButton::OnClick));
    // The button's own caption is left empty, and the number goes into its caption area as plain
    // text. It is put together from kRefill, so the label follows the constant.
    RectTransform* caption = AddCaptionArea(root);
    AddText(caption, Concat("+", CubeShooterRVButton::kRefill), 64);
    // Hidden from the start; CubeShooterRVButton has the Root through which it can be shown.
    root->gameObject()->SetActive(false);
}

}  // namespace

void AddCubeShooterScreens(Transform* canvas) {
    auto* close = canvas->gameObject()->AddComponent<CubeShooterCloseButton>();

    RectTransform* word = AddElement(canvas, "Wording", {0, 330}, {1000, 200});
    auto* wording = word->gameObject()->AddComponent<CubeShooterWording>();
    wording->Text = Outlined(AddText(AddElement(word, "Word", {0, 0}, {1000, 200}), "", 130, theme::kGold));
    wording->Locales = kPraise;

    AddHint(canvas);
    // Under the buttons, which stay within reach: leave, or refill and build on.
    AddEnding(canvas, close);

    RectTransform* height = AddElement(canvas, "Height", {0, -290}, {800, 190}, anchor::kTop);
    height->gameObject()->AddComponent<CubeShooterHeightHandler>()->Text =
        Outlined(AddText(AddElement(height, "Amount", {0, 0}, {800, 190}), "", 150));

    AddRaisedButton(AddElement(canvas, "CloseButton", {100, -110}, {130, 124}, anchor::kTopLeft), theme::kRed,
                    "close", "", Leave(close));
    RectTransform* cubes = AddPill(canvas, "Cubes", {360, -110}, anchor::kTopLeft, "cubes");
    Count<CubeCounter>(cubes);
    RectTransform* bank = AddPill(canvas, "Bank", {-190, -110}, anchor::kTopRight, "star");
    // Finds the icon's child by the icon's name, so another icon for this pill means another name
    // here.
    bank->Find("star")->gameObject()->AddComponent<StarCrownReplacer>();
    Count<CubeShooterBankCounter>(bank);
    AddRefill(canvas, cubes);

    // These two come last and so lie over everything before them. The reward animator is given the
    // bank's pill, which has to exist by now.
    AddCubeShooterSkinPopup(canvas);
    AddRewardAnimator(canvas, bank);
}

}  // namespace game
