#pragma once

#include "game/modes/CubeShooterDestination.h"
#include "game/rules/ShooterPatterns.h"

namespace game {

class CubeShooterElement;

/// One storey of the tower, built from a pattern: its blocks, the choice of the block a shot cube goes
/// to, and the moment it is full.
class CubeShooterPatternHandler : public Component {
public:
    /// The storey being filled, each block as far as it was filled.
    void CreatePattern(const CubeShooterPattern& pattern, const Prefab& block);
    /// The storey just below the current one, as it was finished; never targeted.
    void CreatePreviousPattern(const CubeShooterPattern& pattern, const Prefab& block);
    /// The empty storey above the current one.
    void CreateNextPattern(const CubeShooterPattern& pattern, const Prefab& block);

    /// After a throw: the free block nearest to the cube.
    void FillCloser(CubeShooterElement* element);
    /// The free block of the lowest row that still has one, nearest to the finger.
    void FillLowerCloserToFinger(CubeShooterElement* element);
    /// The cube is done: back to the pool, and the storey is finished when every block is full.
    void OnShooterCubeFinishedAnimation(CubeShooterElement* element);
    /// With `isCurrent` only the blocks that have received nothing put on the new skin; else all.
    void OnSkinChanged(bool isCurrent);

    /// In creation order: row 0 first, each row in the order of its blocks.
    const std::vector<Ref<CubeShooterDestination>>& destinations() const { return _destinations; }

private:
    CubeShooterDestination* AddBlock(const Prefab& block, int line, int index, float x);
    void SendTo(CubeShooterElement* element, CubeShooterDestination* block, float seconds);

    std::vector<Ref<CubeShooterDestination>> _destinations;
};

}  // namespace game
