#pragma once

#include "game/modes/CubeShooterDestination.h"
#include "game/rules/ShooterPatterns.h"

namespace game {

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

    // The block a shot goes to, chosen when it leaves; null when every block is full.

    /// The free block nearest to `point`, where the cube is thrown.
    CubeShooterDestination* FillCloser(Vec3 point) const;
    /// The free block of the lowest row that still has one, nearest to the finger (to `fallback` when no
    /// finger is down).
    CubeShooterDestination* FillLowerCloserToFinger(Vec3 fallback) const;
    /// Every block has received the cubes it takes.
    bool IsFull() const;
    /// The storey was completed and is now the one below the current one: its blocks read the look kept
    /// of it.
    void KeepAsBelow();
    /// With `isCurrent` only the blocks that have received nothing put on the new skin; else all.
    void OnSkinChanged(bool isCurrent);

    /// In creation order: row 0 first, each row in the order of its blocks.
    const std::vector<Ref<CubeShooterDestination>>& destinations() const { return _destinations; }

private:
    CubeShooterDestination* AddBlock(const Prefab& block, int line, int index, float x);

    std::vector<Ref<CubeShooterDestination>> _destinations;
};

}  // namespace game
