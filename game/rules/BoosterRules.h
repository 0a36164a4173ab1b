#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// What a booster slot holds. The names are stored as they are, and are icon keys too.
enum class PowerupType { Bomb, Color, MovesUp, Empty };

std::string_view PowerupTypeName(PowerupType type);
/// The kind that a stored slot text names; none for an empty text, "Empty" or a text it does not know.
std::optional<PowerupType> StoredPowerup(std::string_view text);

/// The levels that open booster slots: the first level with boosters, F, and the levels between two
/// slots, E (never below 1: the settings asset sees to it).
struct BoosterUnlocks {
    int firstLevel = 0;
    int everyXLevels = 1;
};

/// The permanent mode's slots are always the bomb, the colour change and the extra moves.
inline constexpr int kPermanentSlots = 3;
inline constexpr int kMovesUpMoves = 5;

int SlotCount(bool permanent, int powerupSlots);
/// The unlocked slots, as the slot records count them: (L − F + 1) / E + 1, within 0 and `slots`.
int MaxPowerupCount(int slots, int lastLevelFinished, BoosterUnlocks unlocks);
/// The level that a locked slot's label shows, or none when the panel shows the slot unlocked.
std::optional<int> SlotUnlockLevel(int slot, int lastLevelFinished, BoosterUnlocks unlocks);
/// Whether the level of index `levelIndex` (the levels finished before it) shows the booster panel.
bool ShowsBoosters(int levelIndex, int firstLevel);

/// How many kinds the permanent grants and the booster offer choose among, (L − F) / E; 0 or less on the
/// early levels, where only bombs are given.
int BoosterKindsOnOffer(int lastLevelFinished, BoosterUnlocks unlocks);
/// The slot of a draw: 1 the colour change, 2 the extra moves, anything else the bomb.
int SlotOfDraw(int draw);
/// A uniform draw over the kinds on offer, as a slot.
int DrawBoosterSlot(int lastLevelFinished, BoosterUnlocks unlocks);
/// What a classic grant puts into an empty slot, from a draw over {0, 1, 2}: the bomb, the colour change
/// or the extra moves, and always the bomb when the first bomb is still due.
PowerupType ClassicGrant(int draw, bool bombDue);
/// A classic grant drawn.
PowerupType DrawClassicGrant(bool bombDue);

/// Across the panel from −365 to 365; a single slot stands in the middle.
float SlotButtonX(int slot, int slots);
/// The bomb flies longer the farther it is thrown.
float BombFlightSeconds(float bombSpeed, float distance);

inline constexpr char kRainbowIcon[] = "ColorRainbow";
/// The colour change's icon for a colour that has none of its own.
inline constexpr char kFallbackColorIcon[] = "ColorFFD418";
/// "Color" and the six hexadecimal digits.
std::string ColorIconKey(std::string_view hex);
/// The icon of a slot's booster, among those `hasIcon` knows; empty for an empty slot.
std::string SlotIconKey(PowerupType type, std::string_view paramString, bool permanent,
                        const std::function<bool(const std::string&)>& hasIcon);
/// What the new-booster roll flickers through: the bomb, the extra moves, then the colours given, once each.
std::vector<std::string> RollCandidates(const std::vector<std::string>& colorHexes);
/// A uniform index into `count` candidates, drawn again while it is `last`, at most `redraws` times more.
int DrawRollIcon(int count, std::optional<int> last, int redraws);

}  // namespace game
