#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Prelude.h"

namespace game {

/// A button whose press costs a life: while the player has none to pay with it is greyed and takes no tap,
/// and it looks again once a second, so that a life coming back brings it back.
class LifeGatedButton : public Component {
public:
    /// The face of a button that cannot be pressed for want of a life.
    static constexpr Color kUnavailable{0.5f, 0.5f, 0.5f, 1};

    Ref<Image> face;
    Ref<Button> button;
    /// Whether a press can be paid for now.
    std::function<bool()> isAvailable;

protected:
    void OnEnable() override { untilRefresh_ = 0; }
    void Update() override;

private:
    void Refresh();

    float untilRefresh_ = 0;
    /// The face's own colour, taken before it is first greyed.
    std::optional<Color> available_;
};

}  // namespace game
