/*
 * Turns the live level's difficulty number into a coloured word and pops the label in. With the
 * feature switched off, the label is left empty.
 */
#include "game/screens/LevelDifficultyUI.h"

#include "engine/tween/TransformTweens.h"
#include "game/board/LevelManager.h"
#include "game/root/Localization.h"
#include "game/root/R.h"
#include "game/root/RemoteConfigLoader.h"

namespace game {

void LevelDifficultyUI::Init() {
    m_DifficultyText->text.clear();
    if (!RemoteConfigLoader::DifficultyUIConfig.IsEnabled) return;

    const R& root = *R::get;
    const int difficulty = root.levelManager->level->lvlDifficulty;
    // Up to 3 is easy, 4 to 6 challenging, and 7 or more hard.
    const auto [key, color] = difficulty <= 3   ? std::pair("Difficulty.Easy", EasyColor)
                              : difficulty <= 6 ? std::pair("Difficulty.Challenging", MediumColor)
                                                : std::pair("Difficulty.Hard", HardColor);
    // On a boss level the text stays empty, as cleared above.
    if (!root.CheckIfBossID(root.lastLevelFinished))
        m_DifficultyText->text = Localization::GetTranslation(key);
    m_DifficultyText->color = color;

    Transform* label = m_DifficultyText->transform();
    // Starts from nothing, swells to 1.3 and settles at 1, in 0.6 s altogether.
    label->localScale = Vec3(0);
    TweenSequence(label).Append(TweenScale(label, 1.3f, 0.3f)).Append(TweenScale(label, 1, 0.3f));
}

}  // namespace game
