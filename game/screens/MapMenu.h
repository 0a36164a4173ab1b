#pragma once

#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollRect.h"
#include "game/Prelude.h"

namespace game {

class ItemMap;
class MissionButton;
class PlayerNameBox;

/// The older level map that a play scene's UI controller holds: a grid of nodes made from one template,
/// the levels played, the one to play and thirty more ahead, with its own mission and play buttons. Only a
/// direct call of the controller's map set-up opens it.
class MapMenu : public Component {
public:
    Ref<game::MissionButton> missionButton;
    /// Holds the nodes in a grid.
    Ref<RectTransform> gridHolder;
    /// The scroll area, with a scroll view.
    Ref<RectTransform> sagamap;
    /// Makes a node with an `ItemMap`.
    Prefab mapItemPrefab;
    /// Shows the player's name over the map.
    Ref<PlayerNameBox> nameBox;
    /// In level order.
    std::vector<Ref<ItemMap>> listItemMap;
    /// Its cells are as tall as a row of the map.
    Ref<GridLayout> gridLayout;

    virtual void Init();
    void SetupMap();
    /// The path fills from the node before `itemID` up to it, the map scrolls a row, and the node lights up.
    Sequence TweenToNewUnlock(int itemID, float cellHeight);
    void Mission();
    void StartMission();
    void PressPlayButton();

    /// Locked nodes made past the one to play.
    static constexpr int kLockedAhead = 30;

private:
    ItemMap* AddNode();
    Sequence AnimMissionForVideo();
};

}  // namespace game
