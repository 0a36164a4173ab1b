/*
 * Lays out the level map page: a scrolling strip of nodes joined by paths, with buttons fixed over
 * it. A small set of nodes is built once and handed to `SagaMapMenu` through `listItems`, each
 * with its scenery and the path to the next. Places are measured from the top of the scrolled
 * content, with index 0 lowest. Backgrounds, scenery, paths and nodes each have their own layer,
 * so the order of creation decides what covers what. Most texts, fills and faces start empty or
 * hidden, to be set by the components that receive them.
 */
#include "engine/tween/VisualTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "game/modes/CubeShooterButton.h"
#include "game/modes/SagaMapEventButton.h"
#include "game/modes/SagaMapEventManager.h"
#include "game/modes/SagaMapEventUI.h"
#include "game/root/UIScaleWave.h"
#include "game/scenes/LivesWidgets.h"
#include "game/scenes/MapScene.h"
#include "game/scenes/PaintScene.h"
#include "game/scenes/UiKit.h"
#include "game/screens/ItemMap.h"
#include "game/screens/MapScenery.h"
#include "game/screens/MissionButton.h"
#include "game/screens/SagaMapMenu.h"

namespace game {
namespace {

// The page's bottom strip that the map view leaves free; the buttons add it to their height so
// that they stand above it.
constexpr float kTabBarHeight = 250;
/// Above the highest node, so that it stays clear of the top bar.
constexpr float kTopMargin = 600;
constexpr float kNodeSize = 260;
/// Across the page, from the first node up; one more for where the last node's path leads.
constexpr std::array kNodeX{-40.0f, 150.0f, 300.0f, 170.0f, -120.0f, -300.0f, -200.0f, 60.0f, 250.0f};
// Nine places make eight nodes, because `AddPath` for node 7 also reads `kNodeX[8]`. Adding a node
// means adding one number to `kNodeX`.
constexpr int kNodes = static_cast<int>(kNodeX.size()) - 1;
constexpr float kWheelStep = 260;
/// The first node is the one two levels back. It stands below the view, so that the current one stands
/// well clear of the play button and more of the way ahead shows.
constexpr float kOffsetBottom = -320;

constexpr Color kLockedFace = Color::Rgb(0xC3C6DD);
constexpr Color kTrack = Color::Rgb(0xFFFFFF, 0.55f);
constexpr Color kNumberOutline = Color::Rgb(0x2D2F58, 0.6f);

/// The props of each zone of ten levels, large and small, that the nodes take in turn.
struct ZoneProps {
    // Names of icons. `AddScenery` picks from both arrays with a remainder of 3, so they must keep
    // three entries.
    std::array<const char*, 3> large;
    std::array<const char*, 3> small;
};
constexpr ZoneProps kZoneProps[] = {
    {{"tree", "bush", "tree"}, {"flower", "bush", "flower"}},
    {{"palm", "shell", "palm"}, {"shell", "rock", "bush"}},
    {{"cactus", "rock", "cactus"}, {"rock", "cactus", "flower"}},
    {{"lollipop", "mushroom", "candy"}, {"candy", "mushroom", "lollipop"}},
    {{"pine", "crystal", "pine"}, {"crystal", "pine", "cloud"}},
};

// Heights are negative, as they go down from the content's top. Node 7 lies at -600, node 0 seven
// spacings lower, and index 8 one spacing above node 7, where the last path points. The index must
// be within `kNodeX`.
Vec2 NodePlace(int index) {
    return {kNodeX[index],
            -(kTopMargin + static_cast<float>(kNodes - 1 - index) * SagaMapMenu::kNodeSpacing)};
}

/// An element anchored to the top of the map's content, as the nodes are.
RectTransform* AddOnMap(Transform* parent, std::string name, Vec2 place, Vec2 size) {
    return AddElement(parent, std::move(name), place, size, anchor::kTop);
}

/// Spans the content's width from a height given from its top: upwards from it, or downwards.
RectTransform* AddBand(Transform* content, std::string name, float height, bool upwards) {
    // Anchored along the content's top edge. A pivot at the bottom makes the band rise out of the
    // content, and one at the top makes it hang down into it.
    RectTransform* band = RectTransform::Create(std::move(name), content);
    band->anchorMin = {0, 1};
    band->anchorMax = {1, 1};
    band->pivot = {0.5f, upwards ? 0.0f : 1.0f};
    band->sizeDelta = {0, height};
    return band;
}

/// Bobs its element up and down, as a marker over the level to play.
class Bob : public Component {
protected:
    // Takes the current height as the lower end of the motion, so the element must be placed
    // before this runs. The yoyo loop goes 40 units up and back without a jump.
    void Start() override {
        RectTransform* rect = transform()->AsRect();
        Tweens::Field(rect, rect->anchoredPosition.y, rect->anchoredPosition.y + 40, 0.55f)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::kForever, LoopType::Yoyo);
    }
};

// The faces of a node lie on the same spot, so each starts disabled and none shows until it is
// enabled.
Image* AddFace(Transform* cartel, std::string name, const char* sprite, float size, Color color) {
    Image* face = AddImage(AddElement(cartel, std::move(name), {0, 0}, Vec2(size)), {sprite}, color);
    face->SetEnabled(false);
    return face;
}

MapScenery* AddScenery(Transform* layer, int index) {
    const Vec2 node = NodePlace(index);
    RectTransform* holder = AddOnMap(layer, Concat("Scenery", index), node, Vec2(10));
    auto* scenery = holder->gameObject()->AddComponent<MapScenery>();
    // Across the path from the node, and further out on its own side, lower down.
    const float away = node.x >= 0 ? -1.0f : 1.0f;
    // The holder sits on the node, so subtracting `node.x` gives places measured from the middle
    // of the page. For node 1 at x 150, the large prop gets -580, which is 430 left of the middle,
    // and the small one 330, which is 480 right of it.
    const Vec2 large{away * 430 - node.x, 70};
    const Vec2 small{-away * 480 - node.x, -170};
    // Props of all zones are built for each node, one group per entry of `kZoneProps`, so the
    // index in `zones` is the index of the zone.
    for (int zone = 0; zone < std::ssize(kZoneProps); ++zone) {
        RectTransform* props = AddLayer(holder, Concat("Zone", zone));
        AddIcon(props, kZoneProps[zone].large[index % 3], large, 300);
        // The shift by one keeps the two picks out of step: node 4 takes the large prop 1 and the
        // small prop 2, in the first zone a bush and a flower.
        AddIcon(props, kZoneProps[zone].small[(index + 1) % 3], small, 170);
        scenery->zones.push_back(props->gameObject());
    }
    return scenery;
}

Image* AddPath(Transform* layer, int index) {
    const Vec2 from = NodePlace(index);
    const Vec2 to = NodePlace(index + 1);
    const Vec2 way = to - from;
    RectTransform* path = AddOnMap(layer, Concat("Path", index), from, {glm::length(way), 64});
    // The pivot in the middle of the left end keeps the strip fixed to this node while it turns
    // towards the next. A way of (100, 100), for example, gives a strip about 141 long, turned by
    // 45 degrees.
    path->pivot = {0, 0.5f};
    path->localRotation = Euler({0, 0, glm::degrees(std::atan2(way.y, way.x))});
    AddImage(path, {"Sprites/rounded", 32}, kTrack);
    // Inset by 14 above and below, the gold line is 36 thick on a track of 64.
    Image* fill = AddImage(AddLayer(path, "Fill")->Stretch({0, 14}), {}, theme::kGold);
    fill->fillMethod = FillMethod::Horizontal;
    // Left is this node's end before the strip is turned, so a growing fill runs from this node to
    // the next one up.
    fill->fillOrigin = FillOrigin::Left;
    return fill;
}

GameObject* AddCurrentMark(Transform* cartel) {
    // Ring and pin share one parent, so switching that on or off shows or hides both. It starts
    // hidden.
    RectTransform* mark = AddLayer(cartel, "CurrentMark");
    Image* ring = AddIcon(mark, "ring", {0, 0}, 380, kWhite.WithAlpha(0.85f));
    auto* wave = ring->gameObject()->AddComponent<UIScaleWave>();
    wave->_speed = 4;
    wave->_amount = 0.06f;
    RectTransform* pin = AddElement(mark, "Pin", {0, 250}, {130, 156});
    AddImage(pin, {"Sprites/pin"});
    pin->gameObject()->AddComponent<Bob>();
    mark->gameObject()->SetActive(false);
    return mark->gameObject();
}

ItemMap* AddNode(Transform* layer, int index) {
    RectTransform* element = AddOnMap(layer, Concat("Node", index), NodePlace(index), Vec2(kNodeSize));
    auto* node = element->gameObject()->AddComponent<ItemMap>();
    node->rectTransform = element;
    // What is drawn hangs on the cartel, so it can be moved or scaled as a whole while
    // `rectTransform` keeps the node's place on the map.
    RectTransform* cartel = AddLayer(element, "Cartel");
    node->cartelItem = cartel;
    // Added before the faces so that the ring lies behind them; at 380 it still shows around the
    // largest face of 330.
    node->currentMark = AddCurrentMark(cartel);
    node->backgroundPlayed = AddFace(cartel, "Played", "Sprites/node", 230, theme::kGreen);
    node->backgroundLocked = AddFace(cartel, "Locked", "Sprites/node", 230, kLockedFace);
    node->backgroundCurrent = AddFace(cartel, "Current", "Sprites/node", 280, theme::kOrange);
    node->backgroundBossPlayed = AddFace(cartel, "BossPlayed", "Sprites/node_boss", 300, theme::kPurple);
    node->backgroundBossLocked = AddFace(cartel, "BossLocked", "Sprites/node_boss", 300, kLockedFace);
    node->backgroundBossCurrent = AddFace(cartel, "BossCurrent", "Sprites/node_boss", 330, theme::kRed);

    node->text = AddText(AddElement(cartel, "Number", {0, 6}, {200, 130}), "", 104, Color::Rgb(0xF4F5FF));
    node->text->outlineColor = kNumberOutline;
    node->lockIcon = AddIcon(cartel, "padlock", {82, -78}, 96);
    node->bossCartel = AddImage(AddElement(cartel, "BossCartel", {0, 178}, {230, 153}), {"Sprites/boss"});
    node->star = AddIcon(cartel, "star", {96, 96}, 120)->gameObject();
    RectTransform* plate = AddElement(cartel, "StarCartel", {0, -150}, {150, 76});
    node->starCartel = AddRounded(plate, 38, kWhite);
    AddIcon(plate, "star", {0, 2}, 70);
    return node;
}

SagaMapEventUI* BuildEventMarker(Transform* node) {
    RectTransform* element = AddElement(node, "EventMarker", {112, 112}, Vec2(150));
    auto* marker = element->gameObject()->AddComponent<SagaMapEventUI>();
    marker->m_LockedBackground = {"Sprites/marker_locked"};
    marker->m_ReadyBackground = {"Sprites/marker_ready"};
    // A new marker shows the locked look until its background is changed.
    marker->m_Background = AddImage(element, marker->m_LockedBackground);
    marker->m_Icon = AddIcon(element, "star", {0, 8}, 76);
    return marker;
}

void AddEventManager(SagaMapMenu& map) {
    auto* events = map.gameObject()->AddComponent<SagaMapEventManager>();
    events->m_MissionSprite = {"Sprites/mission"};
    events->m_KeySprite = {"Sprites/key"};
    events->m_HarderSprite = {"Sprites/flame"};
    events->m_StarSprite = {"Sprites/star"};
    events->m_RandomSprite = {"Sprites/gift"};
    // A function stands in for a prefab: each call builds a new marker as a child of the node it
    // is given.
    events->mSagaMapEventUIPrefab = [](Transform* node) { return BuildEventMarker(node)->gameObject(); };
}

void AddEventButton(RectTransform* page) {
    // The scale acts on the element's size and contents but not on its place. The offset is
    // therefore in page units from the bottom right corner, and 330 by 170 in kit units.
    RectTransform* element =
        AtKitScale(AddElement(page, "MapEventButton", {-210, kTabBarHeight + 430}, {330, 170}, {1, 0}));
    element->gameObject()->AddComponent<CanvasGroup>();
    auto* button = element->gameObject()->AddComponent<SagaMapEventButton>();
    button->m_ButtonDefault = {"Sprites/event_free", 50};
    button->m_ButtonRV = {"Sprites/event_video", 50};
    button->m_BackgroundButton = AddImage(AddLayer(element, "bg"), button->m_ButtonDefault);
    button->m_RvAdImg = AddIcon(element, "video", {-150, 70}, 84)->gameObject();
    button->m_MainTitleTxt = Outlined(AddText(AddElement(element, "Title", {0, 22}, {280, 80}), "", 64));
    button->m_SecondaryTitleTxt = AddText(AddElement(element, "Subtitle", {0, -38}, {280, 56}), "", 44);
    AddButton(element, button, Calls(button, &SagaMapEventButton::SagaMapEventButtonClicked));
}

MissionButton* AddMissionButton(SagaMapMenu& map, RectTransform* page) {
    RectTransform* element =
        AtKitScale(AddElement(page, "MissionButton", {190, kTabBarHeight + 430}, {220, 220}, {0, 0}));
    auto* mission = element->gameObject()->AddComponent<MissionButton>();
    // Each disc spans the whole button, so one made later covers the discs and icons before it
    // while it is active.
    const auto disc = [&](std::string name, Color color) {
        RectTransform* face = AddLayer(element, std::move(name));
        AddImage(face, {"Sprites/node"}, color);
        return face;
    };
    RectTransform* base = disc("Base", theme::kPurple);
    AddIcon(base, "mission", {0, 14}, 110);
    Outlined(AddCaption(AddElement(base, "Caption", {0, -72}, {260, 60}), "Menu.Mission", 44));
    mission->backgroundBase = base->gameObject();
    mission->backgroundLocked = disc("Locked", theme::kBlue)->gameObject();
    mission->backgroundLockedNoVideo = disc("LockedNoVideo", theme::kLocked)->gameObject();
    mission->star1 = AddIcon(element, "star", {-78, 82}, 70);
    mission->star2 = AddIcon(element, "star", {80, 80}, 60);
    mission->iconVideo = AddIcon(element, "video", {0, 44}, 80);
    mission->timerText = AddText(AddElement(element, "Timer", {0, -34}, {190, 100}), "", 36);
    mission->timerText->wrap = true;
    mission->textBase = AddText(AddElement(element, "TimerPrefix", {0, 0}, {10, 10}), "", 10);
    // The component gets this text object to work with, but it stays inactive so that it is not
    // drawn.
    mission->textBase->gameObject()->SetActive(false);
    AddButton(element, &map, Calls(&map, &SagaMapMenu::OnClickMissionButton));
    return mission;
}

/// The way into the cube shooter, above the mission: a tower in a ring that fills with the cubes brought.
void AddCubeShooterButton(RectTransform* page) {
    RectTransform* element =
        AtKitScale(AddElement(page, "CubeShooterButton", {190, kTabBarHeight + 730}, {220, 220}, {0, 0}));
    auto* button = element->gameObject()->AddComponent<CubeShooterButton>();
    AddImage(AddLayer(element, "Base"), {"Sprites/node"}, theme::kOrange);
    AddIcon(element, "ring", {0, 0}, 236, theme::kInk.WithAlpha(0.35f));
    // Lies exactly on the dim ring added before it, which shows through wherever the gold one is
    // not filled yet.
    button->ToFill = AddIcon(element, "ring", {0, 0}, 236, theme::kGold);
    button->ToFill->fillMethod = FillMethod::Radial360;
    button->ToFill->fillOrigin = FillOrigin::Top;
    AddIcon(element, "tower", {0, 16}, 120);
    RectTransform* count = AddElement(element, "Count", {0, -104}, {170, 70});
    AddRounded(count, 35, theme::kInk);
    button->QtyText = AddText(AddElement(count, "Amount", {0, 0}, {150, 64}), "", 46);
    button->Icon = {"Sprites/cubes"};
    AddButton(element, button, Calls(button, &CubeShooterButton::OnClicked));
}

}  // namespace

void AddLevelMapPage(MainMenu& menu, RectTransform* page) {
    auto* map = page->gameObject()->AddComponent<SagaMapMenu>();
    // Negative, so the map is placed with its first node below the view.
    map->offsetBottom = kOffsetBottom;
    menu.sagaMap = map;
    AddEventManager(*map);

    RectTransform* view = AddLayer(page, "MapView");
    view->anchorMin = {0, 0};
    view->anchorMax = {1, 1};
    // Shortening by the bar's height and raising by half of it moves only the bottom edge: 250
    // units stay free there and the top edge stays put.
    view->sizeDelta = {0, -kTabBarHeight};
    view->anchoredPosition = {0, kTabBarHeight / 2};
    // Catches the drags that begin between the nodes.
    AddBlocker(view, kClear);
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->wheelStep = kWheelStep;
    map->scrollView = scroll;

    RectTransform* content = RectTransform::Create("MapContent", view);
    // The content stands on the view's bottom edge and grows upwards, while the nodes hang from
    // its top. A change of its height therefore moves the nodes against the bottom of the view.
    content->anchorMin = {0, 0};
    content->anchorMax = {1, 0};
    content->pivot = {0.5f, 0};
    content->sizeDelta = {0, 4000};
    scroll->content = content;
    map->scrollableContent = content;

    map->background = AddImage(AddLayer(content, "Background"), {});
    // Rises from the content's top edge, so the area beyond the end of the content has a
    // background too.
    map->secondBackground = AddImage(AddBand(content, "NextZone", 9000, true), {});
    // Made after both backgrounds and hanging down from the edge where they meet, so the fade is
    // drawn over that seam.
    map->backgroundTransition = AddImage(AddBand(content, "ZoneEdge", 420, false), {"Sprites/fade"});
    RectTransform* clouds = AddLayer(content, "Clouds");
    for (const Vec2 cloud : {Vec2(-430, -700), Vec2(420, -1750), Vec2(-380, -2900), Vec2(470, -3900)})
        AddImage(AddOnMap(clouds, "Cloud", cloud, {420, 260}), {"Sprites/cloud"}, kWhite.WithAlpha(0.7f));

    // Separate layers keep all scenery under all paths and all paths under all nodes, although the
    // loop below makes the three together for each index.
    RectTransform* scenery = AddLayer(content, "Scenery");
    RectTransform* paths = AddLayer(content, "Paths");
    RectTransform* nodes = AddLayer(content, "Nodes");
    for (int i = 0; i < kNodes; ++i) {
        ItemMap* node = AddNode(nodes, i);
        node->scenery = AddScenery(scenery, i);
        node->path = AddPath(paths, i);
        // Pushed from the lowest node up, so the index in `listItems` agrees with `NodePlace`.
        map->listItems.push_back(node);
    }

    // The holder carries the kit scale, so the button inside it can use kit units. It is a child
    // of the page and not of the content, as are the buttons below, so the map scrolls beneath
    // them.
    AddLifeCountdownButton(
        AtKitScale(AddElement(page, "PlayPlace", {0, kTabBarHeight + 150}, {560, 180}, anchor::kBottom)),
        {0, 0}, {560, 180}, Calls(map, &SagaMapMenu::ClickPlayButton));
    map->missionButton = AddMissionButton(*map, page);
    AddEventButton(page);
    AddPaintButton(AtKitScale(AddElement(page, "PaintButton", {130, -420}, Vec2(190), anchor::kTopLeft)),
                   false);
    AddCubeShooterButton(page);
}

}  // namespace game
