/*
 * Checks that a frame is drawn only when something visible has changed. The fixture builds a small
 * scene that holds still by itself, and DrawnOf(n) tells how many of the next n frames were drawn.
 * Each test first lets the scene settle, then makes a change and counts.
 */
#include "engine/core/Redraw.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/seq/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "tests/support/EngineTest.h"

namespace test {
namespace {

/// Turns its object a little every frame, as a game's own Update may.
struct Spinner : Component {
    void Update() override { transform()->localRotation *= Euler({0, 1, 0}); }
};

/// A camera, a light, a cube, a particle effect and a canvas with a label and a button.
class Redrawing : public EngineTest {
protected:
    Redrawing() {
        GameObject::Create("Camera")->AddComponent<Camera>();
        GameObject::Create("Light")->AddComponent<Light>();
        cube = MeshRenderer::Create("Cube", nullptr, MeshShape::BevelledCube, Material::Lit(kWhite));
        sparks = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
        sparks->burstCount = 5;
        // Both ends of the range are equal, so the sparks are gone after 0.2 seconds, well within
        // the settling time the first test allows.
        sparks->lifetime = {0.2f, 0.2f};
        Transform* canvas = Canvas::Create("Canvas")->transform();
        label = AddText(AddElement(canvas, "Label", {0, 300}, {600, 100}), "1", 60);
        RectTransform* button = AddElement(canvas, "Button", {0, -300}, {400, 200});
        AddButton(button, AddImage(button, {}), [] {});
    }

    MeshRenderer* cube;
    ParticleSystem* sparks;
    Text* label;
};

TEST_F(Redrawing, AStillScreenIsDrawnOnceAndEveryChangeAtOnce) {
    // The rows share one scene and run in order: the release ends the press before it. Both hit
    // the button, whose centre lies 300 below the middle of the screen at (540, 960), hence (540,
    // 660).
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a tween",
         [&] {
             TweenPosition(cube->transform(), {1, 0, 0}, 0.2f);
         }},
        {"a material", [&] { cube->material()->SetColor("_Color", Color::Rgb(0xFF0000)); }},
        {"particles", [&] { sparks->Play(); }},
        {"a text", [&] { label->text.assign(1, '2'); }},
        {"a press",
         [&] {
             Input::PushPointerDown({540, 660});
         }},
        {"a release",
         [&] {
             Input::PushPointerUp({540, 660});
         }},
        {"the screen's size", [] { Screen::SetSize(720, 960); }},
        {"a request", [] { Redraw::Request(); }},
    };
    EXPECT_EQ(DrawnOf(3), 1) << "the first frame";
    for (const auto& [name, change] : changes) {
        change();
        EXPECT_EQ(DrawnOf(1), 1) << name;
        // Lets tweens, particles and button transitions run out, so that the ten frames after it
        // must all be skipped.
        DrawnOf(60);
        EXPECT_EQ(DrawnOf(10), 0) << "still after " << name;
    }
}

TEST_F(Redrawing, WhatMovesEveryFrameIsDrawnEveryFrameAndAWaitIsNot) {
    // The material is a parameter and not a capture: parameters are copied into the coroutine's
    // frame, while captures would die with the lambda.
    const auto recolour = [](Material* material) -> Sequence {
        co_await Wait(0.5f);
        material->SetColor("_Color", Color::Rgb(0x00FF00));
    };
    DrawnOf(2);
    cube->StartSequence(recolour(cube->material().get()));
    EXPECT_EQ(DrawnOf(20), 0);
    // The wait ends somewhere in these twenty frames, and the new colour costs a single drawn one.
    EXPECT_EQ(DrawnOf(20), 1);

    cube->gameObject()->AddComponent<Spinner>();
    EXPECT_EQ(DrawnOf(10), 10);
}

TEST_F(Redrawing, WhatMovesOutOfSightIsNotDrawn) {
    // 3000 units to the right of the label, far beyond the edge of the canvas.
    RectTransform* away = AddElement(label->transform(), "Away", {3000, 0}, {100, 100});
    AddImage(away, {});
    DrawnOf(2);
    TweenScale(away, Vec3(2), 0.5f);
    EXPECT_EQ(DrawnOf(20), 0);
    // Back at the label's centre it is in sight, so the very next frame is drawn.
    away->SetLocalPosition({0, 0, 0});
    EXPECT_EQ(DrawnOf(1), 1);
}

}  // namespace
}  // namespace test
