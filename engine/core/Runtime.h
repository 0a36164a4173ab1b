#pragma once

namespace engine {

/// One run of the engine; only one exists at a time. Its end destroys every object, sequence and tween.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;

    /// One frame: input, Update, tweens, sequences, trigger contacts, LateUpdate, end-of-frame waits,
    /// deferred destroys, scene switch, UI layout.
    void Step(float deltaTime);
};

}  // namespace engine
