/*
 * Ties one transform and a list of components to an object that owns them through unique_ptr.
 * `Create` and `AddComponent` are templates because the concrete type is known only there: each
 * pairs the new part with a function that can later copy it from a mere base reference. What
 * follows needs no type and goes through the private `Create` and `Attach`. Lookups match by
 * dynamic_cast, so asking for a base class also finds derived components.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

/// A named node of the scene with a transform and components. The world owns it; see `Destroy`.
class GameObject final : public Object {
public:
    std::string name;
    std::string tag;
    int layer = 0;

    template <class TransformType = Transform>
    static GameObject* Create(std::string name, Transform* parent = nullptr) {
        return Create(std::move(name), parent, std::make_unique<TransformType>(), &CopyPose<TransformType>);
    }
    /// The first active object of that name.
    static GameObject* Find(std::string_view name);

    Transform* transform() const { return transform_.get(); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    /// The whole hierarchy this object belongs to survives scene loads.
    void DontDestroyOnLoad();

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        // A component that cannot be copied gets no copier here. The lambda's static_cast holds
        // because it is stored only on a component built as exactly `T`.
        if constexpr (std::is_copy_constructible_v<T>) {
            component->Component::clone_ = [](const Component& original) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(original));
            };
        }
        return static_cast<T*>(Attach(std::move(component)));
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            // With several matches the one stored first wins.
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// Depth first from this object, inactive children included.
    template <class T>
    T* GetComponentInChildren() const {
        // The object's own components come before its children's, and a child's whole subtree
        // before the next child.
        if (T* found = GetComponent<T>()) return found;
        for (const Transform* child : transform_->children()) {
            if (T* found = child->gameObject()->GetComponentInChildren<T>()) return found;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Transform;
    friend class World;
    using PoseCopier = std::unique_ptr<Transform> (*)(const Transform&);

    // The cast is unchecked, so a pointer to this function must stay with a transform of the
    // `TransformType` it was instantiated for.
    template <class TransformType>
    static std::unique_ptr<Transform> CopyPose(const Transform& original) {
        return std::make_unique<TransformType>(static_cast<const TransformType&>(original));
    }

    // Leaves `transform_` null, which `GetComponentInChildren` dereferences unchecked, so a
    // transform must be set before the object is searched.
    GameObject() = default;
    static GameObject* Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform,
                              PoseCopier copyPose);
    GameObject* CloneTree(Transform* parent, CloneMap& clones) const;
    Component* Attach(std::unique_ptr<Component> component);
    void OnReparented();
    void RefreshActivity();
    void CollectActivityChanges(std::vector<Component*>& changed);
    void TearDown();

    std::unique_ptr<Transform> transform_;
    PoseCopier copyPose_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool persistent_ = false;
    bool tornDown_ = false;
};

}  // namespace engine
