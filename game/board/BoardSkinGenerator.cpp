#include "game/board/BoardSkinGenerator.h"

#include "engine/assets/ModelAsset.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldBounds.h"
#include "game/root/R.h"

namespace game {
namespace {

/// How far beyond the board's far edge the large pieces stand, before the board's own share.
constexpr float kOffBoardDistance = 2.5f;
/// The share of the board's depth that the large pieces grow by and stand further off by.
constexpr float kOffBoardShareOfDepth = 0.05f;
constexpr float kLookEpsilon = 1e-5f;
/// How far the board's plinths reach beyond its last cells' middles.
constexpr float kBoardOverhang = 0.56f;
/// How far at a time a large piece comes nearer the board when the HUD would hide it, and how much it
/// shrinks at a time, down to the smallest share of its size, when it can come no nearer.
constexpr float kClearingStep = 0.1f;
constexpr float kShrinkStep = 0.05f;
constexpr float kSmallestShare = 0.6f;

void TurnEach(const std::vector<Ref<GameObject>>& pieces, Vec3 offset, Vec3 camera) {
    for (GameObject* piece : pieces) {
        if (piece) BoardSkinGenerator::LookAtCamera(*piece->transform(), offset, camera);
    }
}

}  // namespace

const BoardSkinData& BoardSkinGenerator::SkinAt(const std::vector<BoardSkinData>& skins, int selected) {
    const int count = static_cast<int>(skins.size());
    return skins[(selected % count + count) % count];
}

void BoardSkinGenerator::DestroyPreviousElements() {
    for (auto piece = m_BoardSkinElements.rbegin(); piece != m_BoardSkinElements.rend(); ++piece) {
        if (*piece) Destroy(*piece);
    }
    m_BoardSkinElements.clear();
}

void BoardSkinGenerator::Init(const GridUtils::TileArray& tiles) {
    DestroyPreviousElements();
    m_OnBoardElements.clear();
    m_CornerElements.clear();
    m_OffBoardPositions.clear();
    m_OnBoardPositions.clear();
    m_CornerPositions.clear();
    m_OffBoardElementLeft = m_OffBoardElementRight = nullptr;
    fittedFor_.reset();

    // The settings refuse an empty list of board skins, so there is always one to wrap onto.
    m_CurrentSkin = SkinAt(R::get->settings->boardSkins, R::get->currentBoardSkin);
    FindPositions(tiles);

    const float k = kOffBoardShareOfDepth * m_BoardSize.z;
    if (!m_CurrentSkin.m_OffBoardElements.empty()) {
        std::vector<GameObject*> placed;
        for (const Vec3 position : m_OffBoardPositions) {
            GameObject* piece = Place(m_CurrentSkin.m_OffBoardElements, position, nullptr);
            if (piece) {
                piece->transform()->localScale += Vec3(k);
                offBoardScales_[placed.size()] = piece->transform()->localScale;
            }
            placed.push_back(piece);
        }
        m_OffBoardElementLeft = placed[0];
        m_OffBoardElementRight = placed[1];
    }
    for (const Vec3 position : m_OnBoardPositions) {
        if (GameObject* piece = Place(m_CurrentSkin.m_OnBoardElements, position, transform()))
            m_OnBoardElements.push_back(piece);
    }
    for (const Vec3 position : m_CornerPositions) {
        if (GameObject* piece = Place(m_CurrentSkin.m_CornerElements, position, transform()))
            m_CornerElements.push_back(piece);
    }
}

void BoardSkinGenerator::FindPositions(const GridUtils::TileArray& tiles) {
    const int width = static_cast<int>(tiles.size()), height = static_cast<int>(tiles.front().size());
    const Vec3 a = tiles[0][0]->transform()->position();
    const Vec3 b = tiles[width - 1][height - 1]->transform()->position();
    m_BoardCenter = (a + b) / 2.0f;
    m_BoardSize = b - a;
    const float k = kOffBoardShareOfDepth * m_BoardSize.z;

    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const TileGrid* tile = tiles[x][y];
            if (!tile->IsAnyCorner() || !tile->gameObject()->activeSelf()) continue;
            const bool isInner = x != 0 && y != 0 && x != width - 1 && y != height - 1;
            (isInner ? m_OnBoardPositions : m_CornerPositions).push_back(tile->transform()->position());
        }
    }
    const float beyond = b.z + kOffBoardDistance + k;
    m_OffBoardPositions = {{a.x, m_BoardCenter.y, beyond}, {b.x, b.y, beyond}};
}

GameObject* BoardSkinGenerator::Place(const std::vector<std::string>& elements, Vec3 position,
                                      Transform* parent) {
    if (elements.empty()) return nullptr;
    GameObject* piece = Instantiate(ModelPrefab(elements[Random::Index(elements.size())]), parent);
    if (!piece) return nullptr;
    piece->transform()->SetPosition(position);
    piece->transform()->SetRotation(kNoRotation);
    m_BoardSkinElements.push_back(piece);
    return piece;
}

void BoardSkinGenerator::Update() {
    const Camera* camera = Camera::main();
    if (!camera) return;
    const Vec3 at = camera->transform()->position();
    const BoardSkinData& skin = m_CurrentSkin;
    if (fittedFor_ != at) FitOffBoardElements(*camera);
    // A skin may ask for turns of pieces it does not have; there is then nothing to turn.
    if (skin.IsOffBoardLookAtCamera) {
        if (m_OffBoardElementLeft)
            LookAtCamera(*m_OffBoardElementLeft->transform(), skin.OffBoardOffsetLeft, at);
        if (m_OffBoardElementRight)
            LookAtCamera(*m_OffBoardElementRight->transform(), skin.OffBoardOffsetRight, at);
    }
    if (skin.IsOnBoardLookAtCamera) TurnEach(m_OnBoardElements, skin.OnBoardOffset, at);
    if (skin.IsCornerLookAtCamera) TurnEach(m_CornerElements, skin.CornerOffset, at);
}

void BoardSkinGenerator::FitOffBoardElements(const Camera& camera) {
    fittedFor_ = camera.transform()->position();
    const BoardSkinData& skin = m_CurrentSkin;
    const bool faces = skin.IsOffBoardLookAtCamera;
    if (m_OffBoardElementLeft) {
        KeepClearOfHud(*m_OffBoardElementLeft->transform(), m_OffBoardPositions[0], offBoardScales_[0],
                       camera, faces, skin.OffBoardOffsetLeft);
    }
    if (m_OffBoardElementRight) {
        KeepClearOfHud(*m_OffBoardElementRight->transform(), m_OffBoardPositions[1], offBoardScales_[1],
                       camera, faces, skin.OffBoardOffsetRight);
    }
}

void BoardSkinGenerator::KeepClearOfHud(Transform& piece, Vec3 wanted, Vec3 scale, const Camera& camera,
                                        bool faces, Vec3 offset) const {
    // The board's far edge reaches up to the HUD on every board, so that at the distance the skin gives
    // them these pieces would stand under its corner buttons, or off the screen.
    const float farEdge = m_BoardCenter.z + m_BoardSize.z / 2 + kBoardOverhang;
    const Vec3 camPos = camera.transform()->position();
    const auto isClear = [&] {
        if (faces) LookAtCamera(piece, offset, camPos);
        return ScreenBounds(piece, camera).max.y <= camera.pixelRect().max().y * (1 - kHudTopShare);
    };
    piece.localScale = scale;
    for (Vec3 at = wanted;; at.z -= kClearingStep) {
        piece.SetPosition(at);
        if (isClear() || WorldBounds(piece).min.z - kClearingStep < farEdge) break;
    }
    for (float share = 1 - kShrinkStep; !isClear() && share >= kSmallestShare - 1e-4f; share -= kShrinkStep)
        piece.localScale = scale * share;
}

void BoardSkinGenerator::LookAtCamera(Transform& object, Vec3 offSet, Vec3 camPos) {
    const Vec3 toCamera = camPos - object.position();
    const float length = glm::length(toCamera);
    Quat look = kNoRotation;
    if (length > kLookEpsilon) {
        const Vec3 forward = toCamera / length;
        const Vec3 up(0, 1, 0);
        // Straight above or below, the world's up gives no side to turn about.
        look = glm::length(glm::cross(up, forward)) > kLookEpsilon ? glm::quatLookAtLH(forward, up)
               : forward.y > 0                                     ? Euler({-90, 0, 0})
                                                                   : Euler({90, 0, 0});
    }
    object.SetRotation(look * Euler(offSet));
}

}  // namespace game
