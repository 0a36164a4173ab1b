#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Digest.h"
#include "engine/core/Object.h"

namespace engine {

struct Bitmap;

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// How a surface looks. `Lit` and `Unlit` read the colour "_Color" (translucent below alpha 1) and the
/// texture; `Lit` also the floats "_Smoothness" and "_Emission". `Gradient` runs from "_Color_1" at the top
/// of the view to "_Color_2" at its bottom. `Dissolve` is `Lit` eaten away from the top down as its float
/// "_Smoothness_1" rises from -1 (whole) to 2.2 (gone); what is gone shows as a faint hatching.
class Material : public Object {
public:
    enum class Shading { Lit, Unlit, Gradient, Dissolve };

    Shading shading = Shading::Lit;
    /// The asset path of a picture, or empty.
    std::string texture;
    /// A picture that came inside a model, shown when `texture` is empty.
    std::shared_ptr<const Bitmap> picture;
    /// What its author called it; models mark their special surfaces this way.
    std::string name;
    /// Unset, it is translucent when its colour's alpha is below 1 or it shows a sprite.
    std::optional<bool> translucent;

    static MaterialPtr Lit(Color color, float smoothness = 0);
    static MaterialPtr Unlit(Color color, std::string texture = "");
    static MaterialPtr Gradient(Color top, Color bottom);
    MaterialPtr Copy() const { return std::make_shared<Material>(*this); }

    Color color() const { return GetColor("_Color"); }
    /// Drawn blended, after everything solid.
    bool IsTranslucent() const { return translucent.value_or(color().a < 1 || !texture.empty()); }
    /// White when unset.
    Color GetColor(std::string_view property) const;
    void SetColor(const std::string& property, Color value) { colors_[property] = value; }
    /// 0 when unset.
    float GetFloat(std::string_view property) const;
    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    void AddLook(Digest& digest) const;

private:
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
};

}  // namespace engine
