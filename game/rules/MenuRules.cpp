/*
 * Holds the arithmetic of the menu: page width, page changes by dragging, the layout of the tab
 * bar and the choice of zone music.
 */
#include "game/rules/MenuRules.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr float kDragShareOfPage = 0.1f;
constexpr float kHighlightedShare = 1.45f;
// One highlighted and four lowlighted tabs add up to 1.45 + 4 x 0.8875 = 5 base widths, exactly
// the bar. Change one share and the other must follow.
constexpr float kLowlightedShare = 0.8875f;
constexpr float kLevelsPerZone = 10;

}  // namespace

float MenuPageWidth(float screenWidth, float screenHeight) {
    return kMenuCanvasHeight / (screenHeight / screenWidth);
}

int PageAfterDrag(int currentPage, float pressX, float releaseX, float pageWidth) {
    const float dragged = pressX - releaseX;
    if (std::abs(dragged) < pageWidth * kDragShareOfPage) return currentPage;
    // Dragging to the left makes the difference positive and leads to the next page.
    return dragged > 0 ? currentPage + 1 : currentPage - 1;
}

TabBarGeometry::TabBarGeometry(float pageWidth)
    : base(pageWidth / kTabs), highlighted(kHighlightedShare * base), lowlighted(kLowlightedShare * base) {}

float TabBarGeometry::EvenCentre(int tab) const {
    return base / 2 + base * static_cast<float>(tab);
}

float TabBarGeometry::HighlightedCentre(int tab) const {
    return lowlighted * static_cast<float>(tab) + highlighted / 2;
}

float TabBarGeometry::LowlightedCentre(int tab, int currentPage) const {
    // Tabs right of the current one shift by the extra width it takes up.
    const float afterCurrent = currentPage < tab ? highlighted - lowlighted : 0;
    return lowlighted / 2 + lowlighted * static_cast<float>(tab) + afterCurrent;
}

std::optional<int> ZoneMusicIndex(int lastLevelFinished, int musicCount) {
    if (musicCount <= 0) return std::nullopt;
    const float zone =
        std::fmod(static_cast<float>(lastLevelFinished) / kLevelsPerZone, static_cast<float>(musicCount));
    // The clamp also turns a negative level count into the first track.
    return std::clamp(static_cast<int>(std::floor(zone)), 0, musicCount - 1);
}

}  // namespace game
