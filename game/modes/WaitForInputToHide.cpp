/*
 * Each frame the hint's wanted visibility is worked out afresh, and SetActive is called only when
 * it changes.
 */
#include "game/modes/WaitForInputToHide.h"

#include "engine/input/Input.h"
#include "game/root/R.h"

namespace game {

void WaitForInputToHide::Update() {
    if (!Root || !R::get) return;
    const bool shown = !Input::pointerIsDown() && R::get->cubesCollected() > 0;
    if (Root->activeSelf() != shown) Root->SetActive(shown);
}

}  // namespace game
