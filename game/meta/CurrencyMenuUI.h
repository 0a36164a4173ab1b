#pragma once

#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

/// The coin counter's panel. It counts up or down to each new balance, and hides itself for good when the
/// game has no coins. A change during a count starts another from the number on show, in place of the first.
class CurrencyMenuUI : public Component {
public:
    Ref<Text> amountText;

    void Show() { ShowInstant(); }
    void ShowInstant() { gameObject()->SetActive(true); }
    void Hide() { HideInstant(); }
    void HideInstant() { gameObject()->SetActive(false); }

    void ChangeDisplayValue();

protected:
    /// A hidden panel counts nothing; it shows the balance when it comes back.
    void OnEnable() override;
    void Start() override;

private:
    Sequence AnimChangeDisplayeValue(int previousValue, int newValue, float totalAnimDuration,
                                     float delayBeforeAnimation);

    SequenceHandle counting_;
};

}  // namespace game
