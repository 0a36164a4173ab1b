#include <functional>

#include "engine/assets/Resources.h"
#include "engine/render/Light.h"
#include "game/board/Cube.h"
#include "tests/display/DisplayTest.h"

namespace test {
namespace {

class Shadows : public DisplayTest {};

// The depth of what stands still is kept from frame to frame, so each frame is drawn again by a renderer
// that knows nothing of the frames before, and the two must agree to the pixel.
TEST_F(Shadows, FollowWhatMovesStopsAndGoesFrameByFrame) {
    config = *Resources::Load<DebugRemoteConfigData>("RemoteConfig");
    Prefs::SetInt("LastLevelFinished", 29);
    Prefs::SetInt("TutoBoosterShown", 1);
    LoadMain();
    StepSeconds(3);
    Transform& cube = *board().listCubes.front()->transform();
    Transform& sun = *Light::All().back()->transform();
    const Vec3 start = cube.position();
    const std::pair<const char*, std::function<void()>> frames[] = {
        {"the board at rest", [] {}},
        {"still at rest", [] {}},
        {"a cube lifted", [&] { cube.SetPosition(start + Vec3(0, 1.5f, 0)); }},
        {"lifted further", [&] { cube.SetPosition(start + Vec3(0.5f, 2.5f, 0)); }},
        {"left in the air", [] {}},
        {"and there again", [] {}},
        {"hidden", [&] { cube.localScale = Vec3(0); }},
        {"the sun turned", [&] { sun.SetRotation(glm::angleAxis(0.2f, Vec3(0, 1, 0)) * sun.rotation()); }},
    };
    for (const auto& [what, change] : frames) {
        change();
        renderer->Draw();
        const Bitmap kept = renderer->Capture();
        const auto fresh = app::Renderer::Create();
        ASSERT_TRUE(fresh);
        (*fresh)->Draw();
        EXPECT_EQ(PixelsApart(kept, (*fresh)->Capture()), 0) << what;
    }
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

}  // namespace
}  // namespace test
