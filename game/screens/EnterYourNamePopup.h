#pragma once

#include "engine/ui/InputField.h"
#include "game/root/FullscreenPopup.h"

namespace game {

/// Where the player types the name that the leaderboards show. Closing it keeps what was typed.
class EnterYourNamePopup : public FullscreenPopup {
public:
    static constexpr char kTitleKey[] = "Popup.EnterName";
    static constexpr char kOpenedEvent[] = "EnterYourNameOpen";

    Ref<InputField> playerNameInputField;

    void Init() override;
    /// Always titled by `kTitleKey`; the message is not used. The field holds the stored name.
    void Show(const std::string& message, bool isKey) override;
    /// Always animated.
    void Hide(bool anim) override;
};

}  // namespace game
