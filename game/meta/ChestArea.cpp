/*
 * Makes the room's chests and keeps their buttons over their 3D models. FillGrid adds only the
 * chests that are missing, so those of an earlier opening are used again, and it ties each new
 * button to its model and to the relay that reports the lid. LateUpdate then places the buttons
 * anew each frame.
 */
#include "game/meta/ChestArea.h"

#include "engine/ui/Canvas.h"
#include "game/meta/Chest.h"
#include "game/meta/ChestAnimationTrigger.h"
#include "game/meta/ChestVisual.h"

namespace game {
namespace {

constexpr float kWiggleStagger = 0.1f;

}  // namespace

void ChestArea::FillGrid(int count, ChestRoomView& view) {
    while (std::ssize(chests) < count) {
        GameObject* made = chest ? Instantiate(chest, chestGrid) : nullptr;
        Chest* added = made ? made->GetComponent<Chest>() : nullptr;
        if (!added) return Log::Error("The chest room cannot make its chest ", chests.size() + 1);
        const std::size_t place = chests.size();
        GameObject* model =
            chestModel && place < places.size() ? Instantiate(chestModel, places[place]) : nullptr;
        if (model) {
            added->chestVisual = model->GetComponent<ChestVisual>();
            if (auto* relay = model->GetComponent<ChestAnimationTrigger>()) relay->chest = added;
        }
        chests.emplace_back(added);
    }
    // Covers old and new chests alike: the first starts to wiggle after 0 s, the second after 0.1
    // s, the third after 0.2 s.
    for (int index = 0; Chest * each : chests) each->SetUp(view, kWiggleStagger * index++);
    FollowVisuals();
}

bool ChestArea::IsChestAvailable() const {
    return std::ranges::any_of(chests, [](const Ref<Chest>& each) { return each && !each->isOpen; });
}

bool ChestArea::HaveAllOpenChestsPaid() const {
    // A missing or closed chest does not hold this up; an open one does until its lid has finished
    // and it has paid.
    return std::ranges::all_of(
        chests, [](const Ref<Chest>& each) { return !each || !each->isOpen || each->HasPaid(); });
}

void ChestArea::Clean() {
    for (Chest* each : chests) {
        if (each) each->Clean();
    }
}

void ChestArea::LateUpdate() {
    FollowVisuals();
}

void ChestArea::FollowVisuals() {
    if (!chestGrid || !roomCamera) return;
    // The canvas is looked for only on the topmost ancestor of the grid; without one there, the
    // buttons stay where they are.
    const Transform* top = chestGrid;
    while (top->parent()) top = top->parent();
    const Canvas* canvas = top->gameObject()->GetComponent<Canvas>();
    if (!canvas) return;
    for (Chest* each : chests) {
        if (each && each->chestVisual)
            each->transform()->AsRect()->anchoredPosition =
                canvas->WorldToCanvas(each->VisualCentre(), *roomCamera);
    }
}

}  // namespace game
