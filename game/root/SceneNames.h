/*
 * Gives scenes their names, and three of them an index too; Boot and CubeShooter go by name alone
 * here.
 */
#pragma once

namespace game::scenes {

inline constexpr char kBoot[] = "Boot";
inline constexpr char kMain[] = "Main";
inline constexpr char kMainSwipe[] = "MainSwipe";
inline constexpr char kMapMenu[] = "MapMenu";
inline constexpr char kCubeShooter[] = "CubeShooter";

inline constexpr int kMainIndex = 1;
inline constexpr int kMapMenuIndex = 2;
inline constexpr int kMainSwipeIndex = 3;

}  // namespace game::scenes
