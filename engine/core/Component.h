#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/seq/Sequence.h"

namespace engine {

class CloneMap;
class Collider;
class GameObject;

/// Behaviour attached to a `GameObject`.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    /// Runs the sequence up to its first wait before returning. It stops when this component is disabled
    /// or destroyed.
    SequenceHandle StartSequence(Sequence sequence);
    void StopAllSequences() { ++sequenceEpoch_; }

protected:
    /// Once, as soon as the object is active; in a scene or prefab, when all of it has been built.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first `Update`, in the frame after the component was first enabled.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    /// On a fresh clone, before it wakes: the place to re-point references at the cloned objects.
    virtual void OnCloned(const CloneMap&) {}

private:
    friend class GameObject;
    friend class Physics;
    friend class SequenceScheduler;
    friend class World;

    /// Sends whichever of Awake, OnEnable and OnDisable the current flags call for.
    void SyncLifecycle();
    void TearDown();

    GameObject* gameObject_ = nullptr;
    std::unique_ptr<Component> (*clone_)(const Component&) = nullptr;
    unsigned sequenceEpoch_ = 0;
    bool enabled_ = true;
    bool awake_ = false;
    bool running_ = false;
    bool listed_ = false;
    bool started_ = false;
    bool tornDown_ = false;
};

}  // namespace engine
