#pragma once

#include "engine/ui/Canvas.h"
#include "game/screens/MainMenu.h"
#include "game/screens/TabBar.h"

namespace game {

// The paint mode's pieces of the map scene.

/// The colour of paint wherever the game shows it.
inline constexpr Color kPaintPink = Color::Rgb(0xFF4F8B);

/// The picture behind the menu's pages that hides the paint scene until the mode lets it show. The first
/// thing on the menu's canvas.
void AddPaintBackdrop(Transform* canvas);
/// The decoration scene that stands behind the menu, the camera and light set to frame it, the paint
/// screen on a canvas of its own over the menu's, which fades away for it. Before the popups' canvas, which
/// the paint flies on, and before the root.
void AddPaintMode(MainMenu& menu, Canvas& menuCanvas);
/// The button that opens the paint screen, with the paint owned; on the timer page it is the one that stays
/// while the video timer is on.
void AddPaintButton(RectTransform* element, bool useWithInfiniteRV);
/// The unlock-timer page, in the pager's pages; it takes page 0 while the video timer is on.
InfiniteRVScreen* AddPaintTimerPage(RectTransform* page);
/// Tab 0 tells of the timer page.
void AddPaintTimerTab(ButtonTab& tab);

}  // namespace game
