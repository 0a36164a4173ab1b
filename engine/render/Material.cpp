/*
 * Builds materials from named colours and floats and reads them back with defaults. A lookup never
 * adds an entry, which matters because every stored entry goes into the digest of the material's
 * look.
 */
#include "engine/render/Material.h"

namespace engine {

MaterialPtr Material::Lit(Color color, float smoothness) {
    auto material = std::make_shared<Material>();
    material->SetColor("_Color", color);
    material->SetFloat("_Smoothness", smoothness);
    return material;
}

MaterialPtr Material::Unlit(Color color, std::string texture) {
    auto material = std::make_shared<Material>();
    material->shading = Shading::Unlit;
    material->texture = std::move(texture);
    material->SetColor("_Color", color);
    return material;
}

MaterialPtr Material::Gradient(Color top, Color bottom) {
    // "_Color" stays unset and so reads as opaque white, which keeps a gradient among the solid
    // surfaces.
    auto material = std::make_shared<Material>();
    material->shading = Shading::Gradient;
    material->SetColor("_Color_1", top);
    material->SetColor("_Color_2", bottom);
    return material;
}

Color Material::GetColor(std::string_view property) const {
    const auto found = colors_.find(property);
    return found == colors_.end() ? kWhite : found->second;
}

void Material::AddLook(Digest& digest) const {
    // `has_value` tells an unset flag from one set to false. The picture counts by address, not by
    // its pixels.
    digest << shading << texture << picture.get() << translucent.value_or(false) << translucent.has_value();
    // The maps iterate in key order, so the order in which properties were set does not change the
    // digest.
    for (const auto& [property, value] : colors_) digest << property << value;
    for (const auto& [property, value] : floats_) digest << property << value;
}

float Material::GetFloat(std::string_view property) const {
    const auto found = floats_.find(property);
    return found == floats_.end() ? 0 : found->second;
}

}  // namespace engine
