#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/Prelude.h"

namespace game {

/// A small box with the player's name, whose icon steps aside while the name is typed. What is typed in it
/// is stored as the player's name when the box is left.
class PlayerNameBox : public Component {
public:
    Ref<Image> icon;
    Ref<InputField> input;

    void Init() {}
    void OnSelect();
    void OnDeselect();
    /// Puts the stored name into the box, unless there is none.
    void SetName();

protected:
    void Start() override;
};

}  // namespace game
