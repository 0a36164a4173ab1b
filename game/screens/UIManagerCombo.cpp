/*
 * Shows the combo count and its praise word, places them beside the board, and plays the fever
 * letters and the flying combo effect. UpdateCombo refreshes the texts and restarts the one timer
 * that later fades them out. PlaceAnchors puts four markers at the board's edges; PlaceCombo and
 * AnimFxCombo read them, so it has to run first. Tweens are grouped by id, so that a new step can
 * cancel what an earlier one left running.
 */
#include "engine/tween/TransformTweens.h"
#include "engine/tween/VisualTweens.h"
#include "engine/ui/Canvas.h"
#include "game/board/LevelManager.h"
#include "game/root/CanvasPositioningExtensions.h"
#include "game/root/Localization.h"
#include "game/root/R.h"
#include "game/root/U.h"
#include "game/rules/ComboPraise.h"
#include "game/screens/UIManager.h"

namespace game {
namespace {

constexpr char kScaleComboTweenId[] = "TweenScaleComboNumber";
constexpr char kHideComboTweenId[] = "TweenHideComboNumber";
constexpr char kFeverTweenId[] = "TweenFever";
constexpr float kPopSeconds = 0.2f;
constexpr float kFadeSeconds = 0.15f;

// The fever letters rise from below, then bob about their place.
constexpr float kFeverStartY = -500;
constexpr float kFeverRiseY = 50;
constexpr float kFeverBobY = -50;
constexpr float kFeverGrowSeconds = 0.35f;
constexpr float kFeverRiseSeconds = 0.45f;
constexpr float kFeverBobSeconds = 0.55f;
constexpr float kFeverLetterDelay = 0.075f;
constexpr float kFeverShrinkSeconds = 0.2f;
constexpr float kFeverShrinkDelay = 0.04f;
constexpr float kFeverHideWait = 0.2f;

constexpr float kFxComboSeconds = 0.6f;
constexpr char kComboFillName[] = "ComboFill";
/// Kept between the combo and the screen's edges, in canvas units.
constexpr float kComboScreenMargin = 20;

ComboThresholds Thresholds() {
    const R& root = *R::get;
    return {root.niceComboThreshold, root.greatComboThreshold, root.amazingComboThreshold};
}

void Show(Text* text, bool shown) {
    if (text) text->SetEnabled(shown);
}

/// Of the zone being played, wrapping a colour that the zone has no entry for.
Color ColorOfZone(const std::vector<Color>& colors, int id) {
    // A zone without colours gives white, which also keeps the modulo below from dividing by zero.
    if (colors.empty()) return kWhite;
    const int count = static_cast<int>(colors.size());
    // The second modulo brings negative ids into range: with four colours, 5 gives 1, and -1 gives
    // -1, then 3.
    return colors[(id % count + count) % count];
}

/// Moves `rect` by as little as keeps its rectangle on the canvas.
void KeepOnCanvas(RectTransform& rect, const Canvas& canvas) {
    const std::array<Vec3, 4> corners = rect.GetWorldCorners();
    const std::array<Vec3, 4> screen = canvas.rectTransform()->GetWorldCorners();
    // The corners are in world units, so the margin is scaled from canvas units to match.
    const float margin = kComboScreenMargin * canvas.scaleFactor();
    const auto push = [margin](float low, float high, float min, float max) {
        // Too wide for both margins: centred instead. On a canvas from 0 to 1000, a span from 300
        // to 1290 moves by -295, to 5 and 995.
        if (high - low > max - min - 2 * margin) return (min + max - low - high) / 2;
        // At most one term is not zero here: a span from 950 to 1050 on that canvas moves by 980 -
        // 1050 = -70.
        return std::max(min + margin - low, 0.0f) + std::min(max - margin - high, 0.0f);
    };
    const Vec3 shift(push(corners[0].x, corners[2].x, screen[0].x, screen[2].x),
                     push(corners[0].y, corners[2].y, screen[0].y, screen[2].y), 0);
    rect.SetPosition(rect.position() + shift);
}

}  // namespace

void UIManager::UpdateCombo(int /*cubeTypeID*/) {
    if (!comboNumber || !comboText) return;
    const int combo = R::get->levelManager->level->combo;
    if (combo >= kComboShownFrom) {
        Show(comboNumber, true);
        Show(comboText, true);
        // Stopping the timer does not stop a fade that it has begun, so the fade is killed before
        // the alpha is set back.
        Tweens::Kill(kHideComboTweenId);
        // The word gets its alpha back only with a new praise, so a faded one stays out of sight
        // while the count goes on.
        U::SetAlpha(comboNumber.get(), 1);
        if (const std::optional<PraiseLook> praise = PraiseFor(combo, Thresholds())) {
            if (praise->cutsPreviousPop) Tweens::Kill(kScaleComboTweenId);
            const FontStyle& font = praise->praise == Praise::Nice    ? fontNice
                                    : praise->praise == Praise::Great ? fontGreat
                                                                      : fontAmazing;
            U::SetAlpha(comboText.get(), 1);
            // The word grows from nothing, the number from the scale it has.
            comboText->transform()->localScale = Vec3(0);
            comboText->text = Localization::GetTranslation(praise->key);
            font.ApplyTo(*comboText);
            font.ApplyTo(*comboNumber);
            TweenScale(comboNumber->transform(), praise->countScale, kPopSeconds)
                .SetEase(Ease::OutBack)
                .SetId(kScaleComboTweenId);
            TweenScale(comboText->transform(), praise->wordScale, kPopSeconds)
                .SetEase(Ease::OutBack)
                .SetId(kScaleComboTweenId);
        }
        comboNumber->text = ComboCountText(combo);
    } else {
        Show(comboNumber, false);
        Show(comboText, false);
        // Undoes the scale that the last praise left on the number.
        comboNumber->transform()->localScale = comboText->transform()->localScale = Vec3(1);
        fontBase.ApplyTo(*comboNumber);
    }
    // Restarted at each call, so the fade comes timerComboText seconds after the last update, not
    // after the first.
    comboNumberCoroutine.Stop();
    comboNumberCoroutine = StartSequence(AnimHideCombo());
}

Sequence UIManager::AnimHideCombo() {
    co_await Wait(timerComboText);
    for (Text* text : {comboNumber.get(), comboText.get()}) {
        TweenAlpha(text, 0, kFadeSeconds).SetEase(Ease::InQuad).SetId(kHideComboTweenId);
    }
}

void UIManager::HideCombo() {
    if (!comboNumber || !comboText) return;
    Tweens::Kill(kHideComboTweenId);
    // Hides by alpha and leaves the texts enabled; the next UpdateCombo of a long enough combo
    // makes the number visible again.
    U::SetAlpha(comboNumber.get(), 0);
    U::SetAlpha(comboText.get(), 0);
    fontBase.ApplyTo(*comboNumber);
}

void UIManager::PlaceAnchors() {
    const Level* board = R::get->levelManager->level;
    const Canvas* canvas = gameObject()->GetComponent<Canvas>();
    if (!board || !canvas || board->grid.empty() || !anchorComboDown) return;
    const auto& grid = board->grid;
    // The grid is a list of columns, and the first column's height stands for all.
    const int width = static_cast<int>(grid.size()), height = static_cast<int>(grid.front().size());
    const auto place = [&](RectTransform* anchor, int x, int y) {
        const Vec3 cell = grid[x][y]->transform()->position();
        anchor->anchoredPosition = Vec2(CanvasPositioningExtensions::WorldToCanvasPosition(*canvas, cell));
    };
    // On a board 5 wide and 7 high the cells are (2, 0), (2, 6), (4, 3) and (0, 3); an even width
    // takes the column right of the middle.
    place(anchorComboDown, width / 2, 0);
    place(anchorComboUp, width / 2, height - 1);
    place(anchorComboRight, width - 1, height / 2);
    place(anchorComboLeft, 0, height / 2);
}

RectTransform* UIManager::ComboAnchor(Direction direction) const {
    switch (direction) {
        case Direction::Right:
            return anchorComboRight;
        case Direction::Down:
            return anchorComboDown;
        case Direction::Left:
            return anchorComboLeft;
        case Direction::Up:
            return anchorComboUp;
    }
    // Reached by a value outside the four sides; callers check for null.
    return nullptr;
}

void UIManager::PlaceCombo(Direction direction) {
    const RectTransform* anchor = ComboAnchor(direction);
    if (!anchor || !comboCont) return;
    comboCont->SetPosition(anchor->position());
    // An edge cell can be close to the screen's side, and the word is wider than the board's margin.
    if (const Canvas* canvas = gameObject()->GetComponent<Canvas>()) KeepOnCanvas(*comboCont, *canvas);
}

void UIManager::ResetPosCombo() {
    if (comboCont) comboCont->anchoredPosition = Vec2(basePosCombo);
}

void UIManager::ShowFever() {
    StartSequence(AnimShowFever());
}

Sequence UIManager::AnimShowFever() {
    HideCombo();
    const LevelManager& manager = *R::get->levelManager;
    const ZoneColor& zone = manager.listZoneColors[manager.currentZoneID];
    const Color face = ColorOfZone(zone.listColors, manager.lastComboID);
    const Color edge = ColorOfZone(zone.listSecondaryColors, manager.lastComboID);
    // Held by value: the letters may be laid out again while the show runs.
    const std::vector<Ref<Text>> letters = listFeverLetters;
    // All letters are made ready before the first wait, or the later ones would show at their old
    // size and place until their turn.
    for (Text* letter : letters) {
        if (!letter) continue;
        letter->SetEnabled(true);
        Transform* place = letter->transform();
        place->localScale = Vec3(0);
        const Vec3 at = place->localPosition();
        place->SetLocalPosition({at.x, kFeverStartY, at.z});
        letter->color = face;
        letter->outlineColor = edge;
        letter->underlayColor = edge;
    }
    for (const Ref<Text>& letter : letters) {
        if (!letter) continue;
        Transform* place = letter->transform();
        TweenScale(place, 1, kFeverGrowSeconds).SetEase(Ease::OutQuad).SetId(kFeverTweenId);
        TweenLocalY(place, kFeverRiseY, kFeverRiseSeconds)
            .SetEase(Ease::OutQuad)
            .SetId(kFeverTweenId)
            .OnComplete([place = Ref(place)] {
                // The letter may be gone by the time its rise ends.
                if (!place) return;
                // Swings between 50 and -50 without end, until AnimHideFever kills it by id.
                TweenLocalY(place, kFeverBobY, kFeverBobSeconds)
                    .SetEase(Ease::InOutQuad)
                    .SetLoops(Tween::kForever, LoopType::Yoyo)
                    .SetId(kFeverTweenId);
            });
        co_await Wait(kFeverLetterDelay);
    }
}

void UIManager::HideFever() {
    StartSequence(AnimHideFever());
}

Sequence UIManager::AnimHideFever() {
    const std::vector<Ref<Text>> letters = listFeverLetters;
    for (const Ref<Text>& letter : letters) {
        if (!letter) continue;
        TweenScale(letter->transform(), 0, kFeverShrinkSeconds).SetEase(Ease::InBack).SetId(kFeverTweenId);
        co_await Wait(kFeverShrinkDelay);
    }
    // With the last letter's delay this makes 0.24 seconds, longer than the 0.2 of a shrink. The
    // kill below shares the shrink's id, so a shorter wait would cut the last letter off.
    co_await Wait(kFeverHideWait);
    Tweens::Kill(kFeverTweenId);
    for (Text* letter : letters) {
        if (letter) letter->SetEnabled(false);
    }
}

void UIManager::AnimFxCombo(Direction side) {
    const GameObject* fill = GameObject::Find(kComboFillName);
    if (!fxCombo || !fill) {
        Log::Error("The combo effect needs the scene object \"", kComboFillName, "\" and an effect to fly");
        return;
    }
    // Moved before it is turned on, so that it first appears at the start of its flight.
    fxCombo->SetPosition(fill->transform()->position());
    SetActive(fxCombo, true);
    const RectTransform* anchor = ComboAnchor(side);
    if (!anchor) {
        Log::Error("Something wen wrong in animFXcombo (no dorection)");
        return;
    }
    // The target is read once: an anchor moved during the flight does not bend it.
    TweenPosition(fxCombo, anchor->position(), kFxComboSeconds)
        .SetEase(Ease::InSine)
        .OnComplete([ui = Ref(this)] {
            if (ui) ui->ResetFxCombo();
        });
}

void UIManager::ResetFxCombo() {
    if (!fxCombo) return;
    if (fxComboEnd) {
        // The burst is a copy placed where the effect arrived, so this comes before the effect is
        // moved back.
        GameObject* burst = Instantiate(*fxComboEnd, fxComboEnd->transform()->parent());
        burst->transform()->SetPosition(fxCombo->position());
        burst->SetActive(true);
    }
    SetActive(fxCombo, false);
    if (const GameObject* fill = GameObject::Find(kComboFillName))
        fxCombo->SetPosition(fill->transform()->position());
}

}  // namespace game
