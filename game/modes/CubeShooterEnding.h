#pragma once

#include "engine/ui/Text.h"
#include "game/Prelude.h"
#include "game/rules/ShooterPace.h"

namespace game {

/// The panel shown once the cubes are spent: how high the tower stands, and how many players' towers it
/// beats, by an authored curve. A refill puts it away.
class CubeShooterEnding : public Component {
public:
    Ref<GameObject> Root;
    Ref<engine::Text> Text;
    /// From the height shown to the percentage, in the plain and the filling variant.
    Curve PercentCurve;
    Curve PercentCurveFilling;
    Ref<engine::Text> PercentText;

    void Show();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
