#pragma once

#include "engine/assets/Resources.h"
#include "tests/display/DisplayTest.h"

namespace test {

/// The map scene as the shipped configuration shows it, at noon.
class MapDisplayTest : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        config = *Resources::Load<DebugRemoteConfigData>("RemoteConfig");
        clock.utc += std::chrono::hours(12);
        // The tower builder's announcement is behind the player: from its level on it would cover the map.
        Prefs::SetInt("CSTutorialShown", 1);
    }
    void OpenMap(int lastLevelFinished) {
        Prefs::SetInt("LastLevelFinished", lastLevelFinished);
        RemoteConfigLoader::Use(config);
        LoadScene("MapMenu");
        StepSeconds(1);
    }
};

}  // namespace test
