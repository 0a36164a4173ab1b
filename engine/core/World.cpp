/*
 * Owns the objects and takes components through their lives: woken, listed for updates, started,
 * updated, then torn down and freed. Components that report to HoldBack during a Build collect in
 * heldBack and are woken when the outermost build ends. BeginFrame must come before Update and
 * LateUpdate, since it fixes how much of updateList they visit. Destruction is queued until
 * FlushDestroyed, which drops raw pointers before it frees what they point to.
 */
#include "engine/core/World.h"

#include <utility>

#include "engine/core/CloneMap.h"

namespace engine {
namespace {

std::vector<std::unique_ptr<GameObject>> allObjects;
std::vector<Component*> updateList;
/// The part of `updateList` that existed when the frame began; later arrivals wait for the next frame.
std::size_t updateCount = 0;

int buildDepth = 0;
std::vector<Component*> heldBack;

std::vector<GameObject*> doomedObjects;
std::vector<Component*> doomedComponents;

}  // namespace

const std::vector<std::unique_ptr<GameObject>>& World::objects() {
    return allObjects;
}

void World::Build(const std::function<void()>& build) {
    ++buildDepth;
    build();
    if (--buildDepth > 0) return;
    // The depth is already 0, so HoldBack no longer detains anything. Taking the list out first
    // keeps this loop intact if a waking component starts another Build, which fills and empties
    // heldBack itself.
    for (Component* component : std::exchange(heldBack, {})) component->SyncLifecycle();
}

GameObject* World::Clone(const GameObject& original, Transform* parent) {
    GameObject* clone = nullptr;
    Build([&] {
        CloneMap clones;
        clone = original.CloneTree(nullptr, clones);
        clone->transform()->SetParent(parent);
        // Runs after the whole tree is copied, so that OnCloned receives the finished map.
        NotifyCloned(*clone, clones);
    });
    return clone;
}

void World::NotifyCloned(const GameObject& clone, const CloneMap& clones) {
    for (const auto& component : clone.components()) component->OnCloned(clones);
    for (const Transform* child : clone.transform()->children()) NotifyCloned(*child->gameObject(), clones);
}

void World::DestroyLater(GameObject* object) {
    if (object) doomedObjects.push_back(object);
}

void World::DestroyLater(Component* component) {
    if (component) doomedComponents.push_back(component);
}

GameObject* World::Adopt(std::unique_ptr<GameObject> object) {
    return allObjects.emplace_back(std::move(object)).get();
}

bool World::HoldBack(Component& component) {
    if (buildDepth > 0) heldBack.push_back(&component);
    return buildDepth > 0;
}

void World::Enlist(Component& component) {
    // The flag stays set, so enlisting again neither duplicates the component nor changes its
    // place.
    if (!std::exchange(component.listed_, true)) updateList.push_back(&component);
}

void World::BeginFrame() {
    updateCount = updateList.size();
}

void World::Update() {
    // Start has a pass of its own, so that it has run on the components due this frame before the
    // first Update. Both passes use indices because a callback may enlist more, and growth would
    // invalidate iterators.
    for (std::size_t i = 0; i < updateCount; ++i) {
        Component& component = *updateList[i];
        if (component.running_ && !std::exchange(component.started_, true)) component.Start();
    }
    for (std::size_t i = 0; i < updateCount; ++i) {
        // A component that began running after its turn in the pass above has not started yet and
        // waits for a later frame.
        if (updateList[i]->running_ && updateList[i]->started_) updateList[i]->Update();
    }
}

void World::LateUpdate() {
    for (std::size_t i = 0; i < updateCount; ++i) {
        if (updateList[i]->running_ && updateList[i]->started_) updateList[i]->LateUpdate();
    }
}

void World::FlushDestroyed() {
    if (doomedObjects.empty() && doomedComponents.empty()) return;

    // Nothing is freed until every OnDestroy has run, and those may doom more.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        for (Component* component : std::exchange(doomedComponents, {})) component->TearDown();
        for (GameObject* object : std::exchange(doomedObjects, {})) object->TearDown();
    }

    std::erase_if(updateList, [](const Component* component) { return component->tornDown_; });
    // Erasing shifts the positions, so the old count no longer fits; nothing is visited until
    // BeginFrame sets a new one.
    updateCount = 0;
    for (const auto& object : allObjects) {
        // A surviving parent would otherwise keep a pointer to the freed child.
        if (object->tornDown_) object->transform()->Unlink();
        std::erase_if(object->components_, [](const auto& component) { return component->tornDown_; });
    }
    std::erase_if(allObjects, [](const auto& object) { return object->tornDown_; });
}

void World::DestroyAll(bool includingPersistent) {
    for (const auto& object : allObjects) {
        const bool isRoot = !object->transform()->parent();
        // The persistent flag counts on roots alone; a child shares the fate of its root.
        if (isRoot && (includingPersistent || !object->persistent_)) DestroyLater(object.get());
    }
    FlushDestroyed();
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    GameObject* object = nullptr;
    World::Build([&] { object = prefab(parent); });
    return object;
}

}  // namespace engine
