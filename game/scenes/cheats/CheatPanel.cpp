/*
 * Describes the debug panel's cheats as a list of builders, each of which takes the panel and
 * returns the object it made. Two templates cover most of them: one makes a row with a number
 * between two buttons, the other a single button. Both add the cheat's handler component to the
 * row and bind the clicks to its methods through Calls, so a click does nothing once the handler
 * is gone. The frame counter is the exception, as its row switches something that lives outside
 * the panel.
 */
#include "game/scenes/cheats/CheatPanel.h"

#include "engine/ui/Canvas.h"
#include "game/debug/CheatButtons.h"
#include "game/debug/CheatCounters.h"
#include "game/debug/CheatsManager.h"
#include "game/debug/FrameCounter.h"
#include "game/scenes/UiKit.h"
#include "sdk/Debugger.h"
#include "sdk/Overlay.h"

namespace game {
namespace {

constexpr Color kRow = Color::Rgb(0x2D2F58);
constexpr Color kStep = Color::Rgb(0x4C8DFF);
constexpr Color kAction = Color::Rgb(0x9B6BFF);
const Vec2 kStepSize(200, 130);
/// Under the debug panel, over the game.
constexpr int kFrameCounterOrder = 29'000;

// Every row is made at offset zero with the panel's own row size; nothing here spaces the rows
// apart.
RectTransform* AddRow(Transform* parent, std::string name) {
    RectTransform* row = AddElement(parent, std::move(name), {0, 0}, sdk::Debugger::kRowSize);
    AddRounded(row, 40, kRow);
    return row;
}

/// A number between a button that lowers it and one that raises it; returns the text that says it.
template <class Handler>
Text* AddStepper(RectTransform* row, Handler* handler, void (Handler::*less)(), void (Handler::*more)(),
                 const char* lessCaption, const char* moreCaption) {
    // Distance from the row's middle to a button's middle, which leaves 10 units between the
    // button and the row's end. A row 1000 wide would give 500 - 100 - 10 = 390, so the button
    // would end at 490 of 500.
    const float edge = sdk::Debugger::kRowSize.x / 2 - kStepSize.x / 2 - 10;
    sdk::AddOverlayButton(AddElement(row, "Less", {-edge, 0}, kStepSize), lessCaption, kStep,
                          Calls(handler, less));
    sdk::AddOverlayButton(AddElement(row, "More", {edge, 0}, kStepSize), moreCaption, kStep,
                          Calls(handler, more));
    return AddText(AddElement(row, "Label", {0, 0}, {500, 110}), "", 56);
}

// The member pointers let one template serve handlers that have no common base: `text` picks the
// field that receives the label, `less` and `more` the click methods. A new counter needs a
// Ref<Text> field and two void methods without arguments.
template <class Handler>
GameObject* AddCounterCheat(Transform* parent, const char* name, Ref<Text> Handler::*text,
                            void (Handler::*less)(), void (Handler::*more)(), const char* lessCaption,
                            const char* moreCaption) {
    RectTransform* row = AddRow(parent, name);
    auto* handler = row->gameObject()->AddComponent<Handler>();
    // The label is created blank, so the handler needs this reference to show its number. The
    // handler itself must exist first, because the buttons bind to it.
    handler->*text = AddStepper(row, handler, less, more, lessCaption, moreCaption);
    return row->gameObject();
}

// The whole row is the button here, so it gets no rounded plate and no label of its own.
template <class Handler>
GameObject* AddActionCheat(Transform* parent, const char* name, const char* caption, void (Handler::*act)()) {
    RectTransform* row = AddElement(parent, name, {0, 0}, sdk::Debugger::kRowSize);
    auto* handler = row->gameObject()->AddComponent<Handler>();
    sdk::AddOverlayButton(row, caption, kAction, Calls(handler, act));
    return row->gameObject();
}

// Ignores the parent it is offered and makes a canvas of its own, so the counter is no child of
// the debug panel. The unused parameter keeps the signature of a prefab, as FPSPrefab needs.
GameObject* BuildFrameCounter(Transform*) {
    Canvas* canvas = Canvas::Create("FrameCounter", kFrameCounterOrder);
    RectTransform* pill = AddElement(canvas->transform(), "Counter", {130, -60}, {220, 80}, anchor::kTopLeft);
    AddRounded(pill, 30, kBlack.WithAlpha(0.6f));
    canvas->gameObject()->AddComponent<FrameCounter>()->Text = AddText(AddLayer(pill, "Text"), "", 44);
    return canvas->gameObject();
}

GameObject* BuildFrameCounterSwitch(Transform* parent) {
    RectTransform* row = AddRow(parent, "FPSButton");
    auto* toggle = row->gameObject()->AddComponent<FPSButton>();
    // Hands over the builder, not a finished counter: adding this row creates no counter canvas.
    toggle->FPSPrefab = &BuildFrameCounter;
    AddButton(row, toggle, Calls(toggle, &FPSButton::ToggleValueChanged));
    AddText(AddElement(row, "Label", {60, 0}, {600, 110}), "Frame counter", 56);
    // Both circles lie at the same place and differ only in colour, so the toggle gets both
    // objects to tell on from off.
    toggle->OnIcon =
        AddImage(AddElement(row, "On", {100, 0}, Vec2(90), anchor::kLeft), {"Sprites/circle"}, theme::kGreen)
            ->gameObject();
    toggle->OffIcon = AddImage(AddElement(row, "Off", {100, 0}, Vec2(90), anchor::kLeft), {"Sprites/circle"},
                               theme::kLocked)
                          ->gameObject();
    return row->gameObject();
}

}  // namespace

void AddCheatPanel() {
    GameObject* object = GameObject::Create("CheatsManager");
    auto* cheats = object->AddComponent<CheatsManager>();
    // The lambdas capture nothing, so they can run long after this function has returned. A new
    // cheat needs its handler and one more entry here.
    cheats->CheatsPrefabs = {
        [](Transform* panel) {
            return AddCounterCheat(panel, "LevelCheat", &LevelCheatHandler::LevelText,
                                   &LevelCheatHandler::OnPreviousClicked, &LevelCheatHandler::OnNextClicked,
                                   "Prev", "Next");
        },
        [](Transform* panel) {
            return AddCounterCheat(panel, "CoinsCheat", &CoinsCheatHandler::CoinText,
                                   &CoinsCheatHandler::OnLessClicked, &CoinsCheatHandler::OnPlusClicked,
                                   "Empty", "+100");
        },
        [](Transform* panel) {
            // The captions are plain text. What a click really adds or takes is up to the handler,
            // so a change of amount there needs a new caption here.
            return AddCounterCheat(panel, "CubesCheat", &CubesCheatHandler::CoinText,
                                   &CubesCheatHandler::OnLessClicked, &CubesCheatHandler::OnPlusClicked,
                                   "-50", "+50");
        },
        [](Transform* panel) {
            return AddCounterCheat(panel, "PaintsCheat", &PaintsCheatHandler::CoinText,
                                   &PaintsCheatHandler::OnLessClicked, &PaintsCheatHandler::OnPlusClicked,
                                   "-1", "+10");
        },
        [](Transform* panel) {
            return AddActionCheat(panel, "PaintsReset", "Reset the paint mode",
                                  &PaintsResetHandler::ResetPaint);
        },
        [](Transform* panel) {
            return AddActionCheat(panel, "BoardSkinCheat", "Unlock a board skin",
                                  &BoardSkinCheatHandler::UnlockFirstLockedBoardSkin);
        },
        &BuildFrameCounterSwitch,
        [](Transform* panel) {
            return AddActionCheat(panel, "ReloadCheat", "Reload the scene", &ReloadCheat::Reload);
        },
    };
}

}  // namespace game
