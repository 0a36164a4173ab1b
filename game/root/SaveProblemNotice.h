#pragma once

#include "game/Prelude.h"

namespace game {

/// Tells the player, once a run and in plain words, that saved progress could not be read and a new game
/// began, or that progress is no longer being saved, and lets the game go on. It lives across scenes, since
/// a disk can fill up at any moment.
class SaveProblemNotice : public Component {
public:
    /// Hidden until it is needed.
    Ref<GameObject> screen;
    /// Shown when the store was found damaged and set aside at the start of the run.
    Ref<GameObject> damagedScreen;

    void Hide();
    void HideDamaged();
    bool HasBeenShown() const { return shown_; }
    bool HasShownDamaged() const { return damagedShown_; }

protected:
    void Update() override;

private:
    bool shown_ = false;
    bool damagedShown_ = false;
};

}  // namespace game
