/*
 * Builds a test scene in code that puts many of the renderer's abilities on one screen: lit shapes
 * on a tiled floor, text in many scripts, and images that are partly filled. LoadShowcase
 * registers a builder that adds the board and then the texts, and loads it by name. Run calls it
 * in place of launching the game, so neither the data folder nor the services are set up for it.
 */
#include "app/Showcase.h"

#include "app/Prelude.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"

namespace app {
namespace {

// The Arabic and Hebrew lines hold a digit on purpose useful to the test: numbers run left to
// right inside text that runs right to left.
constexpr const char* kGreetings[] = {
    "Slide the cubes",    "حرّك 3 مكعبات",     "滑动方块",        "滑動方塊",          "Déplace les cubes",
    "Würfel schieben",    "הזיזו 3 קוביות!",  "Geser kubusnya",  "Sposta i cubi",     "キューブを動かそう",
    "큐브를 밀어 보세요", "Deslize os cubos", "Двигайте кубики", "Desliza los cubos", "เลื่อนลูกบาศก์"};

void AddBoard() {
    auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->fieldOfView = 30;
    camera->backgroundColor = Color::Rgb(0x303866);
    camera->transform()->localRotation = Euler({55, 0, 0});
    // Needs the rotation set above. The offset turns with the camera, so the world's origin lies
    // 22 units ahead and 3 above the middle of the view.
    camera->transform()->SetPosition(camera->transform()->rotation() * Vec3(0, -3, -22));
    auto* light = GameObject::Create("Light")->AddComponent<Light>();
    light->transform()->localRotation = Euler({50, 110, 0});
    light->intensity = 0.5f;

    // One material is shared by all 25 tiles.
    const MaterialPtr floor = Material::Lit(Color::Rgb(0xF0F2FA));
    for (int x = -2; x <= 2; ++x) {
        for (int z = -2; z <= 2; ++z) {
            // Tiles 0.4 high and centred at -0.2 have their tops at 0, the level on which the
            // pieces, centred at 0.5, stand.
            MeshRenderer::Create("Tile", nullptr, MeshShape::BevelledCube, floor, {x, -0.2f, z}, {1, 0.4f, 1})
                ->castShadows = false;
        }
    }
    const auto add = [](MeshShape shape, Color color, float x, float z) {
        return MeshRenderer::Create("Piece", nullptr, shape, Material::Lit(color, 0.6f), {x, 0.5f, z});
    };
    add(MeshShape::BevelledCube, Color::Rgb(0xFF2020), 0, 0);
    add(MeshShape::Sphere, Color::Rgb(0x3584FF), -2, 1);
    add(MeshShape::Cylinder, Color::Rgb(0xFFCB2E), 1, 2);
    add(MeshShape::BevelledCube, Color::Rgb(0x60C8FF, 0.5f), -1, -2);
    // The split cube has a second material slot, overwritten here so that its two parts differ in
    // colour.
    add(MeshShape::SplitCube, Color::Rgb(0x2FD49A), 2, -2)->materials[1] =
        Material::Lit(Color::Rgb(0x8655F0));
}

void AddTexts() {
    Transform* canvas = Canvas::Create("Canvas")->transform();
    for (int index = 0; const char* greeting : kGreetings) {
        // Two columns at -260 and 260, with a new row every second greeting: index 5 lands at 260,
        // -274.
        AddText(AddElement(canvas, "Greeting", {index % 2 * 520 - 260, -130 - index / 2 * 72}, {500, 70}),
                greeting, 50);
        ++index;
    }
    // Takes the free place beside the fifteenth greeting, whose index 14 puts it at -260, -634.
    // Bold is turned off so that the b tag makes a visible difference.
    AddText(AddElement(canvas, "Rich", {260, -634}, {500, 70}),
            "Rich <b><color=orange>te<size=64>x</size>t</color></b>", 50)
        ->bold = false;

    RectTransform* button = AddElement(canvas, "Button", {0, -810}, {440, 150});
    AddImage(button, {"Sprites/button", 56}, Color::Rgb(0x35CC7B));
    AddText(AddLayer(button, "Caption"), "Button", 60);
    Image* ring = AddImage(AddElement(canvas, "Ring", {-370, -810}, {150, 150}), {"Sprites/ring"});
    ring->fillMethod = FillMethod::Radial360;
    ring->fillAmount = 0.7f;
    AddImage(AddElement(canvas, "Star", {370, -810}, {150, 150}), {"Sprites/star"})->fillAmount = 0.6f;
    // Each press adds a tenth, and fmod makes a fill that passes 1 start over near 0.
    AddButton(button, ring, [ring] { ring->fillAmount = std::fmod(ring->fillAmount + 0.1f, 1.0f); });
}

}  // namespace

void LoadShowcase() {
    SceneManager::Register("Showcase", [] {
        AddBoard();
        AddTexts();
    });
    // The name must match the one registered above, which has to happen first.
    SceneManager::LoadScene("Showcase");
}

}  // namespace app
