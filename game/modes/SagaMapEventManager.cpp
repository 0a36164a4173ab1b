/*
 * Rebuilds the map's events: it walks the nodes, draws an event for the levels that qualify and
 * hangs a marker on each such node. The event of the current level is also kept in a static,
 * shared with its marker, so a flag set by the marker's click can be read after the map is gone.
 */
#include "game/modes/SagaMapEventManager.h"

#include "engine/core/Random.h"
#include "game/modes/SagaMapEventUI.h"
#include "game/root/R.h"
#include "game/root/RemoteConfigLoader.h"
#include "game/screens/ItemMap.h"
#include "game/screens/SagaMapMenu.h"

namespace game {

void SagaMapEventManager::Init(SagaMapMenu& map) {
    for (const Ref<SagaMapEventUI>& marker : m_Events) {
        if (marker) Destroy(marker->gameObject());
    }
    m_Events.clear();
    // Filled before the loop, because DefineEvent looks the icons up here. A kind without an entry
    // keeps its default sprite.
    m_EventIcons = {{MapEventKind::Mission, m_MissionSprite},
                    {MapEventKind::Key, m_KeySprite},
                    {MapEventKind::Harder, m_HarderSprite},
                    {MapEventKind::Stars, m_StarSprite}};
    m_SagaMap = &map;
    // Dropping the old event also drops the harder-level flag, which lives on the event itself.
    CurrentSagaMapEvent.reset();

    for (const Ref<ItemMap>& node : map.listItems) {
        const int level = node->ID();
        if (!IsMapEventDrawnAt(level)) continue;
        std::shared_ptr<SagaMapEvent> event = DefineEvent(level);
        // An event drawn for a level that fails this test is thrown away. As each draw has its own
        // generator, that shifts no other node's result.
        if (!HasMapEventAt(level)) continue;
        // The static takes its share before the next line moves the pointer away.
        if (level == R::get->CurrentLevel()) CurrentSagaMapEvent = event;
        MakeEventUI(*node, std::move(event));
    }
}

std::shared_ptr<SagaMapEvent> SagaMapEventManager::DefineEvent(int level) const {
    // Seeded with the node's level, so that the map shows the same events on every visit; from a generator of
    // its own, or every scene entered from the map would repeat its draws from one visit to the next.
    SeededRandom node(level);
    const MapEventDraw draw =
        DrawMapEvent(RemoteConfigLoader::ChestRoomConfig.IsEnabled,
                     [&node](int min, int maxExclusive) { return node.Range(min, maxExclusive); });
    std::shared_ptr<SagaMapEvent> event = SagaMapEvent::Make(draw);
    if (const auto icon = m_EventIcons.find(draw.kind); icon != m_EventIcons.end())
        event->Icon = icon->second;
    return event;
}

void SagaMapEventManager::MakeEventUI(ItemMap& node, std::shared_ptr<SagaMapEvent> event) {
    if (!mSagaMapEventUIPrefab) return;
    auto* marker = Instantiate(mSagaMapEventUIPrefab, node.transform())->GetComponent<SagaMapEventUI>();
    if (!marker) return Log::Error("The map event marker has no SagaMapEventUI");
    marker->Init(node, std::move(event));
    m_Events.push_back(marker);
}

// The out parameter is written only when a marker is found; on false it keeps the caller's value.
bool SagaMapEventManager::IsEventAtLevel(int level, std::shared_ptr<SagaMapEvent>& event) const {
    for (const Ref<SagaMapEventUI>& marker : m_Events) {
        if (marker && marker->ItemLinked && marker->ItemLinked->ID() == level) {
            event = marker->SagaMapEvent;
            return true;
        }
    }
    return false;
}

bool SagaMapEventManager::IsHarderLevelActive() {
    // With no current event the cast is given null and yields null, so the answer is false.
    const auto* harder = dynamic_cast<const SMEvent_Harder*>(CurrentSagaMapEvent.get());
    return harder && harder->IsHarderLevelActive;
}

}  // namespace game
