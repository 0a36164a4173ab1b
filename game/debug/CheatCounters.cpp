/*
 * Buttons that step a saved number and then write it back on their label. Level, coins and cubes
 * go through the cheats manager, which keeps them at zero or more, while paint is written straight
 * to its save. The label is read afresh after each change, so it shows what was really stored and
 * not what was asked for.
 */
#include "game/debug/CheatCounters.h"

#include "engine/core/Saturating.h"
#include "game/debug/CheatsManager.h"
#include "game/modes/CalmoraSave.h"

namespace game {
namespace {

/// What the widgets change goes through the manager, which knows the scene's root.
template <class Change>
void WithManager(Change change) {
    if (CheatsManager* manager = CheatsManager::Instance()) change(*manager);
}

// Takes the getter as a member pointer so that the labels share one check; without a manager they
// read 0.
int Current(int (CheatsManager::*get)() const) {
    const CheatsManager* manager = CheatsManager::Instance();
    return manager ? (manager->*get)() : 0;
}

void Write(const Ref<Text>& text, const char* label, int value) {
    if (text) text->text = Concat(label, value);
}

}  // namespace

void LevelCheatHandler::OnNextClicked() {
    WithManager([](CheatsManager& cheats) { cheats.AddLevel(1); });
    ShowLabel();
}

void LevelCheatHandler::OnPreviousClicked() {
    WithManager([](CheatsManager& cheats) { cheats.AddLevel(-1); });
    ShowLabel();
}

void LevelCheatHandler::ShowLabel() {
    Write(LevelText, "Level ", Current(&CheatsManager::GetCurrentLevel));
}

void CoinsCheatHandler::OnPlusClicked() {
    WithManager([](CheatsManager& cheats) { cheats.AddCoins(kPlus); });
    ShowLabel();
}

void CoinsCheatHandler::OnLessClicked() {
    // The manager stops at zero: a bank of 300 less 1,000,000 becomes 0, not a debt.
    WithManager([](CheatsManager& cheats) { cheats.AddCoins(-kLess); });
    ShowLabel();
}

void CoinsCheatHandler::ShowLabel() {
    Write(CoinText, "Coins ", Current(&CheatsManager::GetCurrentCoins));
}

void CubesCheatHandler::OnPlusClicked() {
    WithManager([](CheatsManager& cheats) { cheats.AddCubes(kStep); });
    ShowLabel();
}

void CubesCheatHandler::OnLessClicked() {
    // Taking 50 from 30 cubes leaves 0 for the same reason.
    WithManager([](CheatsManager& cheats) { cheats.AddCubes(-kStep); });
    ShowLabel();
}

void CubesCheatHandler::ShowLabel() {
    Write(CoinText, "Cubes ", Current(&CheatsManager::GetCurrentCubes));
}

void PaintsCheatHandler::OnPlusClicked() {
    CalmoraSave::SetPaintCollected(SaturatingAdd(CalmoraSave::PaintCollected(), kPlus));
    ShowLabel();
}

void PaintsCheatHandler::OnLessClicked() {
    // Goes down by one where plus adds ten, with no floor at zero: from 0 it stores -1. The
    // saturating sum only stops at the ends of the int range.
    CalmoraSave::SetPaintCollected(SaturatingAdd(CalmoraSave::PaintCollected(), -1));
    ShowLabel();
}

void PaintsCheatHandler::ShowLabel() {
    Write(CoinText, "Paint ", CalmoraSave::PaintCollected());
}

}  // namespace game
