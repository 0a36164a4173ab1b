#pragma once

#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

/// Shows what another text says, for a figure that two layouts of one screen both show.
class TextEcho : public Component {
public:
    Ref<Text> source;
    Ref<Text> echo;

protected:
    void OnEnable() override { Copy(); }
    void LateUpdate() override { Copy(); }

private:
    void Copy() {
        if (source && echo && echo->text != source->text) echo->text = source->text;
    }
};

}  // namespace game
