#pragma once

#include <optional>

#include "engine/core/RunState.h"
#include "game/board/GridUtils.h"
#include "game/root/BoardSkinData.h"

namespace engine {
class Camera;
}

namespace game {

/// Dresses the board in the selected board skin: two large pieces beyond its far edge, pieces on the inner
/// corners of its outline and on its outer ones, and turns those the skin asks for to the camera.
class BoardSkinGenerator : public Component {
public:
    /// Every piece made by the last `Init` anywhere, which the next one takes away: only the last board
    /// built wears the skin. Pieces gone with their scene read as null.
    static inline std::vector<Ref<GameObject>> m_BoardSkinElements;
    static inline const RunState::Reset runScoped_ = RunState::Keep(m_BoardSkinElements);

    Vec3 m_RotationOffset{0};
    Vec3 m_BoardCenter{0};
    Vec3 m_BoardSize{0};
    BoardSkinData m_CurrentSkin;
    Ref<GameObject> m_OffBoardElementLeft, m_OffBoardElementRight;
    std::vector<Ref<GameObject>> m_OnBoardElements;
    std::vector<Ref<GameObject>> m_CornerElements;
    /// Where the pieces are placed; the large ones may stand nearer the board (see `KeepClearOfHud`).
    std::vector<Vec3> m_OffBoardPositions, m_OnBoardPositions, m_CornerPositions;

    /// Of the screen's height, the top that the HUD's bar covers: its corner buttons stand there.
    static constexpr float kHudTopShare = 0.1f;

    void Init(const GridUtils::TileArray& tiles);
    /// Turns `object` to look at `camPos`, then by the Euler angles `offSet`.
    static void LookAtCamera(Transform& object, Vec3 offSet, Vec3 camPos);
    /// The skin of that selection: it wraps around the list both ways.
    static const BoardSkinData& SkinAt(const std::vector<BoardSkinData>& skins, int selected);

protected:
    void Update() override;

private:
    static void DestroyPreviousElements();
    void FitOffBoardElements(const Camera& camera);
    /// Brings a large piece from `wanted` toward the board, never onto it, and at the nearest shrinks it a
    /// little, until the top of the screen, where the HUD's buttons are, no longer hides any of it.
    void KeepClearOfHud(Transform& piece, Vec3 wanted, Vec3 scale, const Camera& camera, bool faces,
                        Vec3 offset) const;

    /// Of the large pieces as placed.
    Vec3 offBoardScales_[2] = {Vec3(1), Vec3(1)};
    /// The camera's position that the large pieces were last fitted for.
    std::optional<Vec3> fittedFor_;
    void FindPositions(const GridUtils::TileArray& tiles);
    /// A piece drawn at random from `elements`, or null when there is none to draw.
    GameObject* Place(const std::vector<std::string>& elements, Vec3 position, Transform* parent);
};

}  // namespace game
