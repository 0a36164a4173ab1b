/*
 * Works out booster slots, unlock levels, grants, button positions and icon keys from the
 * arguments alone, keeping no state. The draws are split in two: SlotOfDraw and ClassicGrant turn
 * a given number into a result, and DrawBoosterSlot and DrawClassicGrant supply that number from
 * Random.
 */
#include "game/rules/BoosterRules.h"

#include <algorithm>
#include <array>

#include "engine/core/Random.h"

namespace game {
namespace {

using engine::Random;

// Indexed by the value of PowerupType, so the order must match the enum. Stored slots are matched
// against these texts, and a renamed kind would no longer be recognised.
constexpr std::array<std::string_view, 4> kNames = {"Bomb", "Color", "MovesUp", "Empty"};
constexpr int kClassicKinds = 3;
/// Across the panel's row, between the middles of its outer buttons.
constexpr float kRowWidth = 730;

}  // namespace

std::string_view PowerupTypeName(PowerupType type) {
    return kNames[static_cast<std::size_t>(type)];
}

std::optional<PowerupType> StoredPowerup(std::string_view text) {
    for (const PowerupType type : {PowerupType::Bomb, PowerupType::Color, PowerupType::MovesUp}) {
        if (text == PowerupTypeName(type)) return type;
    }
    return std::nullopt;
}

int SlotCount(bool permanent, int powerupSlots) {
    return permanent ? kPermanentSlots : std::max(powerupSlots, 0);
}

int MaxPowerupCount(int slots, int lastLevelFinished, BoosterUnlocks unlocks) {
    // With F = 5 and E = 3, finishing level 4 opens one slot and finishing level 7 the second. The
    // inner max keeps the divisor above zero.
    const int unlocked = (lastLevelFinished - unlocks.firstLevel + 1) / std::max(unlocks.everyXLevels, 1) + 1;
    return std::clamp(unlocked, 0, std::max(slots, 0));
}

std::optional<int> SlotUnlockLevel(int slot, int lastLevelFinished, BoosterUnlocks unlocks) {
    // With F = 5 and E = 3, slot 2 is labelled 11 until level 10 is finished. Slot 0 never gets a
    // label.
    const int level = unlocks.firstLevel + slot * unlocks.everyXLevels;
    if (slot > 0 && lastLevelFinished < level - 1) return level;
    return std::nullopt;
}

bool ShowsBoosters(int levelIndex, int firstLevel) {
    // The index counts from zero, so a first level of 5 shows the panel from index 4.
    return levelIndex >= firstLevel - 1;
}

int BoosterKindsOnOffer(int lastLevelFinished, BoosterUnlocks unlocks) {
    return (lastLevelFinished - unlocks.firstLevel) / std::max(unlocks.everyXLevels, 1);
}

int SlotOfDraw(int draw) {
    // Draws of 3 and up fall to the bomb, so it grows likelier as the kinds increase: with five
    // kinds it takes 0, 3 and 4, three draws in five.
    return draw == 1 || draw == 2 ? draw : 0;
}

int DrawBoosterSlot(int lastLevelFinished, BoosterUnlocks unlocks) {
    // Before the first level with boosters the count is negative: there is nothing to draw, and a bomb it is.
    const int kinds = BoosterKindsOnOffer(lastLevelFinished, unlocks);
    return SlotOfDraw(kinds > 0 ? Random::Range(0, kinds) : 0);
}

PowerupType ClassicGrant(int draw, bool bombDue) {
    if (bombDue) return PowerupType::Bomb;
    if (draw == 1) return PowerupType::Color;
    if (draw == 2) return PowerupType::MovesUp;
    return PowerupType::Bomb;
}

PowerupType DrawClassicGrant(bool bombDue) {
    return ClassicGrant(Random::Range(0, kClassicKinds), bombDue);
}

float SlotButtonX(int slot, int slots) {
    // A single slot would divide by zero below. Three slots stand 365 apart, at −365, 0 and 365.
    if (slots < 2) return 0;
    return kRowWidth / static_cast<float>(slots - 1) * static_cast<float>(slot) - kRowWidth / 2;
}

float BombFlightSeconds(float bombSpeed, float distance) {
    // A larger `bombSpeed` lengthens the flight: 10 over a distance of 150 gives 0.1 + 2 = 2.1
    // seconds.
    return bombSpeed / 100 + distance * bombSpeed / 750;
}

std::string ColorIconKey(std::string_view hex) {
    return std::string("Color").append(hex);
}

std::string SlotIconKey(PowerupType type, std::string_view paramString, bool permanent,
                        const std::function<bool(const std::string&)>& hasIcon) {
    if (type == PowerupType::Empty) return "";
    if (type != PowerupType::Color) return std::string(PowerupTypeName(type));
    // The permanent colour change has one icon, whatever colour `paramString` holds.
    if (permanent) return kRainbowIcon;
    const std::string own = ColorIconKey(paramString);
    return hasIcon(own) ? own : kFallbackColorIcon;
}

std::vector<std::string> RollCandidates(const std::vector<std::string>& colorHexes) {
    std::vector<std::string> candidates = {std::string(PowerupTypeName(PowerupType::Bomb)),
                                           std::string(PowerupTypeName(PowerupType::MovesUp))};
    for (const std::string& hex : colorHexes) {
        std::string key = ColorIconKey(hex);
        if (std::ranges::count(candidates, key) == 0) candidates.push_back(std::move(key));
    }
    return candidates;
}

int DrawRollIcon(int count, std::optional<int> last, int redraws) {
    int drawn = Random::Range(0, count);
    // An unset `last` equals no draw, so the first one stands. The limit ends the loop even with a
    // single candidate, at the price that `last` may come up again.
    for (int again = 0; again < redraws && last == drawn; ++again) drawn = Random::Range(0, count);
    return drawn;
}

}  // namespace game
