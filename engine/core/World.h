#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

/// Builds an object under `parent` (or at the top level) and returns it.
using Prefab = std::function<GameObject*(Transform* parent)>;

/// Owns every object and drives the components' callbacks. Game code uses the free functions below it.
class World {
public:
    /// In order of creation.
    static const std::vector<std::unique_ptr<GameObject>>& objects();

    /// Runs `build` with waking held back, then wakes what it made in order of creation. Components thus
    /// wake with their authored fields set and the rest of their scene or prefab in place.
    static void Build(const std::function<void()>& build);
    static GameObject* Clone(const GameObject& original, Transform* parent);
    static void DestroyLater(GameObject* object);
    static void DestroyLater(Component* component);

private:
    friend class Component;
    friend class GameObject;
    friend class Runtime;
    friend class SceneManager;

    static GameObject* Adopt(std::unique_ptr<GameObject> object);
    static bool HoldBack(Component& component);
    static void Enlist(Component& component);
    static void NotifyCloned(const GameObject& clone, const CloneMap& clones);

    static void BeginFrame();
    static void Update();
    static void LateUpdate();
    static void FlushDestroyed();
    static void DestroyAll(bool includingPersistent);
};

GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
inline GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr) {
    return World::Clone(original, parent);
}

/// Takes effect at the end of the frame; an object takes its children with it.
inline void Destroy(GameObject* object) {
    World::DestroyLater(object);
}
inline void Destroy(Component* component) {
    World::DestroyLater(component);
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    for (const auto& object : World::objects()) {
        if (!includeInactive && !object->activeInHierarchy()) continue;
        for (const auto& component : object->components()) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }
    return found;
}

template <class T>
T* FindObjectOfType() {
    for (const auto& object : World::objects()) {
        if (T* found = object->activeInHierarchy() ? object->GetComponent<T>() : nullptr) return found;
    }
    return nullptr;
}

}  // namespace engine
