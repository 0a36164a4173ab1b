#pragma once

#include "game/Prelude.h"

namespace game {

/// Hot keys of debug builds for checking layouts: L cycles the language, O shows each key's longest text.
class LocalizationDebugger : public Component {
public:
    bool longestStringModeEnabled = false;

protected:
    void Awake() override { gameObject()->DontDestroyOnLoad(); }
    void Update() override;

private:
    int _forcedIndex = -1;
};

}  // namespace game
