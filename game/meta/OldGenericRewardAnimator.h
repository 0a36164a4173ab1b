#pragma once

#include <deque>

#include "engine/assets/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

/// A pooled icon of the reward animator.
struct ImageAnimationItem {
    Ref<Image> Img;
    Ref<RectTransform> Tr;
};

/// A pooled amount text of the reward animator.
struct TextAnimatedItem {
    Ref<engine::Text> Text;
    Ref<RectTransform> Tr;
};

/// Shows a reward arriving: icons burst out around a point of the canvas and fly one after another to a
/// target, the caller hears of each landing and of the end, and "+ N" may rise and fade. Icons and texts
/// come from pools, so a warm animator makes no objects.
class OldGenericRewardAnimator : public Component {
public:
    struct EditorReferences {
        /// Inactive templates under `DefaultLayer`; the icon's picture is the default one.
        ImageAnimationItem BaseItem;
        float CircleSize = 100;
        TextAnimatedItem BaseText;
        /// Where pooled items wait.
        Ref<RectTransform> DefaultLayer;
        Ref<RectTransform> DefaultOrigin;
        Ref<RectTransform> DefaultDestination;
        /// The default picture while the coin system is on.
        Sprite CrownSprite;
    };
    EditorReferences references;

    /// The scene's animator: the first that woke, else the first found.
    static OldGenericRewardAnimator* Instance();

    /// `steps` icons (none without `useCurrency`) fly from `origin` to `destination` (null: the defaults);
    /// `tickCallback` runs once per landing and `finalCallback` once at the end, both may be empty. `parent`
    /// holds the icons in flight (null: this object). An empty `icon` is the default picture.
    void AnimateCurrency(int qty, int steps, RectTransform* origin, RectTransform* destination, Vec2 size,
                         bool useText, bool useCurrency, Action tickCallback, Action finalCallback,
                         float delay = 0, Transform* parent = nullptr, float circleSize = 100,
                         Sprite icon = {}, bool useRandomRot = false);
    /// Callers put the default origin over what pays out before a call without an origin.
    void SetDefaultOriginPosition(Vec3 position);
    /// Ends every flight at once, back in the pools. What has not landed is still paid: the missing ticks
    /// and the final callback of each flight run, so that a scene that closes mid-flight loses nothing.
    void Clear();
    /// The transform of the root canvas above `t`, or `t` when there is none.
    static Transform* FindRootCanvasTransform(Transform* t);

    std::size_t ReadyItemCount() const { return _readyItems.size(); }
    std::size_t MovingItemCount() const { return _movingItems.size(); }
    std::size_t ReadyTextCount() const { return _readyTexts.size(); }
    std::size_t MovingTextCount() const { return _movingTexts.size(); }
    std::size_t PlayingCount() const { return _playingSequences.size(); }

    /// When icon `index` of a burst leaves for the target and how long it flies, from the start of the
    /// burst: the gaps shrink and the flights shorten, so a big burst does not drag.
    static float LeaveTime(int index, float delay);
    static float FlightTime(int index);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    struct Flight {
        Tween sequence;
        std::vector<ImageAnimationItem> icons;
        std::optional<TextAnimatedItem> text;
        int ticksLeft = 0;
        Action tick, final;
    };

    ImageAnimationItem TakeItem();
    TextAnimatedItem TakeText();
    void Launch(const std::shared_ptr<Flight>& flight, RectTransform* destination, float delay);
    void Tick(Flight& flight);
    /// Puts the flight's items back in their pools; false when it was over already.
    bool Recycle(const std::shared_ptr<Flight>& flight);
    void ReturnItem(ImageAnimationItem item);
    void ReturnText(TextAnimatedItem text);

    std::deque<ImageAnimationItem> _readyItems;
    std::vector<ImageAnimationItem> _movingItems;
    std::deque<TextAnimatedItem> _readyTexts;
    std::vector<TextAnimatedItem> _movingTexts;
    std::vector<std::shared_ptr<Flight>> _playingSequences;

    /// A `Ref`, which lapses with its scene.
    static inline Ref<OldGenericRewardAnimator> _instance;
};

}  // namespace game
