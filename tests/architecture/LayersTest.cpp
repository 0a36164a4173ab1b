/*
 * Holds the real source tree to the layer rules and checks the rules themselves against a table of
 * examples. The first test passes each line from ReadIncludes to LayerViolation; the second reads
 * no files, as it passes pairs of paths directly. The table holds both allowed and refused pairs,
 * so a rule that refuses too much can fail as well as one that refuses too little.
 */
#include <gmock/gmock.h>

#include "tests/architecture/Layers.h"

namespace test {
namespace {

TEST(Layers, EveryIncludeInTheTreePointsDownward) {
    const std::vector<IncludeLine> includes = ReadIncludes(HUESLIDE_SOURCE_DIR);
    // An empty or tiny scan would satisfy the loop below without checking much.
    ASSERT_GT(includes.size(), 100u) << "the source tree was not found at " << HUESLIDE_SOURCE_DIR;
    for (const IncludeLine& include : includes) {
        const std::optional<std::string> violation =
            LayerViolation(include.file, include.included, include.isSystemInclude);
        // Stops at the first violation. The message is built only on failure, so the optional
        // holds a value when it is dereferenced.
        ASSERT_FALSE(violation) << include.file << ":" << include.line << ": " << *violation;
    }
}

TEST(Layers, RefuseWhatPointsTheWrongWay) {
    struct Case {
        const char* file;
        const char* included;
        // True for an include in angle brackets, which meets the desktop-header rule instead of
        // the folder rules.
        bool system;
        // The expected verdict: true when LayerViolation should return no reason.
        bool allowed;
    };
    // Some rows set a rule beside its exception: tools/levels/ may not include
    // game/scenes/Scenes.h while tools/soak/ may, and GameTest.h may include EngineTest.h but not
    // the other way round.
    const Case cases[] = {
        {"engine/core/World.cpp", "engine/core/Log.h", false, true},
        {"engine/ui/Canvas.cpp", "game/root/R.h", false, false},
        {"engine/ui/Canvas.cpp", "sdk/Ads.h", false, false},
        {"engine/render/Mesh.cpp", "app/gl/Program.h", false, false},
        {"engine/render/Mesh.cpp", "SDL2/SDL.h", true, false},
        {"engine/render/Mesh.cpp", "epoxy/gl.h", true, false},
        {"engine/render/Mesh.cpp", "glm/glm.hpp", true, true},
        {"sdk/Ads.cpp", "engine/core/Log.h", false, true},
        {"sdk/Ads.cpp", "game/root/R.h", false, false},
        {"sdk/Ads.cpp", "app/App.h", false, false},
        {"game/rules/MoveRules.h", "engine/core/Random.h", false, true},
        {"game/rules/LevelTemplate.cpp", "engine/assets/Resources.h", false, true},
        {"game/rules/MoveRules.h", "engine/core/Component.h", false, false},
        {"game/rules/MoveRules.h", "engine/ui/Text.h", false, false},
        {"game/rules/MoveRules.h", "game/root/R.h", false, false},
        {"game/rules/MoveRules.h", "game/board/Cube.h", false, false},
        {"game/board/Level.cpp", "game/rules/MoveRules.h", false, true},
        {"game/board/Level.cpp", "sdk/Brindlecore.h", false, true},
        {"game/board/Level.cpp", "tools/levels/Solver.h", false, false},
        {"game/board/Level.cpp", "app/gl/Renderer.h", false, false},
        {"game/root/R.cpp", "game/scenes/Scenes.h", false, false},
        {"game/scenes/MainScene.cpp", "game/scenes/Stage.h", false, true},
        {"game/root/SoundManager.cpp", "SDL2/SDL_mixer.h", true, false},
        {"app/App.cpp", "game/scenes/Scenes.h", false, true},
        {"app/App.cpp", "SDL2/SDL.h", true, true},
        {"app/App.cpp", "tools/levels/Solver.h", false, false},
        {"tools/levels/Solver.cpp", "game/rules/MoveRules.h", false, true},
        {"tools/levels/Solver.cpp", "game/scenes/Scenes.h", false, false},
        {"tools/levels/Solver.cpp", "app/App.h", false, false},
        {"tools/soak/SoakLaunch.cpp", "game/scenes/Scenes.h", false, true},
        {"tests/game/root/RootTest.cpp", "game/scenes/Stage.h", false, true},
        {"tests/support/HeadlessEngine.h", "engine/core/Runtime.h", false, true},
        {"tests/support/HeadlessEngine.h", "game/root/R.h", false, false},
        {"tests/support/EngineTest.h", "tests/support/GameTest.h", false, false},
        {"tests/support/GameTest.h", "tests/support/EngineTest.h", false, true},
        {"tests/support/HeadlessGame.cpp", "game/scenes/Scenes.h", false, true},
        {"bench/RenderBench.cpp", "app/gl/Renderer.h", false, true},
    };
    for (const Case& c : cases) {
        // EXPECT lets the remaining rows run after a mismatch, so one run shows every row that
        // disagrees.
        EXPECT_EQ(!LayerViolation(c.file, c.included, c.system), c.allowed) << c.file << " -> " << c.included;
    }
}

}  // namespace
}  // namespace test
