/*
 * Keeps an on/off state in step with a checkmark and reports its changes; a click flips it through
 * Activate.
 */
#pragma once

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable {
public:
    Event<bool> onValueChanged;
    /// Shown while the toggle is on.
    Ref<GameObject> checkmark;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool isOn, bool notify = true) {
        if (checkmark) checkmark->SetActive(isOn);
        // The new state is stored before the listeners run. An unchanged one notifies nobody, so
        // Awake merely syncs the checkmark.
        if (std::exchange(isOn_, isOn) != isOn && notify) onValueChanged.Invoke(isOn);
    }

protected:
    void Awake() override { SetIsOn(isOn_); }
    void Activate() override { SetIsOn(!isOn_); }
    void OnCloned(const CloneMap& clones) override { clones.Relink(checkmark); }

private:
    bool isOn_ = false;
};

}  // namespace engine
