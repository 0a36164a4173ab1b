/*
 * Writes the stored paint into its text at start and again on each OnPaintChanged, reading the
 * save afresh.
 */
#include "game/modes/CalmoraCurrencyCounter.h"

#include "game/modes/CalmoraSave.h"

namespace game {

void CalmoraCurrencyCounter::Start() {
    Show();
    CalmoraSave::OnPaintChanged.Add(this, [this] { Show(); });
}

void CalmoraCurrencyCounter::Show() {
    if (Text) Text->text = std::to_string(CalmoraSave::PaintCollected());
}

}  // namespace game
