#pragma once

#include <map>
#include <memory>

#include "engine/core/RunState.h"
#include "game/Prelude.h"
#include "game/modes/SagaMapEvent.h"

namespace game {

class ItemMap;
class SagaMapEventUI;
class SagaMapMenu;

/// Places the events on the level map's nodes, each drawn from a generator seeded with the node's level,
/// so that a node offers the same event on every visit.
class SagaMapEventManager : public Component {
public:
    Sprite m_MissionSprite, m_KeySprite, m_HarderSprite, m_StarSprite;
    /// Never shown: the kind is never placed.
    Sprite m_RandomSprite;
    /// A marker: an element with a `SagaMapEventUI`.
    Prefab mSagaMapEventUIPrefab;

    /// The event of the level to play next, or none. It outlasts the map, which is how a harder level
    /// reaches the main scene, until the map builds its events again.
    static inline std::shared_ptr<SagaMapEvent> CurrentSagaMapEvent;
    static inline const engine::RunState::Reset runScoped_ = engine::RunState::Keep(CurrentSagaMapEvent);

    /// Once the map's nodes are set up.
    void Init(SagaMapMenu& map);
    bool IsEventAtLevel(int level, std::shared_ptr<SagaMapEvent>& event) const;
    const std::vector<Ref<SagaMapEventUI>>& markers() const { return m_Events; }

    /// Whether the level about to be played is the harder variant a map event asked for.
    static bool IsHarderLevelActive();

private:
    std::shared_ptr<SagaMapEvent> DefineEvent(int level) const;
    void MakeEventUI(ItemMap& node, std::shared_ptr<SagaMapEvent> event);

    std::map<MapEventKind, Sprite> m_EventIcons;
    Ref<SagaMapMenu> m_SagaMap;
    std::vector<Ref<SagaMapEventUI>> m_Events;
};

}  // namespace game
