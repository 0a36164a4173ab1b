/*
 * Keeps a label equal to a balance. The base class subscribes and writes the text, while its
 * subclasses supply the event, the live value and the preference key. Start chooses once between
 * following the event and polling, so a root that appears later does not end the polling.
 */
#include "game/meta/BalanceCounters.h"

#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "game/root/PrefKeys.h"
#include "game/root/R.h"
#include "game/root/RemoteConfigLoader.h"

namespace game {

void BalanceCounter::Start() {
    if (R::get) {
        subscription_ = Changes(*R::get).Add(this, [this] { Refresh(); });
    } else {
        _updateOnUpdate = true;
    }
    Refresh();
}

void BalanceCounter::Update() {
    if (_updateOnUpdate) Refresh();
}

void BalanceCounter::OnDestroy() {
    // A zero id means that Start found no root and never subscribed.
    if (R::get && subscription_) Changes(*R::get).Remove(subscription_);
}

void BalanceCounter::Refresh() {
    if (Text) Text->text = std::to_string(R::get ? Balance(*R::get) : Prefs::GetInt(StoredKey()));
}

Event<>& BankCounter::Changes(R& root) const {
    return root.OnMoneyChanged;
}

int BankCounter::Balance(const R& root) const {
    return root.m_Bank;
}

const char* BankCounter::StoredKey() const {
    return keys::kBank;
}

Event<>& CubeCounter::Changes(R& root) const {
    return root.OnCubeCollectedChanged;
}

int CubeCounter::Balance(const R& root) const {
    return root.cubesCollected();
}

const char* CubeCounter::StoredKey() const {
    return keys::kCubesCollected;
}

void StarCrownReplacer::Start() {
    if (auto* image = gameObject()->GetComponent<Image>())
        image->sprite = RemoteConfigLoader::CoinSystem.IsEnabled ? crown : star;
}

}  // namespace game
