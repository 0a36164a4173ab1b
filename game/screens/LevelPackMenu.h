#pragma once

#include "engine/ui/GridLayout.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"
#include "game/rules/LevelLists.h"

namespace game {

class LevelButton;

/// The page of one pack: a button for each of its levels. It is built again for every pack opened, on the
/// buttons made for the packs before.
class LevelPackMenu : public Component {
public:
    /// Makes one level button.
    Prefab levelButtonPrefab;
    Ref<GridLayout> levelButtonsParent;
    /// Above and below the rows of buttons, together.
    float gridMargins = 0;
    Ref<RectTransform> scrollableContent;
    Ref<RectTransform> menu;
    std::vector<Ref<LevelButton>> buttons;
    LevelPackData data;
    Ref<Text> packName;

    void Init(const LevelPackData& pack);
    void Show() { SetShown(true); }
    void ShowInstant() { SetShown(true); }
    void Hide() { SetShown(false); }
    void HideInstant() { SetShown(false); }

private:
    void SetShown(bool shown);
};

}  // namespace game
