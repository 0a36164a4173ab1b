#pragma once

#include "game/Prelude.h"

namespace game {

/// The lives widget. No scene has one yet.
class LivesMenuUI : public Component {
public:
    virtual void Init() {}
    virtual void Show() {}
    virtual void FakeLivesAmount(int /*lives*/) {}
    virtual void AnimateAdd(int /*from*/, int /*to*/) {}
};

}  // namespace game
