/*
 * Throws short-lived pictures out from the object in random directions. Enabling the object and
 * each frame's update both end in Emit, which builds the sparks and hands their whole motion to
 * tweens, so no list of them is kept here.
 */
#include "game/screens/UiSparks.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/VisualTweens.h"
#include "engine/ui/Widgets.h"

namespace game {
namespace {

constexpr float kSpinDegrees = 180;

float Draw(UiSparks::Range range) {
    return Random::Range(range.min, range.max);
}

}  // namespace

void UiSparks::OnEnable() {
    owed_ = 0;
    age_ = 0;
    Emit(burstCount);
}

void UiSparks::Update() {
    age_ += Time::deltaTime();
    // Fractions carry over: at 10 a second and frames of 0.25 s, 2.5 are owed, 2 are made and 0.5
    // stays, so the next frame makes 3.
    owed_ += trailRate * Time::deltaTime();
    const int due = static_cast<int>(owed_);
    owed_ -= static_cast<float>(due);
    Emit(due);
    if (destroyWhenDone && age_ > lifetime.max) Destroy(gameObject());
}

void UiSparks::Emit(int count) {
    Transform* parent = transform()->parent();
    if (!parent || colors.empty()) return;
    for (int i = 0; i < count; ++i) {
        const float lifespan = Draw(lifetime);
        const float angle = Random::Range(0.0f, glm::two_pi<float>());
        // Speed times lifespan gives the whole distance: 200 units a second for 0.5 s ends 100
        // units away.
        const Vec2 flight = Vec2(std::cos(angle), std::sin(angle)) * Draw(speed) * lifespan;

        RectTransform* spark = AddElement(parent, "Spark", {0, 0}, Vec2(Draw(size)));
        spark->SetPosition(transform()->position());
        spark->localRotation = Euler({0, 0, Random::Range(0.0f, 360.0f)});
        Image* picture = AddImage(spark, {sprite}, colors[Random::Index(colors.size())]);
        TweenAnchoredPosition(spark, spark->anchoredPosition + flight, lifespan).SetEase(Ease::OutQuad);
        TweenLocalSpin(spark, {0, 0, Random::Range(-kSpinDegrees, kSpinDegrees)}, lifespan);
        TweenScale(spark, 0.2f, lifespan).SetEase(Ease::InQuad);
        // The fade lasts as long as the other tweens, so its end can remove the spark.
        TweenAlpha(picture, 0, lifespan).SetEase(Ease::InQuad).OnComplete([spark = Ref<Transform>(spark)] {
            if (spark) Destroy(spark->gameObject());
        });
    }
}

}  // namespace game
