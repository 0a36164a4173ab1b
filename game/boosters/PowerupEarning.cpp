/*
 * Grants boosters and keeps held colour changes usable on the board at hand. AddNewPower picks the
 * slot: a permanent one gains stock, while a classic one goes to AnimNewPower, which draws the
 * booster, stores it and lets its button play the roll. CheckPowerupCompatibility fits the colour
 * changes already held to the cubes still alive. Colours are drawn from live cubes, so the level
 * has to be there first.
 */
#include "engine/core/Random.h"
#include "engine/store/Prefs.h"
#include "game/board/LevelManager.h"
#include "game/boosters/PowerupManager.h"
#include "game/boosters/PowerupPanel.h"
#include "game/root/R.h"
#include "game/root/U.h"

namespace game {
namespace {

/// Two colours are the same when their squared distance is below this.
constexpr float kSameColor = 1e-10f;

bool IsSameColor(Color a, Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    // The limit is a distance of 0.00001, far below one step of a hexadecimal channel: 1/255
    // squared is about 0.000015, so colours one digit apart count as different.
    return dr * dr + dg * dg + db * db + da * da < kSameColor;
}

/// The cubes still on the live board that wear a board colour.
std::vector<Cube*> ColoredCubes() {
    std::vector<Cube*> cubes;
    for (Cube* cube : R::get->levelManager->level->listCubes) {
        if (!cube->dead && static_cast<int>(cube->type) < kBoardColorCount) cubes.push_back(cube);
    }
    return cubes;
}

}  // namespace

bool PowerupManager::IsFirstBombDue() const {
    return R::get->HasReachedPowerups() && Prefs::GetInt(kBombHandShowedKey) == 0;
}

std::optional<int> PowerupManager::DrawBoardColor() const {
    const std::vector<Cube*> cubes = ColoredCubes();
    if (cubes.empty()) return std::nullopt;
    // Drawn among cubes rather than colours, so a colour worn by six of eight cubes has six
    // chances in eight.
    return static_cast<int>(cubes[Random::Index(cubes.size())]->type);
}

std::string PowerupManager::ColorHex(int cubeType) const {
    const LevelManager& manager = *R::get->levelManager;
    // A boss board paints with its own materials; a type beyond their list falls back to the
    // zone's colour.
    if (manager.currentSuperLevel.isBoss && cubeType < std::ssize(manager.listBossMats))
        return U::ColorToHex(manager.listBossMats[cubeType]->color());
    return U::ColorToHex(manager.GetZoneColor(cubeType));
}

int PowerupManager::AddNewPower(float delay) {
    if (IsPermanent()) {
        const GameSettings& settings = *R::get->settings;
        const int slot = DrawBoosterSlot(R::get->lastLevelFinished, {settings.firstLevelWithPowerups,
                                                                     settings.unlockPowerupSlotEveryXLevel});
        AddPowerup(slot, 1, delay);
        return slot;
    }

    // The smaller bound wins: three slots with a maximum of two leave slots 0 and 1 to fill.
    const int unlocked = std::min<int>(std::ssize(listPowerups), maxPowerupCount);
    for (int slot = 0; slot < unlocked; ++slot) {
        if (listPowerups[slot].type != PowerupType::Empty) continue;
        AnimNewPower(slot);
        return slot;
    }
    if (PowerupPanel* panel = BuiltPanel()) panel->Shake();
    return 0;
}

void PowerupManager::AnimNewPower(int i) {
    if (i < 0 || i >= std::ssize(listPowerups)) return;
    // Read before the key is written below, since that write makes the first bomb no longer due.
    const bool bombDue = IsFirstBombDue();
    Powerup granted = Powerup::Of(DrawClassicGrant(bombDue));
    if (granted.type == PowerupType::Color) {
        // With no colour left on the board to paint with, a bomb is given instead.
        const std::optional<int> color = DrawBoardColor();
        granted =
            color ? Powerup{PowerupType::Color, *color, ColorHex(*color)} : Powerup::Of(PowerupType::Bomb);
    }
    bool showHand = false;
    // Tested after the fallback above, so a bomb given in place of a colour brings the hand too.
    if (granted.type == PowerupType::Bomb && Prefs::GetInt(kBombHandShowedKey) != 1) {
        Prefs::SetInt(kBombHandShowedKey, 1);
        showHand = true;
    }

    // Stored before the roll starts, because the button reads the slot when the roll ends to show
    // the booster it stopped on.
    listPowerups[i] = granted;
    Prefs::SetString(SlotKey(i), std::string(PowerupTypeName(granted.type)));
    // Without the panel (boosters hidden on this level) the booster is kept all the same.
    if (PowerupPanel* panel = BuiltPanel(); panel && panel->HasButton(i))
        panel->listButtons[i]->Roll(showHand);
}

void PowerupManager::CheckPowerupCompatibility() {
    if (IsPermanent()) return;
    const LevelManager& manager = *R::get->levelManager;
    const std::vector<Cube*> cubes = ColoredCubes();
    if (cubes.empty()) return;
    PowerupPanel* panel = BuiltPanel();
    for (int slot = 0; slot < std::ssize(listPowerups); ++slot) {
        Powerup& powerup = listPowerups[slot];
        if (powerup.type != PowerupType::Color) continue;
        // Boss boards go straight to the redraw: the match below compares zone colours, while a
        // boss takes its hex from listBossMats.
        if (!manager.currentSuperLevel.isBoss) {
            const Color wanted = U::HexToColor(powerup.paramString);
            const auto same = std::ranges::find_if(cubes.rbegin(), cubes.rend(), [&](const Cube* cube) {
                return IsSameColor(manager.GetZoneColor(static_cast<int>(cube->type)), wanted);
            });
            if (same != cubes.rend()) {
                // The colour is still on the board but may belong to another type now, so only the
                // number is renewed; the hex and the icon stay right.
                powerup.paramNumber = static_cast<int>((*same)->type);
                continue;
            }
        }
        powerup.paramNumber = static_cast<int>(cubes[Random::Index(cubes.size())]->type);
        powerup.paramString = ColorHex(powerup.paramNumber);
        if (panel && panel->HasButton(slot)) panel->listButtons[slot]->SetUnlocked();
    }
}

}  // namespace game
