/*
 * Lays out the cube skins and dresses boards in the board skins, keeping pictures and checking
 * what can be told by code. The cube test places its skins in rows, paints them from a palette,
 * and after one shot samples the pixels around the projected place of each. The board test plays
 * the same small board once per skin and compares the generator's output with the skin's data.
 */
#include "engine/assets/ModelAsset.h"
#include "game/board/BoardSkinGenerator.h"
#include "game/board/SkinColor.h"
#include "game/board/TileGrid.h"
#include "game/scenes/Stage.h"
#include "tests/display/DisplayTest.h"

namespace test {
namespace {

// Skins take these in turn by index modulo the palette's size, so the ninth skin has the first
// colour again.
constexpr std::uint32_t kPalette[] = {0xFF5672, 0x3584FF, 0xFFCB2E, 0x2FD49A,
                                      0xFF8A2B, 0x8655F0, 0x35D3E8, 0xF0428F};

/// The authored models as the game's camera and light show them, for a person to look at.
class Gallery : public DisplayTest {
protected:
    /// A camera like the game's, `distance` away from the middle of the floor.
    Camera* Stage(float distance) {
        // The camera is moved back along its own line of sight, which keeps the world's origin in
        // the middle of the view at any distance.
        Camera* camera = AddCameraAndLight();
        camera->transform()->SetPosition(camera->transform()->rotation() * Vec3(0, 0, -distance));
        AddBackgroundPlane(Material::Gradient(Color::Rgb(0x6F7BF7), Color::Rgb(0x8FD8F5)));
        return camera;
    }
};

/// Near in hue and not grey: the cube's colour shows through whatever the skin does with it.
bool ShowsHue(Color seen, Color wanted) {
    // Gives the hue in degrees, or -1 when the channels are too close together to tell one. Adding
    // 6 before the remainder keeps reds from going negative: 0xFF5672 gives (86 - 114) / 169 + 6 =
    // 5.83, so 350 degrees and not -10, which would pass for grey.
    const auto hue = [](Color c) {
        const float high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
        if (high - low < 0.12f) return -1.0f;
        const float h = high == c.r   ? std::fmod((c.g - c.b) / (high - low) + 6, 6.0f)
                        : high == c.g ? (c.b - c.r) / (high - low) + 2
                                      : (c.r - c.g) / (high - low) + 4;
        return h * 60;
    };
    // Hues lie on a circle, so the shorter way round counts: 350 and 5 are 15 degrees apart, not
    // 345.
    const float a = hue(seen), b = hue(wanted);
    return a >= 0 && std::min(std::abs(a - b), 360 - std::abs(a - b)) < 25;
}

TEST_F(Gallery, EveryCubeSkinShowsTheColourItIsGiven) {
    Camera* camera = Stage(24);
    const std::vector<CubeSkin>& skins = settings->skins;
    const int columns = 4;
    std::vector<std::pair<Vec3, Color>> tops;
    for (int index = 0; index < std::ssize(skins); ++index) {
        // Centres the grid on the origin. The four columns are at x = -2.25, -0.75, 0.75 and 2.25;
        // the whole-number division gives the last row's index, so ten skins make rows at z = 1.6,
        // 0 and -1.6.
        const Vec3 at(1.5f * (index % columns - (columns - 1) / 2.0f), 0.5f,
                      -1.6f * (index / columns - (std::ssize(skins) - 1) / columns / 2.0f));
        MeshRenderer::Create("Tile", nullptr, MeshShape::BevelledCube, Material::Lit(Color::Rgb(0xF0F2FA)),
                             at - Vec3(0, 0.7f, 0), {1.2f, 0.4f, 1.2f});
        GameObject* skin = Instantiate(skins[index].AsPrefab());
        skin->transform()->SetPosition(at);
        skin->transform()->localScale = Vec3(0.9f);
        const Color color = Color::Rgb(kPalette[index % std::size(kPalette)]);
        PaintSkin(*skin->GetComponent<MeshRenderer>(), Material::Lit(color, 0.6f));
        tops.emplace_back(at, color);
    }
    Shoot("cube-skins");
    for (std::size_t index = 0; index < tops.size(); ++index) {
        const auto& [at, color] = tops[index];
        const Vec3 point = camera->WorldToScreenPoint(at);
        int matching = 0;
        // Offsets from -20 to 18 in steps of two make 20 by 20 samples. Only 30 percent need the
        // hue, which leaves room for a skin's own details.
        for (int dy = -20; dy < 20; dy += 2) {
            for (int dx = -20; dx < 20; dx += 2)
                matching += ShowsHue(picture.GetPixel(point.x + dx, point.y + dy), color);
        }
        EXPECT_GT(matching, 120) << skins[index].name << ": of 400 points around its top";
    }
}

TEST_F(Gallery, EveryBoardSkinDressesABoard) {
    // Goal corners on the edge of the grid and one inside it.
    const BoardArt notched{{"##XAAAX", "##B...B", "XAX.b.B", "B.....B", "B.a..cB", "B.....B", "XAAAAAX"}};
    config.ShopRemoteConfig.IsBoardSkinEnabled = true;
    for (int index = 0; index < std::ssize(settings->boardSkins); ++index) {
        // Both preferences must be in place before Play; the assertion after it confirms that the
        // board wears this skin before the picture is kept under its index.
        Prefs::SetInt("BoardSkinKey", index);
        Prefs::SetString("BoardSkinSaveKey", R"({"m_SaveState":[1,1,1,1,1,1,1]})");
        Play(notched);
        StepSeconds(2);
        ASSERT_EQ(root().currentBoardSkin, index);
        Shoot(Concat("board-skin-", index));
        const BoardSkinData& skin = settings->boardSkins[index];
        // Corner elements must appear exactly when the skin has some to offer; how many there are
        // is not compared.
        EXPECT_EQ(BoardSkinGenerator::m_BoardSkinElements.empty(), skin.m_CornerElements.empty()) << index;
    }
}

}  // namespace
}  // namespace test
