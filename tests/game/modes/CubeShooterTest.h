#pragma once

#include "engine/core/SceneManager.h"
#include "engine/platform/Screen.h"
#include "game/modes/CubeShooterDestination.h"
#include "game/modes/CubeShooterManager.h"
#include "game/modes/CubeShooterPatternHandler.h"
#include "game/modes/CubeShooterSave.h"
#include "tests/support/GameTest.h"

namespace test {

/// The cube shooter's scene, entered with a number of cubes in one variant or the other.
class CubeShooterTest : public GameTest {
protected:
    void Enter(int cubes, bool filling) {
        Prefs::SetInt("CubesCollected", cubes);
        if (!Prefs::HasKey("LastLevelFinished")) Prefs::SetInt("LastLevelFinished", 20);
        config.CubeShooterConfig.IsEnabled = true;
        config.CubeShooterConfig.IsFilling = filling;
        RemoteConfigLoader::Use(config);
        LoadScene("CubeShooter");
        Step();
    }
    static CubeShooterManager& shooter() { return *CubeShooterManager::Instance(); }
    static CubeShooterPatternHandler& storey() { return *shooter().currentPattern(); }
    static int Cubes() { return root().cubesCollected(); }
    /// Holds the finger down in the middle of the screen until the cubes are spent or `seconds` pass.
    void ShootFor(float seconds) {
        Press(Screen::size() / 2.0f);
        for (int frame = 0; frame * kFrame < seconds && Cubes() > 0; ++frame) Step();
        Release();
    }
    void ShootAll() {
        Press(Screen::size() / 2.0f);
        StepUntil([] { return Cubes() == 0; });
        Release();
    }
    /// The stored progress of every block of the storey being filled.
    static std::vector<int> Progress() {
        std::vector<int> progress;
        for (const CubeShooterDestination* block : storey().destinations())
            progress.push_back(block->GetProgress());
        return progress;
    }
    static std::string scene() { return SceneManager::GetActiveScene().name; }
};

}  // namespace test
