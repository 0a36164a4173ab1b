/*
 * Stores poses as local values and works out world values by walking up the parents on each call,
 * so no cached pose can go stale. The world setters go the other way and turn a world value into a
 * local one against the current parent. Links run both ways, so SetParent and Unlink change the
 * child's parent_ and the parent's children_ together.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

/// A collapsed axis has no inverse; keeping the value there avoids spreading infinities.
Vec3 DivideWherePossible(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) {
        if (scale[axis] != 0) value[axis] /= scale[axis];
    }
    return value;
}

}  // namespace

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    // The walk starts at the new parent itself, so parenting to oneself is refused too, before
    // anything has changed.
    for (const Transform* ancestor = parent; ancestor; ancestor = ancestor->parent_) {
        if (ancestor == this) return Log::Error("\"", gameObject_->name, "\" cannot be its own ancestor");
    }
    // Read while the old parent is still linked; after Unlink these calls would return the local
    // values.
    const Vec3 worldPosition = keepWorldPose ? position() : Vec3(0);
    const Quat worldRotation = rotation();
    const Vec3 worldScale = lossyScale();

    Unlink();
    parent_ = parent;
    if (parent) parent->children_.push_back(this);

    // The setters convert against parent_, so the new parent must be linked by now. A world scale
    // of 2 under a parent scaled 4 becomes a local 0.5.
    if (keepWorldPose) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        localScale = parent ? DivideWherePossible(worldScale, parent->lossyScale()) : worldScale;
    }
    gameObject_->OnReparented();
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    return static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    std::vector<Transform*>& siblings = parent_->children_;
    std::erase(siblings, this);
    // Clamped after the removal: of three siblings two are left, so index 5 becomes 2 and puts
    // this one last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Transform::Unlink() {
    if (parent_) std::erase(parent_->children_, this);
    parent_ = nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    for (Transform* child : children_) {
        if (child->gameObject_->name != path.substr(0, slash)) continue;
        // The first child with the name decides; a later sibling of the same name is not searched.
        return slash == path.npos ? child : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

Vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition()) : localPosition();
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quat rotation) {
    localRotation = parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation;
}

Vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale : localScale;
}

Mat4 Transform::worldMatrix() const {
    const Mat4 local = ComposeMatrix(localPosition(), localRotation, localScale);
    return parent_ ? parent_->worldMatrix() * local : local;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    // Scale, then rotation, then offset. InverseTransformPoint undoes them in the opposite order,
    // from the root down.
    const Vec3 inParent = localPosition() + localRotation * (local * localScale);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    return DivideWherePossible(glm::inverse(localRotation) * (inParent - localPosition()), localScale);
}

}  // namespace engine
