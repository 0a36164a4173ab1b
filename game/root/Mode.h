#pragma once

namespace game {

/// What a scene is for: the main puzzle, the swipe mode, the map and menus, or the mini-game.
enum class Mode { SORT, SWIPE, MAP, CUBESHOOTER };

}  // namespace game
