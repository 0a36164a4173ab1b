#pragma once

#include "game/Prelude.h"

namespace game {

/// The coin shop, page 0 of the main menu while coins are on. No scene fills it yet.
class IAPShop : public Component {
public:
    virtual void Init() {}
};

}  // namespace game
