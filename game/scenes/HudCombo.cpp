/*
 * Builds the combo texts, the fever letters and the spark effects of the running game. AddCombo
 * puts them on one new layer under ui.menuIngame, so AddInGamePanel must have set that field
 * first. The UIManager keeps references to the texts, anchors and effects, while the fever word
 * points back at the UIManager through its owner field. The texts start empty and both effects
 * start inactive.
 */
#include "game/scenes/Hud.h"
#include "game/scenes/UiKit.h"
#include "game/screens/FeverWord.h"
#include "game/screens/UiSparks.h"

namespace game {
namespace {

constexpr Color kShadow = Color::Rgb(0x15172B, 0.45f);

FontStyle Font(std::uint32_t face, std::uint32_t outline) {
    return {true, Color::Rgb(face), Color::Rgb(outline), kShadow};
}

void AddComboTexts(UIManager& ui, Transform* layer) {
    // Between the counters and the board, for when it does not follow the swipe.
    ui.comboCont = AddElement(layer, "ComboCont", {0, 470}, {600, 330});
    ui.comboText = AddText(AddElement(ui.comboCont, "ComboText", {0, 90}, {600, 150}), "", 110);
    ui.comboNumber = AddText(AddElement(ui.comboCont, "ComboNumber", {0, -60}, {420, 190}), "", 150);
    ui.fontBase = {true, kWhite, theme::kInk, kShadow};
    ui.fontNice = Font(0xFFE36B, 0xC2571B);
    ui.fontGreat = Font(0xFF8BE0, 0x8A2BB5);
    ui.fontAmazing = Font(0x7DF6FF, 0x1F3FB8);
    ui.fontBase.ApplyTo(*ui.comboNumber);
    ui.comboOnSides = true;

    // The four anchors have no size and start on the same spot of the layer; they hold positions
    // and draw nothing.
    const auto anchor = [layer](std::string name) {
        return AddElement(layer, std::move(name), {0, 0}, {0, 0});
    };
    ui.anchorComboRight = anchor("AnchorComboRight");
    ui.anchorComboLeft = anchor("AnchorComboLeft");
    ui.anchorComboUp = anchor("AnchorComboUp");
    ui.anchorComboDown = anchor("AnchorComboDown");
}

void AddFeverLetters(UIManager& ui, Transform* layer) {
    auto* word = AddElement(layer, "Fever", {0, 150}, {1000, 300})->gameObject()->AddComponent<FeverWord>();
    // The owner is set only after AddComponent has returned, so code that FeverWord runs while
    // being added cannot rely on it.
    word->owner = &ui;
}

void AddComboEffect(UIManager& ui, Transform* layer) {
    const std::vector<Color> warm = {Color::Rgb(0xFFF3B0), Color::Rgb(0xFFD23F), kWhite};
    ui.fxCombo = AddElement(layer, "FxCombo", {0, 0}, {110, 110});
    AddImage(ui.fxCombo, {"Sprites/glow"}, Color::Rgb(0xFFF3B0));
    auto* trail = ui.fxCombo->gameObject()->AddComponent<UiSparks>();
    trail->colors = warm;
    trail->trailRate = 60;
    trail->speed = {20, 90};
    trail->size = {16, 34};
    ui.fxCombo->gameObject()->SetActive(false);

    // The burst has an object of its own, apart from the trail's, so switching off or destroying
    // one leaves the other alone.
    RectTransform* end = AddElement(layer, "FxComboEnd", {0, 0}, {0, 0});
    auto* burst = end->gameObject()->AddComponent<UiSparks>();
    burst->colors = warm;
    burst->burstCount = 26;
    burst->speed = {250, 700};
    burst->size = {26, 60};
    burst->destroyWhenDone = true;
    ui.fxComboEnd = end->gameObject();
    ui.fxComboEnd->SetActive(false);
}

}  // namespace

void AddCombo(UIManager& ui) {
    Transform* layer = AddLayer(ui.menuIngame->transform(), "Combo");
    AddComboTexts(ui, layer);
    AddFeverLetters(ui, layer);
    AddComboEffect(ui, layer);
}

}  // namespace game
