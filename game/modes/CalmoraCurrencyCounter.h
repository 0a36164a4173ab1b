#pragma once

#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

/// The paint owned, as it changes.
class CalmoraCurrencyCounter : public Component {
public:
    Ref<engine::Text> Text;

protected:
    void Start() override;

private:
    void Show();
};

}  // namespace game
