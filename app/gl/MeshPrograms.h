#pragma once

#include <array>
#include <optional>

#include "app/gl/Program.h"
#include "engine/render/Material.h"

namespace app {

class ShadowMap;

/// What every mesh program is told of the view that it draws.
struct MeshView {
    Mat4 viewProjection{1};
    Vec3 cameraPosition{0};
    Vec3 toLight{0, 1, 0};
    Color lightColor = kBlack;
    Color ambientColor = kWhite;
    /// In pixels.
    Rect pixels;
    /// Null where no shadow falls.
    const ShadowMap* shadows = nullptr;
};

/// The mesh shaders in every variant, each built the first time it is asked for.
class MeshPrograms {
public:
    /// Lit with or without a picture and a glint, unlit with or without a picture, a gradient backdrop with
    /// and without the shadows on it, a lit surface dissolving, and one dissolved away whole.
    static constexpr int kVariants = 10;
    static constexpr int kBackdrop = 6;
    static constexpr int kBackdropOutOfShadow = 7;
    static constexpr int kDissolve = 8;
    static constexpr int kDissolved = 9;

    /// Without `withShadows` the shaders look up no shadow at all, for drawings in which none falls.
    explicit MeshPrograms(bool withShadows = true) : withShadows_(withShadows) {}

    /// The variant that shows this material and does no more, where it may be in shadow.
    static int VariantOf(const Material& material);

    /// The view that the programs are told of from now on.
    void SetView(const MeshView& view);
    /// The variant in use, built when first asked for and told of the view when it does not yet know it.
    Program& Use(int variant);
    /// Whether every variant built so far is.
    bool valid() const;

private:
    std::array<std::optional<Program>, kVariants> programs_;
    bool withShadows_;
    MeshView view_;
    /// Counts up with each view, so that a program knows whether it has been told of the current one.
    int viewNumber_ = 0;
    std::array<int, kVariants> toldOfView_{};
};

}  // namespace app
