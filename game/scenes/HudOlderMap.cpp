/*
 * Builds the map menu: a scrolling column of level nodes, with a mission button, the player's name
 * box and a play button around it. AddOlderMapMenu creates the MapMenu component first, then hands
 * it the view, the grid and the function that builds a node, so no node exists yet when it
 * returns. The finished panel is left inactive.
 */
#include "engine/ui/GridLayout.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "game/scenes/Hud.h"
#include "game/scenes/UiKit.h"
#include "game/screens/ItemMap.h"
#include "game/screens/MapMenu.h"
#include "game/screens/MissionButton.h"
#include "game/screens/PlayerNameBox.h"

namespace game {
namespace {

/// A row of the map; the view shows five.
constexpr float kRowHeight = 280;
constexpr float kNodeSize = 210;
constexpr Color kLockedFace = Color::Rgb(0xC3C6DD);
constexpr Color kTrack = Color::Rgb(0xFFFFFF, 0.4f);

// Each face is centred on the same point of the cartel, so the faces of a node lie on top of each
// other and differ by sprite, size and colour.
Image* AddFace(Transform* cartel, std::string name, const char* sprite, float size, Color color) {
    return AddImage(AddElement(cartel, std::move(name), {0, 0}, Vec2(size)), {sprite}, color);
}

/// The template of a node: its cell of the grid, with the path up to the next node behind it.
GameObject* BuildNode(Transform* parent) {
    RectTransform* cell = AddElement(parent, "ItemMap", {0, 0}, {kNodeSize, kRowHeight});
    auto* node = cell->gameObject()->AddComponent<ItemMap>();
    node->rectTransform = cell;

    // The track is centred on the cell's top edge, at 140, and is 280 - 210 + 40 = 110 long, so it
    // covers 85 to 195. This node's face ends at 105 and the next one's begins at 175, so the
    // track runs 20 units under each and no gap shows.
    RectTransform* track = AddElement(cell, "Path", {0, kRowHeight / 2}, {36, kRowHeight - kNodeSize + 40});
    AddRounded(track, 18, kTrack);
    node->path = AddImage(AddLayer(track, "Fill")->Stretch({8, 0}), {}, theme::kGold);
    // Filling from the bottom makes the gold grow from this node up towards the next.
    node->path->fillMethod = FillMethod::Vertical;
    node->path->fillOrigin = FillOrigin::Bottom;

    // Holds all of the node except the path, so moving or scaling the cartel leaves the path in
    // place. It is added after the track, which keeps the faces in front.
    RectTransform* cartel = AddLayer(cell, "Cartel");
    node->cartelItem = cartel;
    node->backgroundPlayed = AddFace(cartel, "Played", "Sprites/node", kNodeSize, theme::kGreen);
    node->backgroundLocked = AddFace(cartel, "Locked", "Sprites/node", kNodeSize, kLockedFace);
    node->backgroundCurrent = AddFace(cartel, "Current", "Sprites/node", kNodeSize + 30, theme::kOrange);
    node->backgroundBossPlayed =
        AddFace(cartel, "BossPlayed", "Sprites/node_boss", kNodeSize + 50, theme::kPurple);
    node->backgroundBossLocked =
        AddFace(cartel, "BossLocked", "Sprites/node_boss", kNodeSize + 50, kLockedFace);
    node->backgroundBossCurrent =
        AddFace(cartel, "BossCurrent", "Sprites/node_boss", kNodeSize + 70, theme::kRed);
    node->text = Outlined(AddText(AddElement(cartel, "Number", {0, 6}, {190, 120}), "", 92));
    node->lockIcon = AddIcon(cartel, "padlock", {74, -70}, 86);
    node->bossCartel = AddImage(AddElement(cartel, "BossCartel", {0, 150}, {200, 133}), {"Sprites/boss"});
    node->star = AddIcon(cartel, "star", {86, 86}, 100)->gameObject();
    RectTransform* plate = AddElement(cartel, "StarCartel", {0, -130}, {130, 66});
    node->starCartel = AddRounded(plate, 33, kWhite);
    AddIcon(plate, "star", {0, 2}, 60);
    return cell->gameObject();
}

// Needs the MapMenu before the button can be made, since the press is sent to map. The position
// counts from the panel's lower left corner.
MissionButton* AddMission(MapMenu& map, Transform* panel) {
    RectTransform* element = AddElement(panel, "MissionButton", {170, 480}, Vec2(220), {0, 0});
    auto* mission = element->gameObject()->AddComponent<MissionButton>();
    // The three discs fill the same area, so the last one added covers the others while all are
    // active.
    const auto disc = [&](std::string name, Color color) {
        RectTransform* face = AddLayer(element, std::move(name));
        AddImage(face, {"Sprites/node"}, color);
        return face->gameObject();
    };
    mission->backgroundBase = disc("Base", theme::kPurple);
    mission->backgroundLocked = disc("Locked", theme::kBlue);
    mission->backgroundLockedNoVideo = disc("LockedNoVideo", theme::kLocked);
    AddIcon(element, "mission", {0, 20}, 110);
    mission->iconVideo = AddIcon(element, "video", {70, 70}, 70);
    mission->timerText = Outlined(AddText(AddElement(element, "Timer", {0, -60}, {220, 90}), "", 34));
    mission->timerText->wrap = true;
    // Holds the words before the time, which the timer line repeats.
    mission->textBase = AddText(AddElement(element, "TimerPrefix", {0, 0}, {10, 10}), "", 10);
    // The object is never meant to be seen: an inactive text still keeps its string for others to
    // read.
    mission->textBase->gameObject()->SetActive(false);
    Outlined(AddCaption(AddElement(element, "Caption", {0, -140}, {300, 60}), "Menu.Mission", 44));
    AddButton(element, &map, Calls(&map, &MapMenu::Mission));
    return mission;
}

/// The player's name under the title, over the top of the map, typed in place; the pencil steps aside
/// while the name is typed.
PlayerNameBox* AddNameBox(Transform* panel) {
    RectTransform* element = AddElement(panel, "PlayerNameBox", {0, -200}, {620, 110}, anchor::kTop);
    // The plate has to receive presses, as it is the area that the InputField on the same object
    // covers.
    AddRounded(element, 55, theme::kPale)->raycastTarget = true;
    auto* box = element->gameObject()->AddComponent<PlayerNameBox>();
    AddImage(AddElement(element, "Flag", {-245, 0}, {86, 58}), {"Sprites/flag_you"});
    Text* typed = AddText(AddElement(element, "Typed", {20, 0}, {400, 90}), "", 56, theme::kInk);
    typed->alignment = HorizontalAlignment::Left;
    // Typed tags must stay visible as characters, or the text on screen would differ from what the
    // player entered.
    typed->richText = false;
    box->input = element->gameObject()->AddComponent<InputField>();
    box->input->textComponent = typed;
    box->icon = AddIcon(element, "pencil", {250, 0}, 64, theme::kBlue);
    return box;
}

}  // namespace

void AddOlderMapMenu(UIManager& ui) {
    RectTransform* panel = AddLayer(ui.transform(), "MapMenu");
    AddBlocker(panel, theme::kInk);
    auto* map = panel->gameObject()->AddComponent<MapMenu>();
    ui.mapMenu = panel->gameObject();
    ui.menuMap = map;
    Outlined(AddCaption(AddElement(panel, "Title", {0, -75}, {800, 100}, anchor::kTop), "Menu.Map", 72));

    // Exactly five rows high: 5 * 280 = 1400.
    RectTransform* view = AddElement(panel, "SagaMap", {0, 110}, {1080, 5 * kRowHeight});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    map->sagamap = view;

    RectTransform* grid = RectTransform::Create("GridHolder", view);
    // Anchored to all of the view with no extra size, the grid starts as large as the view. Its
    // pivot at the bottom centre makes added height go upwards, so the first level stays at the
    // lower edge.
    grid->anchorMin = {0, 0};
    grid->anchorMax = {1, 1};
    grid->pivot = {0.5f, 0};
    grid->sizeDelta = {0, 0};
    auto* layout = grid->gameObject()->AddComponent<GridLayout>();
    layout->cellSize = {kNodeSize, kRowHeight};
    layout->constraint = GridLayout::Constraint::FixedColumnCount;
    // One column, filled from the bottom, puts each next level above the last. The path of a node
    // relies on this, because it leads upwards.
    layout->constraintCount = 1;
    layout->childAlignment = {0.5f, 0};
    layout->startAtBottom = true;
    scroll->content = grid;
    map->gridHolder = grid;
    // The function is stored, not called; MapMenu can build a node from it for any parent.
    map->mapItemPrefab = BuildNode;

    map->missionButton = AddMission(*map, panel);
    map->nameBox = AddNameBox(panel);
    AddRaisedButton(AddElement(panel, "MapPlayButton", {0, 150}, {560, 170}, anchor::kBottom), theme::kGreen,
                    "play", "Generic.Play", Calls(map, &MapMenu::PressPlayButton));
    panel->gameObject()->SetActive(false);
}

}  // namespace game
