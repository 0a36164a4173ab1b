/*
 * Creates, clones, activates and tears down objects in a transform tree. An object is active in
 * the hierarchy only when its own flag and all its ancestors' flags are set; that result is cached
 * and refreshed down the tree when a flag or a parent changes. The components affected then sync
 * their own lifecycle from it.
 */
#include "engine/core/GameObject.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

GameObject* GameObject::Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform,
                               PoseCopier copyPose) {
    GameObject* object = World::Adopt(std::unique_ptr<GameObject>(new GameObject));
    object->name = std::move(name);
    object->copyPose_ = copyPose;
    object->transform_ = std::move(transform);
    // The transform must know its object before it is parented, as the code here reaches an object
    // through its transform.
    object->transform_->gameObject_ = object;
    if (parent) object->transform_->SetParent(parent);
    return object;
}

GameObject* GameObject::Find(std::string_view name) {
    for (const auto& object : World::objects()) {
        if (object->activeInHierarchy_ && object->name == name) return object.get();
    }
    return nullptr;
}

void GameObject::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActivity();
}

void GameObject::DontDestroyOnLoad() {
    Transform* root = transform();
    while (root->parent()) root = root->parent();
    root->gameObject()->persistent_ = true;
}

GameObject* GameObject::CloneTree(Transform* parent, CloneMap& clones) const {
    // Copied before the clone is parented: when an object is cloned under itself, the clone joins
    // this child list and would otherwise be cloned in turn without end.
    const std::vector<Transform*> children = transform_->children();
    std::unique_ptr<Transform> pose = copyPose_(*transform_);
    // The copy brings the original's links along. They are cleared because `Create` sets the new
    // parent and the recursion below adds the cloned children.
    pose->parent_ = nullptr;
    pose->children_.clear();

    GameObject* clone = Create(name, parent, std::move(pose), copyPose_);
    clone->tag = tag;
    clone->layer = layer;
    // Set before components are attached, so those of an inactive original do not wake in the
    // clone.
    clone->SetActive(activeSelf_);
    clones.Add(this, clone);
    clones.Add(transform(), clone->transform());

    for (const auto& component : components_) {
        if (!component->clone_) {
            Log::Error("A component of \"", name, "\" cannot be copied and is missing from its clone");
            continue;
        }
        Component* copy = clone->Attach(component->clone_(*component));
        // Copying a component carries over only its enabled flag, so without this line a clone
        // could not itself be cloned.
        copy->clone_ = component->clone_;
        clones.Add(component.get(), copy);
    }
    for (const Transform* child : children) child->gameObject()->CloneTree(clone->transform(), clones);
    return clone;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* attached = components_.emplace_back(std::move(component)).get();
    attached->gameObject_ = this;
    // A component added during teardown is marked as torn down too, so it never wakes.
    attached->tornDown_ = tornDown_;
    attached->SyncLifecycle();
    return attached;
}

void GameObject::OnReparented() {
    // An OnDestroy handler can hang a new child on an object that is about to be freed.
    const Transform* parent = transform_->parent();
    if (parent && parent->gameObject()->tornDown_) Destroy(this);
    RefreshActivity();
}

void GameObject::RefreshActivity() {
    // All flags first, callbacks after: a component that wakes finds its children active already.
    std::vector<Component*> changed;
    CollectActivityChanges(changed);
    // Each sync reads the flags as they are now, so a change made by an earlier callback is
    // respected.
    for (Component* component : changed) component->SyncLifecycle();
}

void GameObject::CollectActivityChanges(std::vector<Component*>& changed) {
    const Transform* parent = transform_->parent();
    const bool active = activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
    // Nothing below can change when this object does not, so the walk stops: a child switched off
    // by its own flag stays off when its parent is switched on, and its subtree is skipped.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    for (const auto& component : components_) changed.push_back(component.get());
    for (const Transform* child : transform_->children())
        child->gameObject()->CollectActivityChanges(changed);
}

void GameObject::TearDown() {
    if (tornDown_) return;
    tornDown_ = true;
    // Walked by index because a handler may attach components, which can move the list's storage.
    // The children are walked in a copy, as handlers may also change the parenting.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->TearDown();
    for (const Transform* child : std::vector(transform_->children())) child->gameObject()->TearDown();
}

}  // namespace engine
