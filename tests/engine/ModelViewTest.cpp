/*
 * Checks that a ModelView gathers the meshes below it as parts measured in the view's own units,
 * and that it takes its place in the UI draw list. The fixture gives each test one view on a
 * canvas, so whatever the draw list holds comes from it.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/ModelView.h"
#include "engine/ui/Widgets.h"
#include "tests/support/EngineTest.h"

namespace test {
namespace {

class ModelViews : public EngineTest {
protected:
    void SetUp() override {
        RectTransform* element =
            AddElement(Canvas::Create("Canvas")->transform(), "View", {100, 0}, {300, 200});
        view = element->gameObject()->AddComponent<ModelView>();
    }
    ModelView* view = nullptr;
};

TEST_F(ModelViews, ShowsTheMeshesBelowItInItsOwnUnits) {
    Transform* turntable = GameObject::Create("Turntable", view->transform())->transform();
    turntable->SetLocalPosition({10, 20, 0});
    turntable->localScale = Vec3(50);
    MeshRenderer* cube =
        MeshRenderer::Create("Cube", turntable, MeshShape::Cube, Material::Lit(kWhite), {1, 0, 0});
    MeshRenderer* hidden = MeshRenderer::Create("Hidden", turntable, MeshShape::Cube, Material::Lit(kWhite));
    hidden->gameObject()->SetActive(false);
    // A UI element below the view is drawn as UI, not as part of the model.
    RectTransform* label = AddElement(view->transform(), "Label", {0, 0}, {10, 10});
    MeshRenderer::Create("InLabel", label, MeshShape::Cube, Material::Lit(kWhite));
    // SetLayer reaches the whole subtree, inactive objects too: the hidden cube ends up on kLayer
    // although Parts leaves it out.
    ModelView::SetLayer(*turntable->gameObject());

    const std::vector<ModelView::Part> parts = view->Parts();
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].renderer, cube);
    // The view's own offset of 100 is absent. The cube sits 1 along x in a turntable scaled by 50
    // and placed at 10, so x = 10 + 50 = 60; one unit up gives y = 20 + 50 = 70.
    EXPECT_THAT(Vec3(parts[0].matrix * Vec4(0, 0, 0, 1)), IsNear(Vec3(60, 20, 0)));
    EXPECT_THAT(Vec3(parts[0].matrix * Vec4(0, 1, 0, 1)), IsNear(Vec3(60, 70, 0)));
    EXPECT_EQ(cube->gameObject()->layer, ModelView::kLayer);
    EXPECT_EQ(hidden->gameObject()->layer, ModelView::kLayer);
}

TEST_F(ModelViews, TakesItsTurnAmongTheUiAndLetsThePointerThrough) {
    const std::vector<DrawItem> items = CollectDrawList();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].graphic, view);
    EXPECT_FALSE(view->raycastTarget);
}

}  // namespace
}  // namespace test
