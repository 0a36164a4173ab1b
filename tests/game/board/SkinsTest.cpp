/*
 * Checks how a skin's model dresses the cubes of a board, and what the cubes wear when that model
 * cannot be used. Each test starts a level in a skin chosen by its saved index, then compares the
 * cubes' renderers with the model's materials and the level's palette. Materials are compared by
 * address where they must be shared and by value where a tinted copy is expected.
 */
#include "engine/assets/ModelAsset.h"
#include "game/board/SkinColor.h"
#include "tests/support/GameTest.h"

namespace test {
namespace {

class Skins : public GameTest {
protected:
    /// A small board of two colours, its cubes in the skin of that name.
    void PlayIn(const std::string& name) {
        const auto skin = std::ranges::find(settings->skins, name, &CubeSkin::name);
        // A failed ASSERT here leaves only this helper, not the test that called it.
        ASSERT_NE(skin, settings->skins.end()) << name;
        Prefs::SetInt("Bank", 9999);
        Prefs::SetInt("Skin", static_cast<int>(skin - settings->skins.begin()));
        Play(BoardArt{{"a.A", "b.B", "a.."}});
        ASSERT_EQ(root().currentSkin, skin - settings->skins.begin());
    }
    static const Material& PaletteOf(const Cube& cube) {
        // The cube's type doubles as the index of its colour in levelMats.
        return *board().levelMats[static_cast<int>(cube.type)];
    }
};

Color Times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

TEST_F(Skins, AnAuthoredSkinKeepsItsLookInTheCubesColour) {
    PlayIn("Crate");
    const auto model = Resources::Load<Model>("Models/Skins/Crate");
    ASSERT_TRUE(model);
    const std::vector<MaterialPtr>& looks = model->nodes[model->roots.front()].materials;
    ASSERT_GE(looks.size(), 3u);

    std::map<CubeType, const Material*> shared;
    for (const Cube* cube : board().listCubes) {
        const MeshRenderer& skin = *cube->meshRenderer;
        EXPECT_EQ(skin.sharedMesh, model->nodes[model->roots.front()].mesh);
        for (std::size_t part = 0; part < looks.size(); ++part) {
            const Material &look = *looks[part], &worn = *skin.materials[part];
            // A part that is no colour slot must wear the model's own material, hence the
            // comparison by address.
            if (!IsColorSlot(look)) {
                EXPECT_EQ(&worn, &look) << look.name << " keeps its own colour";
                continue;
            }
            // The tint multiplies, so a white look takes exactly the palette colour.
            EXPECT_EQ(worn.color(), Times(look.color(), PaletteOf(*cube).color())) << look.name;
            EXPECT_EQ(worn.GetFloat("_Smoothness"), look.GetFloat("_Smoothness")) << look.name;
            EXPECT_EQ(worn.picture, look.picture) << look.name;
        }
        // One tinted material for every cube of a colour.
        const auto [known, first] = shared.emplace(cube->type, skin.materials[0].get());
        // emplace leaves an existing entry alone, so each later cube of a type is held against the
        // material of the first.
        EXPECT_EQ(known->second, skin.materials[0].get());
        EXPECT_TRUE(skin.transform()->Find("CD") && skin.transform()->Find("Star/Coin"));
        EXPECT_EQ(skin.gameObject()->name, "Crate");
    }
    EXPECT_EQ(shared.size(), 2u);
    EXPECT_EQ(looks[0]->color(), kWhite) << "the model itself is never painted";
}

TEST_F(Skins, AModelThatCannotBeASkinLeavesTheCubesInTheirShape) {
    const std::pair<const char*, const char*> cases[] = {
        {"Models/Absent", "Absent.glb: no such file"},
        {"Models/BoardSkins/Garden", "Garden.glb: a skin is one top-level node"},
    };
    for (const auto& [path, fault] : cases) {
        // The entry is changed before PlayIn, because the level started there reads it.
        settings->skins[5].model = path;
        settings->skins[5].mesh = MeshShape::Sphere;
        PlayIn(settings->skins[5].name);
        for (const Cube* cube : board().listCubes) {
            EXPECT_FALSE(cube->meshRenderer->sharedMesh) << path;
            EXPECT_EQ(cube->meshRenderer->mesh, MeshShape::Sphere) << path;
            // Without a usable model the cube wears the palette material itself, not a tinted
            // copy.
            EXPECT_EQ(cube->meshRenderer->material().get(), &PaletteOf(*cube)) << path;
        }
        TakeError(fault);
    }
}

}  // namespace
}  // namespace test
