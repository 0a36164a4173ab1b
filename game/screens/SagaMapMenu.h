#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/Prelude.h"

namespace game {

class ItemMap;
class MissionButton;
class SagaMapEventManager;

/// Page 2 of the main menu: a path of level nodes from the levels just played up through those to come,
/// the play button, and the swipe mission's button. After a win and Home, the path fills up to the next
/// node, which lights up.
class SagaMapMenu : public Component {
public:
    /// Node i shows a level number that grows with i; each is anchored to the top of the content.
    std::vector<Ref<ItemMap>> listItems;
    Ref<ScrollRect> scrollView;
    Ref<RectTransform> scrollableContent;
    /// The space below the first node.
    float offsetBottom = 0;
    Ref<MissionButton> missionButton;
    /// Shown only while the map changes colour every ten levels: the colour of the levels below the node
    /// of a tenth level, that of those above it, and the band between them.
    Ref<Image> background, secondBackground, backgroundTransition;
    Ref<SagaMapEventManager> MapEventManager;

    /// How far apart the nodes stand, in canvas units.
    static constexpr float kNodeSpacing = 500;

    void Init();
    void SetupInstant();
    /// Back from a win: the level just won fills its path up to the next node, which lights up.
    void SetupWithTween();
    void Hide();
    void InitMapEvents();
    void ClickPlayButton();
    void OnClickMissionButton();
    void StartMission();

private:
    /// Every node as the map opens, or as it is back from a win, before the unlock.
    void SetUpNodes(bool unlocking);
    void ShowBackdrop(int nodeIndex, int levelNumber);
    void FitContent(int focusIndex);
    Sequence AnimUnlockNewLevel(int justWon);
    Sequence AnimMissionForVideo();
};

/// The local time of day in seconds, as the mission's cooldown counts it.
int LocalSecondsOfDay();

}  // namespace game
