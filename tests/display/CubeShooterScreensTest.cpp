#include "engine/platform/Screen.h"
#include "game/modes/CubeShooterManager.h"
#include "game/modes/CubeShooterPatternHandler.h"
#include "game/modes/CubeShooterSave.h"
#include "game/root/RemoteConfigLoader.h"
#include "tests/display/DisplayTest.h"

namespace test {
namespace {

class ShooterScreens : public DisplayTest {
protected:
    void Enter(int cubes, bool filling, int storeys) {
        Prefs::SetInt("CubesCollected", cubes);
        Prefs::SetInt("LastLevelFinished", 20);
        Prefs::SetInt("CSPatternCompleted", storeys);
        Prefs::SetInt("CSPreviousPattern", 2);
        Prefs::SetInt("CSCurrentPattern", 4);
        Prefs::SetInt("CSNextPattern", 1);
        // The storey below as a player would have filled it.
        for (int line = 0; line < 5; ++line) {
            for (int block = 0; block < 5; ++block)
                Prefs::SetInt(Concat("CSNextL", line, "B", block, "Color"), (line * 3 + block * 7) % 16);
        }
        config.CubeShooterConfig.IsEnabled = true;
        config.CubeShooterConfig.IsFilling = filling;
        RemoteConfigLoader::Use(config);
        LoadScene("CubeShooter");
        Step();
    }
};

TEST_F(ShooterScreens, TheTowerMidGame) {
    Enter(400, true, 3);
    StepSeconds(2);
    Press(Screen::size() * Vec2(0.5f, 0.55f));
    StepSeconds(6);
    Shoot("shooter-filling");
    Release();
}

TEST_F(ShooterScreens, ThePlainTowerMidGame) {
    Enter(400, false, 3);
    StepSeconds(2);
    Press(Screen::size() * Vec2(0.5f, 0.55f));
    StepSeconds(0.6f);
    Shoot("shooter-plain");
    Release();
}

}  // namespace
}  // namespace test
