#include "engine/core/Runtime.h"

#include "engine/core/Redraw.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/seq/SequenceScheduler.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine {

Runtime::Runtime() {
    Time::Reset();
}

Runtime::~Runtime() {
    World::DestroyAll(true);
    SequenceScheduler::Reset();
    Tweens::Reset();
    SceneManager::Reset();
    Input::Reset();
    EventSystem::Reset();
    Physics::Reset();
    Redraw::Reset();
}

void Runtime::Step(float deltaTime) {
    Time::Advance(deltaTime);
    World::BeginFrame();
    Input::BeginFrame();
    EventSystem::Dispatch();
    World::Update();
    // Tweens first: a slide of length T has landed when a wait of T ends in the same frame.
    Tweens::Step();
    SequenceScheduler::Step();
    Physics::Step();
    World::LateUpdate();
    SequenceScheduler::EndFrame();
    World::FlushDestroyed();
    SceneManager::Step();
    Canvas::ForceUpdateCanvases();
}

}  // namespace engine
