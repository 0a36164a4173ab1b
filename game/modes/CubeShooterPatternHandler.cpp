/*
 * Builds one storey of blocks from a pattern, then answers which block takes the next cube and
 * whether the storey is full. The three Create methods place blocks through AddBlock and differ in
 * where the look comes from: the current storey's save, the save of the storey below, or no save
 * at all. They append to _destinations without clearing it, so a handler is built once. The
 * row-by-row order of that list matters later, when the lowest free row is searched.
 */
#include "game/modes/CubeShooterPatternHandler.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/modes/CubeShooterManager.h"
#include "game/modes/CubeShooterSave.h"
#include "game/root/R.h"

namespace game {
namespace {

/// Blocks stand at x - 2, so that a picture ten pixels wide spans -2 to 2.
constexpr float kColumnShift = 2;
/// Rows are a unit apart; anything higher by half of that is on a higher row.
constexpr float kHigherRow = 0.5f;

// Ranks distances just as the true length would, without the square root.
float DistanceSquared(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return glm::dot(d, d);
}

/// A stored value that no list holds any more is shown as the nearest one there is, and said so.
int Stored(int value, std::size_t count, const std::string& key) {
    // With 5 entries, 7 becomes 4 and -1 becomes 0, each logged. An empty list has no nearest
    // entry, so the value passes through unchanged.
    if (count == 0 || (value >= 0 && value < static_cast<int>(count))) return value;
    const int clamped = std::clamp(value, 0, static_cast<int>(count) - 1);
    Log::Error("Stored ", key, " is ", value, ", but there are ", count, "; showing ", clamped);
    return clamped;
}

}  // namespace

// The pattern gives only x; the row number is the height. An x of 3 in row 2 stands at local (1,
// 2, 0). The block joins _destinations here, but its look and save place are left to the caller.
CubeShooterDestination* CubeShooterPatternHandler::AddBlock(const Prefab& block, int line, int index,
                                                            float x) {
    GameObject* object = Instantiate(block, transform());
    object->name = Concat("Block", line, "_", index);
    object->transform()->SetLocalPosition({x - kColumnShift, static_cast<float>(line), 0});
    auto* destination = object->GetComponent<CubeShooterDestination>();
    _destinations.push_back(destination);
    return destination;
}

void CubeShooterPatternHandler::CreatePattern(const CubeShooterPattern& pattern, const Prefab& block) {
    const CubeShooterManager& manager = *CubeShooterManager::Instance();
    const int needed = manager.CubeNeededPerElement;
    for (int line = 0; line < std::ssize(pattern.Points); ++line) {
        for (int index = 0; index < std::ssize(pattern.Points[line]); ++index) {
            CubeShooterDestination* destination = AddBlock(block, line, index, pattern.Points[line][index]);
            // The flag true selects the current storey's entries, the same set that the key,
            // colour and skin below are read from.
            destination->SetSaveParameters(line, index, true);
            const std::string key = CubeShooterSave::GetBlockSaveSTR(true, line, index);
            const int progress = destination->GetProgress();
            const int color = CubeShooterSave::GetColorID(true, line, index);
            // The stored colour indexes a different list in each branch: DefaultColors for a full
            // block, DissolveColors for one still filling, so each is checked against its own
            // size. A full block keeps the skin it was finished with, while the others take the
            // current skin. With 20 cubes needed, a progress of 5 dissolves to 0.25 and an
            // untouched block to 0.
            if (progress >= needed) {
                destination->SetColor(Stored(color, manager.DefaultColors.size(), key + "Color"));
                destination->SetSkin(Stored(CubeShooterSave::GetSkinID(true, line, index),
                                            R::get->settings->skins.size(), key + "Skin"));
            } else {
                destination->SetDissolve(Stored(color, destination->DissolveColors.size(), key + "Color"),
                                         static_cast<float>(progress) / static_cast<float>(needed));
                destination->SetCurrentSkin();
            }
        }
    }
}

// Progress is not consulted: this storey counts as finished, so each block gets a solid colour and
// its stored skin, read with the flag false.
void CubeShooterPatternHandler::CreatePreviousPattern(const CubeShooterPattern& pattern,
                                                      const Prefab& block) {
    const CubeShooterManager& manager = *CubeShooterManager::Instance();
    for (int line = 0; line < std::ssize(pattern.Points); ++line) {
        for (int index = 0; index < std::ssize(pattern.Points[line]); ++index) {
            CubeShooterDestination* destination = AddBlock(block, line, index, pattern.Points[line][index]);
            destination->SetSaveParameters(line, index, false);
            const std::string key = CubeShooterSave::GetBlockSaveSTR(false, line, index);
            destination->SetColor(Stored(CubeShooterSave::GetColorID(false, line, index),
                                         manager.DefaultColors.size(), key + "Color"));
            destination->SetSkin(Stored(CubeShooterSave::GetSkinID(false, line, index),
                                        R::get->settings->skins.size(), key + "Skin"));
        }
    }
}

void CubeShooterPatternHandler::CreateNextPattern(const CubeShooterPattern& pattern, const Prefab& block) {
    for (int line = 0; line < std::ssize(pattern.Points); ++line) {
        for (int index = 0; index < std::ssize(pattern.Points[line]); ++index) {
            CubeShooterDestination* destination = AddBlock(block, line, index, pattern.Points[line][index]);
            // The look is set without reading the save, since the entries under true describe the
            // storey still being filled until this one takes its place.
            destination->SetEmpty();
            destination->SetCurrentSkin();
            destination->SetSaveParameters(line, index, true);
        }
    }
}

// Only chooses a block; nothing is filled or reserved here. Of two blocks equally near, the one
// created first wins.
CubeShooterDestination* CubeShooterPatternHandler::FillCloser(Vec3 point) const {
    CubeShooterDestination* nearest = nullptr;
    float best = 0;
    for (CubeShooterDestination* block : _destinations) {
        if (!block || !block->IsFree()) continue;
        const float distance = DistanceSquared(block->transform()->position(), point);
        if (!nearest || distance < best) {
            nearest = block;
            best = distance;
        }
    }
    return nearest;
}

CubeShooterDestination* CubeShooterPatternHandler::FillLowerCloserToFinger(Vec3 fallback) const {
    Vec3 reference = fallback;
    const Camera* camera = Camera::main();
    if (camera && Input::pointerIsDown()) {
        // Taken on the storey's plane: at no depth a perspective camera would put every touch at its eye.
        const Vec3 eye = camera->transform()->position();
        const Vec3 forward = camera->transform()->rotation() * Vec3(0, 0, 1);
        // Depth is measured along the view direction, not straight to the storey. A camera 10
        // units in front and 3 to the side, looking straight ahead, gives 10.
        const float depth = glm::dot(transform()->position() - eye, forward);
        reference = camera->ScreenToWorldPoint({Input::pointerPosition(), depth});
    }
    CubeShooterDestination* nearest = nullptr;
    float lowest = 0, best = 0;
    for (CubeShooterDestination* block : _destinations) {
        if (!block || !block->IsFree()) continue;
        const Vec3 at = block->transform()->position();
        // Ending the search here relies on the blocks being listed from the lowest row up. If the
        // first free block is at height 3, one at height 4 exceeds 3.5 and stops the loop, however
        // near the finger it is. Full blocks were skipped before this, so they never set the
        // lowest row.
        if (nearest && at.y > lowest + kHigherRow) break;
        const float distance = DistanceSquared(at, reference);
        if (!nearest) lowest = at.y;
        if (!nearest || distance < best) {
            nearest = block;
            best = distance;
        }
    }
    return nearest;
}

bool CubeShooterPatternHandler::IsFull() const {
    const int needed = CubeShooterManager::Instance()->CubeNeededPerElement;
    // A block reference that has lapsed keeps the storey from counting as full, whereas a storey
    // with no blocks at all counts as full.
    return std::ranges::all_of(_destinations, [&](const Ref<CubeShooterDestination>& block) {
        return block && block->GetProgress() >= needed;
    });
}

void CubeShooterPatternHandler::KeepAsBelow() {
    for (CubeShooterDestination* block : _destinations) {
        // Row and index stay the same and only the flag changes, so the block at row 1, index 3
        // now refers to that place in the set kept for the storey below.
        if (block) block->SetSaveParameters(block->line(), block->index(), false);
    }
}

void CubeShooterPatternHandler::OnSkinChanged(bool isCurrent) {
    for (CubeShooterDestination* block : _destinations) {
        // In the current storey a single received cube is enough for a block to keep its skin.
        if (block && (!isCurrent || block->GetProgress() == 0)) block->SetCurrentSkin();
    }
}

}  // namespace game
