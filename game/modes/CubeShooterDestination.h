#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/modes/DissolvingSkin.h"

namespace game {

/// What one shot stored, decided when the cube left, for its arrival to show: by then the store may hold
/// the storeys after it.
struct ShotLanding {
    /// The block's colour, its first cube's.
    int color = 0;
    /// The block's fill after this cube, from 0 to 1.
    float fraction = 0;
    bool first = false;
    bool full = false;
    /// Banked with the shot when it filled the block, shown flying from it.
    int blockStars = 0;
    /// The shot filled its storey, which was stored complete with it.
    bool storeyDone = false;
    /// Banked with the shot for that storey.
    int storeyStars = 0;
};

/// One block of a storey: a cube skin that fills as shot cubes arrive, dissolved while it fills and solid
/// once full. Its progress, colour and skin are stored (`CubeShooterSave`) under its row and its index in
/// the row.
class CubeShooterDestination : public Component {
public:
    /// The dissolving look of each colour, by the same indexes as the manager's `DefaultColors`.
    std::vector<MaterialPtr> DissolveColors;
    /// The block's cube skin, a child of the block.
    Ref<MeshRenderer> Skin;
    /// Shot cubes sent here since the block was built.
    int TargetedAmount = 0;

    /// The skin the player wears, or skin `ID`, which keeps the block's look.
    void SetCurrentSkin();
    void SetSkin(int ID);
    void HandleSkinSpecificity(int skinID);
    /// Solid in colour `index`.
    void SetColor(int index);
    /// Dissolving in colour `index` at fill `value`, from 0 to 1. The plain variant hides a block at 0.
    void SetDissolve(int index, float value);
    /// Nothing in it yet, in a colour at random; hidden in the plain variant.
    void SetEmpty();
    void SetSaveParameters(int i, int j, bool isCurrent);
    int line() const { return _line; }
    int index() const { return _block; }
    /// The stored count of cubes it has received.
    int GetProgress() const;
    /// Stores a shot cube of colour `colorID` as received, its colour when it is the first and the skin the
    /// player wears when it is the last; a full block takes no more. Returns what its arrival shows.
    ShotLanding AddProgress(int colorID);
    /// The cube of `landing` has arrived.
    void ShowLanding(const ShotLanding& landing);
    /// Whether a shot cube may still be sent here.
    bool IsFree() const;

private:
    enum class Look { Empty, Dissolving, Solid };
    void ApplyLook();
    void SetHidden(bool hidden);
    /// Tweens the look to `fraction`; full, it turns solid in `color`, its first cube's.
    void Fill(float fraction, int color);

    int _line = 0;
    int _block = 0;
    bool _isCurrent = true;
    Tween _filling;
    DissolvingSkin surfaces_;
    Look look_ = Look::Solid;
    int colorIndex_ = 0;
    float fraction_ = 1;
};

}  // namespace game
