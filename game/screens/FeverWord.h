#pragma once

#include "game/screens/UIManager.h"

namespace game {

/// Lays the fever letters of the current language out across its element, one text each, and hands them
/// to the HUD. The translation spells the word as its letters with spaces between them, each in the form it
/// takes inside the word.
class FeverWord : public Component {
public:
    static constexpr char kLettersKey[] = "Feedback.FeverLetters";

    Ref<UIManager> owner;
    float fontSize = 190;
    /// From one letter's middle to the next, at most.
    float letterStep = 165;

    void LayOut();

protected:
    void Awake() override;
};

/// The letters of a word spelt with spaces between them, in reading order.
std::vector<std::string> SplitLetters(const std::string& spelt);
/// Whether the text is written from right to left.
bool IsRightToLeftScript(const std::string& text);

}  // namespace game
