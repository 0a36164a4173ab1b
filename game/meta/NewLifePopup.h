#pragma once

#include "game/root/FullscreenPopup.h"

namespace game {

/// Says that a life was gained, and goes away by itself.
class NewLifePopup : public FullscreenPopup {
public:
    static constexpr float kShownSeconds = 2;

    void Show(const std::string& message, bool isKey) override;

private:
    Sequence AnimHideLater();

    SequenceHandle hideLater_;
};

}  // namespace game
