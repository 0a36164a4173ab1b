#pragma once

#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

/// The coin counter's panel.
class CurrencyMenuUI : public Component {
public:
    Ref<Text> amountText;

    void Show() { ShowInstant(); }
    void ShowInstant() { gameObject()->SetActive(true); }
    void Hide() { HideInstant(); }
    void HideInstant() { gameObject()->SetActive(false); }

protected:
    void OnEnable() override { ChangeDisplayValue(); }
    void Start() override;

private:
    void ChangeDisplayValue();
};

}  // namespace game
