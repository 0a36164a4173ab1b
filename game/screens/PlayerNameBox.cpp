#include "game/screens/PlayerNameBox.h"

#include "game/root/U.h"
#include "game/rules/PlayerName.h"
#include "game/screens/Username.h"

namespace game {

void PlayerNameBox::Start() {
    if (!input) return;
    input->onSelect.Add(this, [this] { OnSelect(); });
    input->onDeselect.Add(this, [this] { OnDeselect(); });
    // A name typed here is the player's name, as one typed in the name popup is; an empty one is not a name,
    // and the stored one comes back.
    input->onEndEdit.Add(this, [this](const std::string& typed) {
        if (!CleanPlayerName(typed).empty()) StoreUsername(typed);
        SetName();
    });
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
