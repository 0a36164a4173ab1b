#include "game/screens/PlayerNameBox.h"

#include "game/root/U.h"
#include "game/screens/Username.h"

namespace game {

void PlayerNameBox::Start() {
    if (!input) return;
    input->onSelect.Add(this, [this] { OnSelect(); });
    input->onDeselect.Add(this, [this] { OnDeselect(); });
}

void PlayerNameBox::OnSelect() {
    SetActive(icon, false);
}

void PlayerNameBox::OnDeselect() {
    SetActive(icon, true);
}

void PlayerNameBox::SetName() {
    if (const std::string name = StoredUsername(); !name.empty() && input) input->SetText(name);
}

}  // namespace game
