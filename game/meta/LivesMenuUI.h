#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

/// The lives counter: a heart and "lives/full". It keeps itself up to date once a second while a life is
/// missing, greys the heart at none and drops the button that offers a life once the count is full.
class LivesMenuUI : public Component {
public:
    /// What shows and hides; the component stays on an object that is always active, to keep counting.
    Ref<Transform> visual;
    Ref<Text> livesText;
    Ref<Image> heartImage;
    /// May be unset where no life is offered.
    Ref<RectTransform> plusButton;
    /// Two halves, "Left" and "Right", over the heart, shown while it breaks; may be unset.
    Ref<Transform> heartBreak;

    void Init();
    void Show();
    void Hide();
    void FakeLivesAmount(int fakeAmount);
    /// Shows `toAmount` at once, and a heart breaking when a life was lost.
    void AnimateAdd(int fromAmount, int toAmount);

private:
    Sequence AnimRefresh();
    void BreakHeart();

    SequenceHandle refresh_;
};

}  // namespace game
