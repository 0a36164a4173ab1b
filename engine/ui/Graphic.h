#pragma once

#include "engine/core/Color.h"
#include "engine/core/Digest.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// What a UI element draws; an element has at most one.
class Graphic : public Component {
public:
    Color color;
    /// Whether it catches the pointer.
    bool raycastTarget = true;

    RectTransform* rectTransform() const { return transform()->AsRect(); }
    /// Everything that the way it is drawn depends on, beyond its place.
    virtual void AddLook(Digest& digest) const { digest << color; }

protected:
    void OnEnable() override {
        if (RectTransform* rect = rectTransform()) rect->attached_.graphic = this;
    }
    void OnDisable() override {
        if (RectTransform* rect = rectTransform()) rect->attached_.graphic = nullptr;
    }
};

}  // namespace engine
