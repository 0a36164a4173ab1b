#pragma once

#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

// The cheat widgets that change a number and say what it is: on being shown and after each button.

class LevelCheatHandler : public Component {
public:
    Ref<Text> LevelText;

    void OnNextClicked();
    void OnPreviousClicked();

protected:
    void OnEnable() override { ShowLabel(); }

private:
    void ShowLabel();
};

/// The star bank.
class CoinsCheatHandler : public Component {
public:
    Ref<Text> CoinText;

    static constexpr int kPlus = 100;
    /// Empties any bank a tester would have.
    static constexpr int kLess = 1'000'000;

    void OnPlusClicked();
    void OnLessClicked();

protected:
    void OnEnable() override { ShowLabel(); }

private:
    void ShowLabel();
};

class CubesCheatHandler : public Component {
public:
    Ref<Text> CoinText;

    static constexpr int kStep = 50;

    void OnPlusClicked();
    void OnLessClicked();

protected:
    void OnEnable() override { ShowLabel(); }

private:
    void ShowLabel();
};

/// The paint owned, which it lets go below zero, to try what the paint mode makes of that.
class PaintsCheatHandler : public Component {
public:
    Ref<Text> CoinText;

    static constexpr int kPlus = 10;

    void OnPlusClicked();
    void OnLessClicked();

protected:
    void OnEnable() override { ShowLabel(); }

private:
    void ShowLabel();
};

}  // namespace game
