#pragma once

#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };
enum class FillOrigin { Left, Bottom, Right, Top };

struct ImageVertex {
    Vec2 position;
    /// From the picture's bottom left.
    Vec2 uv;
};

class Image : public Graphic {
public:
    Sprite sprite;
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// A radial fill runs clockwise from this side.
    FillOrigin fillOrigin = FillOrigin::Left;

    /// Appends the triangles that show the filled part of the sprite in `rect`.
    void Triangulate(const Rect& rect, std::vector<ImageVertex>& triangles) const;
    void AddLook(Digest& digest) const override {
        Graphic::AddLook(digest);
        digest << sprite.path << sprite.cornerSize << fillAmount << fillMethod << fillOrigin;
    }

private:
    void TriangulateRadial(const Rect& rect, std::vector<ImageVertex>& triangles) const;
};

}  // namespace engine
