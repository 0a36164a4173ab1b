#pragma once

#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

/// A cheat widget that changes a number and says what it is: on being shown and after each of its buttons.
class CounterCheat : public Component {
protected:
    void OnEnable() override { ShowLabel(); }
    virtual void ShowLabel() = 0;
};

class LevelCheatHandler : public CounterCheat {
public:
    Ref<Text> LevelText;

    void OnNextClicked();
    void OnPreviousClicked();

protected:
    void ShowLabel() override;
};

/// The star bank.
class CoinsCheatHandler : public CounterCheat {
public:
    Ref<Text> CoinText;

    static constexpr int kPlus = 100;
    /// Empties any bank a tester would have.
    static constexpr int kLess = 1'000'000;

    void OnPlusClicked();
    void OnLessClicked();

protected:
    void ShowLabel() override;
};

class CubesCheatHandler : public CounterCheat {
public:
    Ref<Text> CoinText;

    static constexpr int kStep = 50;

    void OnPlusClicked();
    void OnLessClicked();

protected:
    void ShowLabel() override;
};

/// The paint owned, which it lets go below zero, to try what the paint mode makes of that.
class PaintsCheatHandler : public CounterCheat {
public:
    Ref<Text> CoinText;

    static constexpr int kPlus = 10;

    void OnPlusClicked();
    void OnLessClicked();

protected:
    void ShowLabel() override;
};

}  // namespace game
