/*
 * Builds a partly filled tower, draws it with and without outlines, and compares the two pictures
 * pixel by pixel. The scene is stepped first and then left alone, so within a pair only the
 * camera's outline flag differs. The lines must darken a limited share of the picture, lighten
 * nothing, and leave chosen patches of sky and block faces exactly as they were.
 */
#include "engine/assets/Resources.h"
#include "engine/platform/Screen.h"
#include "game/modes/CubeShooterDestination.h"
#include "game/modes/CubeShooterManager.h"
#include "game/modes/CubeShooterPatternHandler.h"
#include "game/root/RemoteConfigLoader.h"
#include "tests/display/DisplayTest.h"

namespace test {
namespace {

class Outlines : public DisplayTest {
protected:
    /// The tower mid-game, drawn with the outlines and without.
    std::pair<Bitmap, Bitmap> DrawTower(int samples) {
        // Replaces the fixture's renderer, so that both pictures share one sample count. No step
        // may come between the two draws, or movement would be taken for outlines.
        renderer = std::move(*app::Renderer::Create(samples));
        Camera& camera = *Camera::main();
        camera.outlines = true;
        renderer->Draw();
        Bitmap outlined = renderer->Capture();
        camera.outlines = false;
        renderer->Draw();
        return {std::move(outlined), renderer->Capture()};
    }
};

// A sum of three channels, not a mean, so the limits below apply to the total: with 8-bit channels
// scaled to 0 to 1, a rise of 2 steps in all passes as unchanged and 3 steps count as lighter.
float Brightness(Color color) {
    return color.r + color.g + color.b;
}

/// Whether the two pictures differ anywhere in `area`.
bool DifferIn(const Bitmap& a, const Bitmap& b, const Rect& area) {
    // Edges are cut to whole pixels and the far edge is left out. The comparison is exact, and the
    // area must lie within both pictures, as nothing clips it here.
    for (int y = static_cast<int>(area.min.y); y < static_cast<int>(area.max().y); ++y) {
        for (int x = static_cast<int>(area.min.x); x < static_cast<int>(area.max().x); ++x) {
            if (a.GetPixel(x, y) != b.GetPixel(x, y)) return true;
        }
    }
    return false;
}

// The lines darken what they cross and leave alone what lies flat: the sky, and the faces of the blocks.
TEST_F(Outlines, DarkenTheEdgesOfTheTowerAndNothingFlat) {
    config = *Resources::Load<DebugRemoteConfigData>("RemoteConfig");
    Prefs::SetInt("LastLevelFinished", 29);
    Prefs::SetInt("CubesCollected", 400);
    Prefs::SetInt("CSPatternCompleted", 2);
    RemoteConfigLoader::Use(config);
    LoadScene("CubeShooter");
    StepSeconds(2);
    // The press is held while the scene runs for five seconds; after the release, more time passes
    // so that the tower is at rest when drawn.
    Press(Screen::size() / 2.0f);
    StepSeconds(5);
    Release();
    StepSeconds(1.5f);
    // The middle of the front face of every block that is whole, and away from the others' edges.
    std::vector<Vec2> faces;
    const Camera& camera = *Camera::main();
    for (const CubeShooterDestination* block :
         CubeShooterManager::Instance()->currentPattern()->destinations()) {
        // Blocks short of their full count of cubes are passed over, as their faces are not yet
        // whole.
        if (block->GetProgress() < CubeShooterManager::Instance()->CubeNeededPerElement) continue;
        const Transform& place = *block->transform();
        // Goes from the block's centre half its depth towards smaller z, the side facing the
        // camera: a block 1 deep at z = 4 is sampled at z = 3.5.
        faces.push_back(
            Vec2(camera.WorldToScreenPoint(place.position() - place.lossyScale() * Vec3(0, 0, 0.5f))));
    }
    // With an empty list the loop over faces would check nothing and still pass.
    ASSERT_GE(faces.size(), 2u) << "blocks filled";

    // Runs without multisampling and with four samples. The sky points further down are fixed
    // pixels that suit the 540 by 960 window of SetUp.
    for (const int samples : {0, 4}) {
        const auto [outlined, plain] = DrawTower(samples);
        EXPECT_TRUE(outlined.WritePng(ScreenshotFile(Concat("outlines-msaa", samples))));
        int darker = 0, lighter = 0;
        for (int y = 0; y < plain.height; ++y) {
            for (int x = 0; x < plain.width; ++x) {
                const float change = Brightness(outlined.GetPixel(x, y)) - Brightness(plain.GetPixel(x, y));
                darker += change < -0.05f;
                lighter += change > 0.01f;
            }
        }
        // For 540 by 960 pixels the limits allow roughly 15,600 to 62,200 darkened ones: enough
        // for lines to be there, too few for whole faces to be shaded.
        const float shareDarker = static_cast<float>(darker) / static_cast<float>(plain.width * plain.height);
        EXPECT_GT(shareDarker, 0.03f) << samples << " samples: lines along the storeys and their blocks";
        EXPECT_LT(shareDarker, 0.12f) << samples << " samples: lines, not a wash";
        EXPECT_EQ(lighter, 0) << samples << " samples";
        // The sky above the tower and beside it.
        for (const Vec2 corner : {Vec2(30, 160), Vec2(510, 160), Vec2(30, 460), Vec2(510, 620)})
            EXPECT_FALSE(DifferIn(outlined, plain, Around(corner, Vec2(16))))
                << samples << " samples, the sky at " << corner.x << ", " << corner.y;
        for (const Vec2 face : faces)
            EXPECT_FALSE(DifferIn(outlined, plain, Around(face, Vec2(6))))
                << samples << " samples, a block's face at " << face.x << ", " << face.y;
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    }
}

}  // namespace
}  // namespace test
