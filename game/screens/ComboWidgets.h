#pragma once

#include "engine/ui/Text.h"
#include "game/screens/FontStyle.h"

namespace game {

/// What a play scene hands to its `UIManager` for the combo count, the fever letters and the swipe mode's
/// combo effect.
struct ComboWidgets {
    /// How long the count and its word stay after the last cube of a swipe.
    float timerComboText = 0.6f;
    /// The praise word and the count, and the container that carries both.
    Ref<Text> comboText, comboNumber;
    Ref<RectTransform> comboCont;
    /// Where the container stands when it is not at a side of the board.
    Vec3 basePosCombo{0};
    /// Over the middle cell of each edge of the board; siblings of the container.
    Ref<RectTransform> anchorComboRight, anchorComboLeft, anchorComboUp, anchorComboDown;
    FontStyle fontBase, fontNice, fontGreat, fontAmazing;
    SequenceHandle comboNumberCoroutine;
    std::vector<Ref<Text>> listFeverLetters;
    /// Flies from the combo fill to a side of the board, and leaves a copy of the burst where it lands.
    Ref<RectTransform> fxCombo;
    Ref<GameObject> fxComboEnd;
};

}  // namespace game
