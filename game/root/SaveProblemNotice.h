#pragma once

#include "game/Prelude.h"

namespace game {

/// Tells the player, once a run and in plain words, that progress is no longer being saved, and lets the
/// game go on. It lives across scenes, since a disk can fill up at any moment.
class SaveProblemNotice : public Component {
public:
    /// Hidden until it is needed.
    Ref<GameObject> screen;

    void Hide();
    bool HasBeenShown() const { return shown_; }

protected:
    void Update() override;

private:
    bool shown_ = false;
};

}  // namespace game
