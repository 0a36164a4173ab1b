#pragma once

#include "engine/ui/Text.h"
#include "game/root/RemoteConfigLoader.h"

namespace game {

/// One design of the moves counter.
class Moves : public Component {
public:
    Ref<Text> m_MoveTxt;
    Ref<GameObject> bossIcon;
};

/// Keeps the counter design that the remote configuration asks for and hides the other.
class MovesSwitcher : public Component {
public:
    Ref<game::Moves> m_BasicMoves;
    Ref<game::Moves> m_NewMoves;

    game::Moves* Moves() const {
        return RemoteConfigLoader::CounterConfig.IsNewMovesActive ? m_NewMoves : m_BasicMoves;
    }

protected:
    void Awake() override {
        (Moves() == m_NewMoves ? m_BasicMoves : m_NewMoves)->gameObject()->SetActive(false);
    }
};

}  // namespace game
