#pragma once

#include <optional>

namespace game {

/// The menu's canvas is this many units tall on every screen, so a page is as wide as the screen is in
/// those units.
inline constexpr float kMenuCanvasHeight = 2436;
float MenuPageWidth(float screenWidth, float screenHeight);

/// The page a drag of the page area leads to: the next or the previous one once the drag covers a tenth
/// of a page, the drag and the page's width in one unit. A page beyond the first or the last is the
/// caller's to refuse.
int PageAfterDrag(int currentPage, float pressX, float releaseX, float pageWidth);

/// Where the tab bar puts its five tabs: the current one wide, the others narrow, filling the bar.
struct TabBarGeometry {
    explicit TabBarGeometry(float pageWidth);

    static constexpr int kTabs = 5;
    /// The width of a tab when all are even.
    float base = 0;
    float highlighted = 0;
    float lowlighted = 0;

    /// Horizontal positions of the tabs' centres from the bar's left edge.
    float EvenCentre(int tab) const;
    float HighlightedCentre(int tab) const;
    float LowlightedCentre(int tab, int currentPage) const;
};

/// The zone music for this many finished levels, changing every ten levels and wrapping around; none
/// when there is no zone music.
std::optional<int> ZoneMusicIndex(int lastLevelFinished, int musicCount);

}  // namespace game
