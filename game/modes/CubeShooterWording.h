#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

/// A word of praise for a second after a storey that pays.
class CubeShooterWording : public Component {
public:
    Ref<engine::Text> Text;
    /// Translation keys, one picked at random each time.
    std::vector<std::string> Locales;

    void OnPatternChanged();

protected:
    void Start() override;

private:
    Tween hiding_;
};

}  // namespace game
