/*
 * Builds the feature models straight from their assets, without running the features, and takes a
 * picture of each arrangement. Load fetches a model, FramedBy sets the camera from it, Place puts
 * instances into the world and Pose freezes them at a moment of a clip. The checks are few and
 * coarse, such as whether the subject lies in the middle of the screen, because the pictures are
 * meant for the eye. Tests that shoot more than one arrangement clear the world between them.
 */
#include "engine/assets/ModelAsset.h"
#include "engine/render/Camera.h"
#include "game/board/SkinColor.h"
#include "game/root/FeatureModels.h"
#include "game/scenes/Stage.h"
#include "tests/display/DisplayTest.h"

namespace test {
namespace {

namespace models = game::models;

/// The chest room, the shooter's tower, the paint island and the boosters' props, each the way its feature
/// will show it, for a person to look at.
class SceneGallery : public DisplayTest {
protected:
    // A missing model is recorded as a failure, yet null is still returned, because the ASSERT
    // macros work only in functions returning void. Callers therefore assert on the result before
    // they use it.
    std::shared_ptr<const Model> Load(const std::string& path) {
        auto model = Resources::Load<Model>(path);
        EXPECT_TRUE(model) << path;
        return model;
    }
    /// The game's camera and light, the camera framed the way the model's "Camera" node frames it.
    Camera* FramedBy(const Model& model) {
        Camera* camera = AddCameraAndLight();
        const ModelNode* node = model.FindRoot(models::kCamera);
        // Without a usable node the failure is recorded; with none at all the camera comes back as
        // AddCameraAndLight made it, so the test can still go on to its picture.
        EXPECT_TRUE(node && node->fieldOfView > 0) << model.name << " has a camera";
        if (!node) return camera;
        camera->transform()->SetPosition(node->position);
        camera->transform()->localRotation = node->rotation;
        camera->fieldOfView = node->fieldOfView;
        camera->nearClipPlane = 0.3f;
        return camera;
    }
    /// The object posed as the model's clip leaves it `seconds` in.
    static void Pose(GameObject& object, const Model& model, const std::string& clip, float seconds) {
        // The projection compares each clip's name with the one wanted. Times past the clip's end
        // are cut to its duration, so asking for 9 seconds of a shorter clip gives its last pose.
        const auto found = std::ranges::find(model.clips, clip, [](const auto& c) { return c->name; });
        // This returns from Pose only: the calling test goes on with the object unposed, and is
        // marked as failed.
        ASSERT_NE(found, model.clips.end()) << model.name << " has no clip " << clip;
        (*found)->Sample(*object.transform(), std::min(seconds, (*found)->duration));
    }
    GameObject* Place(const std::string& path, Vec3 at, Transform* parent = nullptr) {
        GameObject* object = Instantiate(ModelPrefab(path), parent);
        EXPECT_TRUE(object) << path;
        if (object) object->transform()->SetPosition(at);
        return object;
    }
};

TEST_F(SceneGallery, TheChestRoomOpensChestsOnItsSteps) {
    const auto room = Load(models::kChestRoom);
    const auto common = Load(models::kChestCommon);
    const auto best = Load(models::kChestBest);
    ASSERT_TRUE(room && common && best);
    Camera* camera = FramedBy(*room);
    GameObject* hall = room->Build(nullptr);
    // Shut, opening, open and wiggling, and the best chest halfway open in the middle.
    const std::pair<const char*, float> poses[] = {{"Show", 9},       {"Open", 0.3f},  {"Open", 9},
                                                   {"Giggle", 0.18f}, {"Open", 0.35f}, {"Show", 0.3f},
                                                   {"Show", 9},       {"Open", 9},     {"Show", 9}};
    // The spot's number picks its pose, so the nine entries above must cover kChestSpots. Spot 4,
    // the middle one, takes the fifth entry, "Open" at 0.35 seconds, and the best chest.
    for (int spot = 0; spot < models::kChestSpots; ++spot) {
        const Transform* place = hall->transform()->Find(Concat(models::kChestSpot, spot));
        ASSERT_TRUE(place) << spot;
        const bool isBest = spot == 4;
        GameObject* chest = Place(isBest ? models::kChestBest : models::kChestCommon, place->position());
        // The clip has to come from the same model as the chest, since its samples are applied to
        // that model's own nodes.
        Pose(*chest, isBest ? *best : *common, poses[spot].first, poses[spot].second);
    }
    Shoot("chest-room");
    const Vec3 middle =
        camera->WorldToScreenPoint(hall->transform()->Find(Concat(models::kChestSpot, 4))->position());
    // Between 288 and 672 of the 960 pixels.
    EXPECT_GT(middle.y, 960 * 0.3f) << "the chests stand in the middle of the screen";
    EXPECT_LT(middle.y, 960 * 0.7f);
}

TEST_F(SceneGallery, TheKeyAndTheBoostersPropsStandOnABoardAsCubesDo) {
    Play(BoardArt{{"A....", ".....", ".a...", "...b.", "....B"}});
    StepSeconds(2);
    // The board's own cells give the positions, so the props follow it wherever it lies; the
    // heights added below are measured from a cell's origin.
    const auto cell = [](int x, int y) { return board().grid[x][y]->transform()->position(); };
    const auto key = Load(models::kKey);
    const auto bomb = Load(models::kBomb);
    ASSERT_TRUE(key && bomb);
    // Where the game puts them: the key at a cube's height, turned as it is placed; the bomb in the air on
    // its way, and the paint about to land.
    GameObject* standing = Place(models::kKey, cell(3, 3) + Vec3(0, 0.6f, 0));
    standing->transform()->localRotation = Euler({0, -90, 0});
    Pose(*standing, *key, "KeyIdle", 0.5f);
    GameObject* flying = Place(models::kBomb, cell(1, 3) + Vec3(0, 1.6f, 0));
    flying->transform()->localRotation = Euler({-20, 30, 15});
    Pose(*flying, *bomb, "Fuse", 0.1f);
    GameObject* paint = Place(models::kPaintDrop, cell(3, 1) + Vec3(0, 1.1f, 0));
    paint->transform()->localRotation = Euler({25, 0, -20});
    const Color green = Color::Rgb(0x2FD49A);
    // The colour goes to the first child's renderer, so the prefab must keep its blob as the first
    // child.
    PaintSkin(*paint->transform()->children().front()->gameObject()->GetComponent<MeshRenderer>(),
              Material::Lit(green, 0.6f));
    Shoot("board-props");
    // Aims 0.3 above the drop's origin, into the blob. The colour given has a green of 0xD4, about
    // 0.83, so the bound of 0.5 leaves room for shading.
    const Vec3 blob = Camera::main()->WorldToScreenPoint(paint->transform()->position() + Vec3(0, 0.3f, 0));
    EXPECT_GT(picture.GetPixel(blob.x, blob.y).g, 0.5f) << "the paint shows the colour it is given";
}

/// Rows of a storey from the bottom, a letter for the colour of each of its five blocks, '.' for none.
void BuildStorey(const std::vector<std::string>& rows, Vec3 origin, const CubeSkin& skin) {
    // Indexed by letter: 'a' is 0 and 'e' is 4, so 'c' gives 0xFFCB2E. Rows may hold only these
    // five letters and '.', as any other character would read outside the array.
    constexpr std::uint32_t kColors[] = {0xFF5672, 0x3584FF, 0xFFCB2E, 0x2FD49A, 0x8655F0};
    for (int row = 0; row < std::ssize(rows); ++row) {
        for (int x = 0; x < std::ssize(rows[row]); ++x) {
            // Has to come before the colour is looked up, because '.' lies below 'a' and would
            // give a negative index.
            if (rows[row][x] == '.') continue;
            GameObject* block = Instantiate(skin.AsPrefab());
            // Taking 2 from x centres the five columns on the origin, at -2 to 2. Blocks stand one
            // unit apart and are scaled to 0.95, which leaves a thin gap between them.
            block->transform()->SetPosition(origin + Vec3(x - 2, row, 0));
            block->transform()->localScale = Vec3(0.95f);
            PaintSkin(*block->GetComponent<MeshRenderer>(),
                      Material::Lit(Color::Rgb(kColors[rows[row][x] - 'a'])));
        }
    }
}

TEST_F(SceneGallery, TheShootersTowerRisesStoreyByStoreyFromItsIsland) {
    const auto tower = Load(models::kTower);
    ASSERT_TRUE(tower);
    // The node marks where the launcher stands at the foot of the tower; the same point raised by
    // the height serves every stage.
    const ModelNode* launch = tower->FindRoot("Launch");
    ASSERT_TRUE(launch);
    // Just begun, and three storeys up with the first checkpoint in sight.
    for (const int storeys : {0, 3}) {
        Camera* camera = FramedBy(*tower);
        camera->backgroundColor = Color::Rgb(0x9ED8F7);
        // A storey is 5 units high, one for each row of blocks. With three storeys done, the
        // camera, the launcher and the storey being filled all move up by 15.
        const float height = 5.0f * storeys;
        camera->transform()->SetPosition(camera->transform()->position() + Vec3(0, height, 0));
        Place(Concat(models::kTower, "#Base"), Vec3(0));
        // Full storeys go at 0, 5 and 10. The one being filled follows at 15, with gaps in its
        // rows, and an empty one at 20.
        for (int below = 0; below < storeys; ++below) {
            Place(Concat(models::kTower, "#Storey"), Vec3(0, 5.0f * below, 0));
            BuildStorey({"abcde", "eabcd", "deabc", "cdeab", "bcdea"}, Vec3(0, 5.0f * below, 0),
                        settings->skins[0]);
        }
        Place(Concat(models::kTower, "#Storey"), Vec3(0, height, 0));
        BuildStorey({"abcda", "c.d.b", "e...a"}, Vec3(0, height, 0), settings->skins[0]);
        Place(Concat(models::kTower, "#Storey"), Vec3(0, height + 5, 0));
        Place(Concat(models::kTower, "#Launcher"), launch->position + Vec3(0, height, 0));
        Instantiate(settings->skins[0].AsPrefab())
            ->transform()
            ->SetPosition(launch->position + Vec3(0, height, 0));
        // 20 is the top of the storey being filled when three are done, 15 + 5; a tower just begun
        // shows no checkpoint.
        if (storeys > 0) Place(Concat(models::kTower, "#Checkpoint"), Vec3(0, 20, 0));
        Shoot(Concat("shooter-tower-", storeys));
        const Vec3 mouth = camera->WorldToScreenPoint(launch->position + Vec3(0, height, 0));
        EXPECT_LT(mouth.y, 960 * 0.4f) << "the launcher stands low on the screen, y counted from the bottom";
        // 2.5 is half a block beyond the centre of the last column, so this point stands for the
        // storey's right edge.
        const Vec3 storey = camera->WorldToScreenPoint(Vec3(2.5f, height + 2, 0));
        EXPECT_LT(storey.x, 540) << "the storey being filled fits across the screen";
        // Each pass builds its own camera and tower, so nothing may be left of the last one.
        // Destroying the roots is enough, as their children go with them.
        for (const auto& object : World::objects()) {
            if (!object->transform()->parent()) Destroy(object.get());
        }
        Step();
    }
}

TEST_F(SceneGallery, TheIslandIsDecoratedElementByElement) {
    const auto island = Load(models::kCalmoraScene);
    ASSERT_TRUE(island);
    // Half done: the first six elements in one colour or another, the rest still locked; then all done.
    for (const int unlocked : {6, 11}) {
        Camera* camera = FramedBy(*island);
        camera->backgroundColor = Color::Rgb(0x9ED8F7);
        GameObject* scene = island->Build(nullptr);
        int element = 0;
        for (const ModelNode* authored : models::CalmoraElements(*island)) {
            const std::string& name = authored->name;
            // Bought elements take the colours in turn, by their number modulo kMinColors; the
            // others keep the default look.
            const std::string shown = element < unlocked
                                          ? models::ColorNodeName(name, element % models::kMinColors)
                                          : models::DefaultNodeName(name);
            // An element holds all its looks as children, and only the one with the matching name
            // stays active. A name that matches none would leave the element invisible.
            for (Transform* look : scene->transform()->Find(name)->children())
                look->gameObject()->SetActive(look->gameObject()->name == shown);
            ++element;
        }
        // Ties the model to the 11 in the loop above: with more elements, the second picture would
        // no longer show all of them done.
        EXPECT_EQ(element, 11);
        Shoot(Concat("paint-island-", unlocked));
        const Vec3 house = camera->WorldToScreenPoint(scene->transform()->Find("House")->position());
        EXPECT_GT(house.x, 540 * 0.3f) << "the island stands in the middle of the screen";
        EXPECT_LT(house.x, 540 * 0.7f);
        Destroy(scene);
        Step();
    }
}

}  // namespace
}  // namespace test
