#pragma once

#include "engine/assets/Sprite.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

class R;

/// Shows one of the root's balances and follows its changes. In a scene without a root it shows the
/// stored balance, read again every frame.
class BalanceCounter : public Component {
public:
    Ref<engine::Text> Text;
    bool _updateOnUpdate = false;

    void Refresh();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    virtual Event<>& Changes(R& root) const = 0;
    virtual int Balance(const R& root) const = 0;
    virtual const char* StoredKey() const = 0;

private:
    SubscriptionId subscription_ = 0;
};

/// The star bank.
class BankCounter final : public BalanceCounter {
protected:
    Event<>& Changes(R& root) const override;
    int Balance(const R& root) const override;
    const char* StoredKey() const override;
};

/// The cubes collected, which the cube shooter spends.
class CubeCounter final : public BalanceCounter {
protected:
    Event<>& Changes(R& root) const override;
    int Balance(const R& root) const override;
    const char* StoredKey() const override;
};

/// Puts a crown in its image while the coin system is on, where the bank is counted in crowns, else a star.
class StarCrownReplacer : public Component {
public:
    Sprite star{"Sprites/star"};
    Sprite crown{"Sprites/crown"};

protected:
    void Start() override;
};

}  // namespace game
