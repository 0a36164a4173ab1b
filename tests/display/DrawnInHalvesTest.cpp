#include "engine/assets/Resources.h"
#include "engine/platform/Screen.h"
#include "game/root/RemoteConfigLoader.h"
#include "tests/display/DisplayTest.h"

namespace test {
namespace {

class DrawnInHalves : public DisplayTest {};

// A software renderer may be handed a view's solid meshes in two halves, to shade the first while the
// second is still being set up; the frame must not show where it was cut. The cube shooter's tower has
// everything that a cut could go wrong on: many parts, copies by the dozen, hatching that lets what is
// behind it show through, and the sky drawn last.
TEST_F(DrawnInHalves, LookAsDrawnWhole) {
    config = *Resources::Load<DebugRemoteConfigData>("RemoteConfig");
    Prefs::SetInt("LastLevelFinished", 29);
    Prefs::SetInt("CubesCollected", 600);
    RemoteConfigLoader::Use(config);
    LoadScene("CubeShooter");
    Press(Screen::size() / 2.0f);
    StepSeconds(3);

    renderer = std::move(*app::Renderer::Create(0));
    const auto draw = [&](bool inHalves) {
        renderer->SetFlushesHalfway(inHalves);
        renderer->Draw();
        return renderer->Capture();
    };
    const Bitmap whole = draw(false);
    EXPECT_EQ(PixelsApart(whole, draw(true)), 0);
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

}  // namespace
}  // namespace test
