#pragma once

#include "engine/render/SpriteRenderer.h"
#include "game/Prelude.h"

namespace game {

/// An object whose xy plane lies flat, `height` above its parent, and reads upright from the camera.
inline GameObject* AddFaceUp(Transform* parent, std::string name, float height, float size) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    object->transform()->SetLocalPosition({0, height, 0});
    object->transform()->localRotation = Euler({90, 0, 0});
    object->transform()->localScale = Vec3(size);
    return object;
}

inline SpriteRenderer* AddDecal(Transform* parent, std::string name, std::string sprite, float height,
                                float size) {
    auto* renderer = AddFaceUp(parent, std::move(name), height, size)->AddComponent<SpriteRenderer>();
    renderer->sprite = {std::move(sprite)};
    return renderer;
}

}  // namespace game
