#pragma once

#include "engine/core/Tracked.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Camera;

/// The root of a UI tree, on a top-level object. It covers the screen and scales its reference
/// resolution to it.
class Canvas : public Tracked<Canvas> {
public:
    /// `Expand` matches whichever side keeps all of the reference resolution on screen.
    enum class Match { Width, Height, Expand };

    Vec2 referenceResolution{1080, 1920};
    Match match = Match::Expand;
    int sortOrder = 0;

    static Canvas* Create(std::string name, int sortOrder = 0);
    static std::vector<Canvas*> BackToFront();
    /// The layout pass. The runtime runs it at the end of every frame.
    static void ForceUpdateCanvases();

    RectTransform* rectTransform() const { return transform()->AsRect(); }
    float scaleFactor() const;

    // Canvas positions count from the canvas's centre.
    Vec2 ViewportToCanvas(Vec2 viewportPoint) const;
    Vec2 ScreenToCanvas(Vec2 screenPoint) const;
    Vec2 WorldToCanvas(Vec3 worldPoint, const Camera& camera) const;

protected:
    void OnEnable() override;

private:
    void FitScreen();
};

}  // namespace engine
