#pragma once

#include <map>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"

namespace engine {

/// Plays one authored clip at a time, chosen by named triggers and bools.
class Animator : public Component {
public:
    /// Starts the clip's tweens on the animated object and returns them as one.
    using Clip = std::function<Tween(GameObject&)>;

    void AddTrigger(const std::string& name, Clip clip) { triggers_[name] = std::move(clip); }
    /// Either clip may be empty; the one that was playing stops all the same.
    void AddBool(const std::string& name, Clip whenSet, Clip whenCleared);

    void SetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    bool isPlaying() const { return playing_.IsActive(); }

    /// Raised with the trigger's or the bool's name when the clip it started has played to its end; a clip
    /// cut short by another, or by the object going away, raises nothing.
    Event<const std::string&> onClipEnded;

protected:
    void OnDisable() override { playing_.Kill(); }
    void OnCloned(const CloneMap&) override { playing_ = {}; }

private:
    struct Switch {
        Clip whenSet, whenCleared;
        bool value = false;
    };
    void Play(const std::string& name, const Clip& clip);

    std::map<std::string, Clip> triggers_;
    std::map<std::string, Switch> bools_;
    Tween playing_;
};

}  // namespace engine
