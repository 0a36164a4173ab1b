#pragma once

#include "engine/render/Camera.h"
#include "game/Prelude.h"

namespace game {

class Chest;
class ChestRoomView;

/// The chests of the room. Each stands on a place of the hall, and its button follows it on screen.
class ChestArea : public Component {
public:
    /// Makes a chest's button and reveal place.
    Prefab chest;
    /// Makes the 3D chest that a chest stands for.
    Prefab chestModel;
    /// Holds the chests' buttons; it covers the screen.
    Ref<Transform> chestGrid;
    /// The hall's places for the chests, in order.
    std::vector<Ref<Transform>> places;
    Ref<Camera> roomCamera;
    std::vector<Ref<Chest>> chests;

    bool IsInitialized() const { return !chests.empty(); }
    /// Makes chests until there are `count`, then sets each up, chest i wiggling 0.1 × i seconds later.
    void FillGrid(int count, ChestRoomView& view);
    bool IsChestAvailable() const;
    bool HaveAllOpenChestsPaid() const;
    /// Every chest's idle wiggle ends.
    void Clean();

protected:
    void LateUpdate() override;

private:
    void FollowVisuals();
};

}  // namespace game
