#include "game/boosters/PowerupManager.h"

#include "engine/core/Saturating.h"
#include "engine/store/Prefs.h"
#include "game/boosters/PowerupPanel.h"
#include "game/root/R.h"
#include "game/root/RemoteConfigLoader.h"
#include "game/screens/UIManager.h"

namespace game {
namespace {

constexpr const char* kStockKeys[kPermanentSlots] = {"PowerupBombAmount", "PowerupColorAmount",
                                                     "PowerupMovesAmount"};
constexpr PowerupType kPermanentKinds[kPermanentSlots] = {PowerupType::Bomb, PowerupType::Color,
                                                          PowerupType::MovesUp};

}  // namespace

const char* PowerupManager::StockKey(int slot) {
    return slot >= 0 && slot < kPermanentSlots ? kStockKeys[slot] : nullptr;
}

bool PowerupManager::IsPermanent() const {
    return RemoteConfigLoader::PermanentBoosters.IsEnabled;
}

PowerupPanel* PowerupManager::BuiltPanel() const {
    if (!R::get || !R::get->ui) return nullptr;
    PowerupPanel* panel = R::get->ui->powerupPanel;
    return panel && !panel->listButtons.empty() ? panel : nullptr;
}

void PowerupManager::Init() {
    const R& root = *R::get;
    const GameSettings& settings = *root.settings;
    listPowerups.clear();
    listPowerupsAmount.clear();
    const bool permanent = IsPermanent();
    const int slots = SlotCount(permanent, settings.powerupSlots);
    for (int slot = 0; slot < slots; ++slot) {
        listPowerups.push_back(Powerup::Of(permanent ? kPermanentKinds[slot] : PowerupType::Empty));
        // A stock that an older or edited store holds below none counts as none.
        if (permanent) listPowerupsAmount.push_back(std::max(Prefs::GetInt(kStockKeys[slot]), 0));
    }

    maxPowerupCount =
        MaxPowerupCount(slots, root.lastLevelFinished,
                        {settings.firstLevelWithPowerups, settings.unlockPowerupSlotEveryXLevel});
    // Also in the permanent mode, where a kind kept from the classic mode takes the slot's place.
    for (int slot = 0; slot < maxPowerupCount; ++slot) {
        if (const std::optional<PowerupType> kept = StoredPowerup(Prefs::GetString(SlotKey(slot))))
            listPowerups[slot] = Powerup::Of(*kept);
    }
}

int PowerupManager::StoreStock(int slot, int value) {
    if (!StockKey(slot)) return 0;
    const int stock = std::max(SaturatingAdd(std::max(Prefs::GetInt(kStockKeys[slot]), 0), value), 0);
    Prefs::SetInt(kStockKeys[slot], stock);
    return stock;
}

void PowerupManager::AddPowerup(int ID, int value, float delay) {
    if (!IsPermanent() || !StockKey(ID))
        return Log::Warning("No stock of boosters in slot ", ID, " to change by ", value);
    // Stored under the key it was read from, which a kind kept from the classic mode does not change.
    if (ID >= std::ssize(listPowerupsAmount)) {
        StoreStock(ID, value);
        return;
    }
    int& stock = listPowerupsAmount[ID];
    stock = std::max(SaturatingAdd(stock, value), 0);
    Prefs::SetInt(kStockKeys[ID], stock);
    // Without the panel (boosters hidden on this level) the stock is kept all the same.
    if (PowerupPanel* panel = BuiltPanel(); panel && panel->HasButton(ID))
        panel->UpdateButtonAmount(ID, stock, delay);
}

void PowerupManager::UseCurrentPowerup() {
    const int slot = currentPowerupID;
    if (slot < 0 || slot >= std::ssize(listPowerups)) return;
    if (IsPermanent()) return AddPowerup(slot, -1, 0);

    listPowerups[slot].type = PowerupType::Empty;
    Prefs::SetString(SlotKey(slot), "");
    if (PowerupPanel* panel = BuiltPanel()) {
        panel->ClearButton(slot);
        panel->HideSelectedPanel();
        panel->SetVideoButtonOnFirstEmpty();
    }
}

}  // namespace game
