#pragma once

#include "game/boosters/PowerupManager.h"
#include "game/boosters/PowerupPanel.h"
#include "tests/support/GameTest.h"

namespace test {

/// A player well past the first level with boosters, in the classic mode unless a test says otherwise,
/// without bonus cubes or tutorials to get in the way.
class BoosterTest : public GameTest {
protected:
    BoosterTest() {
        config.BoostersConfig.IsEnabled = true;
        UseUnlocks(9, 25);
        settings->chanceOfBonusCubePerLevel = config.PermanentBoosters.chanceOfBonusCubePerLevel = 0;
        Prefs::SetInt("TutoBoosterShown", 1);
        Prefs::SetInt("LastLevelFinished", 40);
    }
    /// The first level with boosters and the levels between two slots, as a launch would settle them.
    void UseUnlocks(int firstLevel, int everyXLevels) {
        settings->firstLevelWithPowerups = firstLevel;
        settings->unlockPowerupSlotEveryXLevel = everyXLevels;
    }
    void UsePermanentMode() {
        config.PermanentBoosters.IsEnabled = true;
        UseUnlocks(5, 10);
    }

    static PowerupManager& boosters() { return *root().powerupManager; }
    static PowerupPanel& panel() { return *ui().powerupPanel; }
    static PowerupButton& button(int slot) { return *panel().listButtons.at(slot); }
    static PowerupType kind(int slot) { return boosters().listPowerups.at(slot).type; }

    static Vec2 OnScreen(const Transform* element) { return Vec2(element->position()); }
    static Vec2 OnScreen(Vec3 world) { return Vec2(root().mainCamera->WorldToScreenPoint(world)); }
    /// The top of a cell, where the aim lands.
    static Vec3 CellTop(Coord cell) {
        return board().grid[cell.x][cell.y]->transform()->position() + Vec3(0, 0.1f, 0);
    }
    /// Where a cube of that cell stands.
    static Vec3 CubePlace(Coord cell) {
        return board().grid[cell.x][cell.y]->transform()->position() + Vec3(0, Cube::kRestHeight, 0);
    }
    static Cube* CubeOn(Coord cell) { return board().grid[cell.x][cell.y]->currentCube.get(); }

    /// Presses the slot, drags onto the cell, waits for the release to count and lets go.
    void DropOn(int slot, Coord cell) {
        Press(OnScreen(button(slot).transform()));
        MoveTo(OnScreen(CellTop(cell)));
        StepSeconds(0.3f);
        Release();
    }
    void TapSlot(int slot) { Tap(OnScreen(button(slot).transform())); }
};

}  // namespace test
