#include "game/meta/CurrencyMenuUI.h"

#include "game/root/R.h"

namespace game {

void CurrencyMenuUI::Start() {
    R::get->OnCurrencyChanged.Add(this, [this] { ChangeDisplayValue(); });
    ChangeDisplayValue();
}

void CurrencyMenuUI::ChangeDisplayValue() {
    if (R::get) amountText->text = std::to_string(R::get->currency);
}

}  // namespace game
