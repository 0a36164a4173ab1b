#include "game/meta/KeyCollectable.h"

#include "game/meta/ChestRoomAdapter.h"
#include "game/meta/ChestRoomKeysManager.h"
#include "game/root/U.h"
#include "game/rules/ChestKeys.h"

namespace game {
namespace {

/// A cube is on the key's cell once its middle is within half a cell of the cell's middle.
constexpr float kReach = 0.5f;

}  // namespace

void KeyCollectable::Start() {
    SetActive(particleGlow, true);
    if (!anim) return;
    anim->SetTrigger(_idleAnimation);
    // The idle clip ends as it begins, so it plays on until the pickup cuts it short.
    anim->onClipEnded.Add(this, [this](const std::string& clip) {
        if (clip == _idleAnimation && !_collected) anim->SetTrigger(_idleAnimation);
    });
}

void KeyCollectable::LateUpdate() {
    if (!_collected && ACubeHasReachedTheKey()) DoCollect();
}

bool KeyCollectable::ACubeHasReachedTheKey() const {
    if (!level || !level->cubeCont) return false;
    // Collected cubes too: one may reach its goal beyond the key within a single long frame.
    for (const Transform* child : level->cubeCont->children()) {
        const Cube* cube = child->gameObject()->GetComponent<Cube>();
        if (!cube) continue;
        const Coord from{cube->oldX, cube->oldY};
        const std::optional<int> cells = CellsUntil(from, cube->coord(), cell);
        if (!cells) continue;
        // Cubes stand on their cells' local coordinates, so the distance slid is in cells.
        const Vec3 at = child->localPosition();
        const float slid = glm::distance(Vec2(at.x, at.z), Vec2(from.x, from.y));
        if (slid >= *cells - kReach) return true;
    }
    return false;
}

void KeyCollectable::DoCollect() {
    if (_collected) return;
    _collected = true;
    ChestRoomAdapter::DoVibrateMedium();
    SetActive(particleGlow, false);
    SetActive(particleGetKey, true);
    if (ChestRoomKeysManager* keys = ChestRoomKeysManager::Instance())
        keys->ComputeKeyCollected(ChestRoomAdapter::GetCurrentLevel());
    if (anim) anim->SetTrigger(_collectTrigger);
    ChestRoomAdapter::PlaySound(collectSound);
}

void KeyCollectable::OnDisable() {
    SetActive(particleGetKey, false);
}

}  // namespace game
