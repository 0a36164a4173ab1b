#pragma once

#include "engine/ui/GridLayout.h"
#include "game/screens/MainMenu.h"

namespace game {

// Each lays out one part of the map scene's menu and hands it its widgets. The menu's canvas is
// `kMenuCanvasHeight` units tall; the play scenes' widgets are drawn at their own size through
// `AtKitScale`.

/// The pager, with the level map as page 2 and a placeholder for every page not in the game yet.
void AddMenuPages(MainMenu& menu, Transform* canvas);
void AddLevelMapPage(MainMenu& menu, RectTransform* page);
/// The settings page, laid out on a kit layer of its page; the menu calls its `Init`.
SettingsMenu* AddSettingsPage(RectTransform* layer);
void AddTopBar(MainMenu& menu, Transform* canvas);
void AddTabBar(MainMenu& menu, Transform* canvas);
/// On a canvas of their own, over the menu.
void AddMenuPopups(MainMenu& menu, Transform* canvas);
/// The announcement of the swipe mission; the swipe scene has one too, for the first mission that a map
/// event starts.
UnlockMissionPopup* AddUnlockMissionPopup(Transform* canvas);
/// The pages that take the place of the map and of page 0 while packs and coins are on. Each is laid out
/// on a kit layer clear of the bottom `bottomMargin` units of its page.
void AddPackListPage(MainMenu& menu, RectTransform* page, float bottomMargin);
void AddShopPage(MainMenu& menu, RectTransform* page, float bottomMargin);
/// The pack list's popups and the shop's, over the menu.
void AddPackPopups(MainMenu& menu, Transform* canvas);
void AddShopPopups(MainMenu& menu, Transform* canvas);

/// Scales an element of the menu so that what it holds can be sized as on the play scenes' canvas.
RectTransform* AtKitScale(RectTransform* element);
/// A layer over all of `page` but its bottom `bottomMargin` units, on which a screen made for the play
/// scenes' canvas is laid out as there.
RectTransform* AddKitLayer(RectTransform* page, float bottomMargin);

/// A page's title on a ribbon `top` units under the top of `layer`; returns the place for its caption.
RectTransform* AddPageRibbon(RectTransform* layer, float top);
/// A list that scrolls up and down over `layer` between `top` and `bottom`: a grid of `columns` columns on
/// the scrolled `content`, `margin` clear of its top and bottom.
GridLayout* AddScrollingGrid(RectTransform* layer, std::string name, Vec2 topAndBottom, float margin,
                             int columns, RectTransform*& content);

}  // namespace game
