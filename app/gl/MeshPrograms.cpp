/*
 * Picks a shader variant for a material, builds it on first use and keeps it informed of the
 * current view. Variants are numbers: below 4 they are lit, with bits for picture and glint, and
 * from 4 on come the unlit, backdrop and dissolve ones. SetView only stores the view; Use passes
 * it on to a program when that program is next needed.
 */
#include "app/gl/MeshPrograms.h"

#include "app/gl/DissolveShader.h"
#include "app/gl/MeshShaders.h"
#include "app/gl/ShadowMap.h"

namespace app {
namespace {

constexpr int kPicture = 1;
constexpr int kGlint = 2;
constexpr int kFirstUnlit = 4;

Program Build(int variant, bool withShadows) {
    const bool isLit = variant < kFirstUnlit;
    // Handled first, since 8 and 9 would also pass the isBackdrop test below.
    if (variant == MeshPrograms::kDissolve || variant == MeshPrograms::kDissolved) {
        const std::string defines =
            withShadows ? "#define DISSOLVE\n" : "#define DISSOLVE\n#define UNSHADOWED\n";
        const char* main = variant == MeshPrograms::kDissolve ? shaders::kDissolve : shaders::kHatched;
        return {defines + shaders::kMeshVertex, defines + shaders::kMeshCommon + shaders::kHatching + main};
    }
    const bool isBackdrop = variant >= MeshPrograms::kBackdrop;
    const int features = isLit ? variant : variant - kFirstUnlit;
    std::string defines;
    // Backdrop numbers carry no feature bits: 7 - 4 = 3 would otherwise switch the picture on.
    if (!isBackdrop && (features & kPicture)) defines += "#define PICTURE\n";
    if (isLit && (features & kGlint)) defines += "#define GLINT\n";
    if (variant == MeshPrograms::kBackdrop) defines += "#define SUNLIT\n";
    if (!withShadows) defines += "#define UNSHADOWED\n";
    const char* main = isLit ? shaders::kLit : isBackdrop ? shaders::kGradient : shaders::kUnlit;
    // Both stages get the same defines, so that what the vertex shader puts out matches what the
    // fragment shader takes in.
    return {defines + shaders::kMeshVertex, defines + shaders::kMeshCommon + main};
}

}  // namespace

int MeshPrograms::VariantOf(const Material& material) {
    const int picture = material.texture.empty() && !material.picture ? 0 : kPicture;
    switch (material.shading) {
        case Material::Shading::Lit:
            return picture + (material.GetFloat("_Smoothness") > 0 ? kGlint : 0);
        case Material::Shading::Unlit:
            return kFirstUnlit + picture;
        case Material::Shading::Dissolve: {
            // Whole, a dissolving surface looks just as a plain lit one without a picture or a glint does,
            // and gone, just like its hatching: the grain, the costliest part, tells nothing.
            const float dissolve = material.GetFloat("_Smoothness_1");
            if (dissolve <= shaders::kGrainLeast) return 0;
            return dissolve >= shaders::kGrainMost ? kDissolved : kDissolve;
        }
        case Material::Shading::Gradient:
            break;
    }
    return kBackdrop;
}

void MeshPrograms::SetView(const MeshView& view) {
    view_ = view;
    // Both this and toldOfView_ start at 0, so a program used before the first SetView counts as
    // told and gets no view uniforms.
    ++viewNumber_;
}

Program& MeshPrograms::Use(int variant) {
    std::optional<Program>& program = programs_[variant];
    if (!program) program.emplace(Build(variant, withShadows_));
    program->Use();
    if (std::exchange(toldOfView_[variant], viewNumber_) == viewNumber_) return *program;
    program->Set("viewProjection", view_.viewProjection);
    program->Set("cameraPosition", view_.cameraPosition);
    program->Set("toLight", view_.toLight);
    program->Set("lightColor", view_.lightColor);
    program->Set("ambientColor", view_.ambientColor);
    // The shader turns a pixel row into a height from 0 to 1: with a bottom of 100 and 500 rows,
    // row 350 gives 0.5.
    program->Set("viewRows", Vec2(view_.pixels.min.y, 1.0f / view_.pixels.size.y));
    if (view_.shadows) view_.shadows->Apply(*program);
    return *program;
}

bool MeshPrograms::valid() const {
    // A variant not yet built counts as valid, so a failure shows only after its first Use.
    return std::ranges::all_of(programs_, [](const auto& program) { return !program || program->valid(); });
}

}  // namespace app
