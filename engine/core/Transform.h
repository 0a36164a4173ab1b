#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class RectTransform;

/// An object's place in the hierarchy and in space.
class Transform : public Object {
public:
    Quat localRotation = kNoRotation;
    Vec3 localScale{1};

    GameObject* gameObject() const { return gameObject_; }

    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    /// Keeps the local values unless `keepWorldPose`. A parent that would close a loop is refused.
    void SetParent(Transform* parent, bool keepWorldPose = false);
    /// Its place among its parent's children, the order in which they are laid out and drawn; 0 without a
    /// parent.
    int GetSiblingIndex() const;
    /// Clamped to the children there are; does nothing without a parent.
    void SetSiblingIndex(int index);
    /// The descendant at a path of names such as "Wall/Down", active or not.
    Transform* Find(std::string_view path) const;

    virtual Vec3 localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vec3 position) { localPosition_ = position; }
    Vec3 position() const;
    void SetPosition(Vec3 position);
    Quat rotation() const;
    void SetRotation(Quat rotation);
    /// The scale in the world; exact unless a rotated child sits in an unevenly scaled parent.
    Vec3 lossyScale() const;

    Mat4 worldMatrix() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// Null unless this is the transform of a UI element.
    virtual RectTransform* AsRect() { return nullptr; }

private:
    friend class GameObject;
    friend class World;
    void Unlink();

    GameObject* gameObject_ = nullptr;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0};
};

}  // namespace engine
