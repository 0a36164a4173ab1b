#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/RunState.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

/// The way into the cube shooter from the map: a gauge that is full at `CubeForEnding` cubes, and the
/// cubes earned since the button last showed flying into it.
class CubeShooterButton : public Component {
public:
    /// The first showing in a run counts nothing up.
    static inline bool _firstSession = true;
    static inline const RunState::Reset runScoped_ = RunState::Keep(_firstSession);

    Ref<Image> ToFill;
    /// May be unset.
    Ref<engine::Text> QtyText;
    /// The flying cubes' picture.
    Sprite Icon;

    void OnClicked();
    /// A bump once the gauge is full.
    void DoBump();

protected:
    void Start() override;

private:
    Sequence CountUp(int shown, int cubes);
    void Show(int cubes);
};

}  // namespace game
