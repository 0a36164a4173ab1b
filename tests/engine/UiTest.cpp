/*
 * Drives the UI through simulated pointer, wheel, key and text input and checks what widgets
 * report, where they are laid out and what they draw. The fixture holds one canvas and a string to
 * which clicked buttons append their names, so a test can tell which button got a tap. Input is
 * queued and takes effect when a frame is stepped, which is why pushes are followed by a step. The
 * last tests need no canvas: they check image fill geometry and rich text parsing directly.
 */
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Widgets.h"
#include "tests/support/EngineTest.h"

namespace test {
namespace {

// The middle of a 1080 by 1920 screen, where an element with no offset on the canvas is centred.
const Vec2 kMiddle(540, 960);

class Ui : public EngineTest {
protected:
    Button* NewButton(Transform* parent, const std::string& name, Vec2 offset = Vec2(0)) {
        // The name is captured by value because the handler outlives this call.
        return AddButton(AddElement(parent, name, offset, Vec2(200)), nullptr,
                         [this, name] { clicks += name; });
    }
    std::string ClicksFromTap(Vec2 at) {
        Tap(at);
        // Empties the record as it returns it, so the next tap is judged on its own clicks.
        return std::exchange(clicks, "");
    }
    /// 400 wide, over content three times that with a button in the middle of its first third.
    ScrollRect* NewScroll() {
        RectTransform* view = AddElement(canvas->transform(), "View", {0, 0}, Vec2(400));
        AddBlocker(view, kWhite);
        auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->horizontal = true;
        // Shifted by 400 so that the left edges meet: the content spans -200 to 1000 around the
        // view's middle and the view -200 to 200. That leaves 800 hidden, the distance the scroll
        // positions below are fractions of.
        scroll->content = AddElement(view, "Content", {400, 0}, {1200, 400});
        NewButton(scroll->content, "first", {-400, 0});
        // Lands 400 to the right of the view's middle, so it is clipped until the list scrolls.
        NewButton(scroll->content, "second");
        return scroll;
    }
    void Drag(Vec2 by) {
        Press(kMiddle);
        MoveTo(kMiddle + by);
        Release();
    }

    Canvas* canvas = Canvas::Create("Canvas");
    std::string clicks;
};

TEST_F(Ui, AnchorsFollowTheScreenAtTheCanvasScale) {
    // The offset of half its size puts the element's own top right corner exactly on the screen's,
    // at whatever scale.
    RectTransform* corner =
        AddElement(canvas->transform(), "Corner", {-100, -100}, Vec2(200), anchor::kTopRight);
    const std::tuple<Canvas::Match, float> cases[] = {
        {Canvas::Match::Width, 2}, {Canvas::Match::Height, 0.5f}, {Canvas::Match::Expand, 0.5f}};
    Screen::SetSize(2160, 960);
    for (const auto& [match, scale] : cases) {
        canvas->match = match;
        Step();
        EXPECT_THAT(corner->GetWorldCorners()[2], IsNear(Vec3(2160, 960, 0)));
        EXPECT_THAT(corner->GetWorldCorners()[0], IsNear(Vec3(2160 - 200 * scale, 960 - 200 * scale, 0)));
    }
    corner->SetPosition({10, 20, 0});
    EXPECT_THAT(corner->position(), IsNear(Vec3(10, 20, 0)));
}

TEST_F(Ui, TheFrontMostTargetGetsTheClick) {
    NewButton(canvas->transform(), "back");
    RectTransform* layer = AddLayer(canvas->transform(), "Layer");
    auto* group = layer->gameObject()->AddComponent<CanvasGroup>();
    // Spans 490 to 690 across, over the back button's 440 to 640. The middle at 540 hits both, 80
    // to its left hits only the back one.
    Button* front = NewButton(layer, "front", {50, 0});
    EXPECT_EQ(ClicksFromTap(kMiddle), "front");
    EXPECT_EQ(ClicksFromTap(kMiddle - Vec2(80, 0)), "back");

    // A group that is not interactable still stops the pointer: the tap is swallowed and does not
    // reach the button behind. Only turning off blocksRaycasts lets it through.
    group->interactable = false;
    EXPECT_EQ(ClicksFromTap(kMiddle), "");
    EXPECT_TRUE(EventSystem::IsPointerOverUi());
    group->blocksRaycasts = false;
    EXPECT_EQ(ClicksFromTap(kMiddle), "back");

    // A disabled group no longer has a say, so the front button would take the tap again if its
    // own graphic were still a raycast target.
    group->SetEnabled(false);
    front->gameObject()->GetComponent<Graphic>()->raycastTarget = false;
    EXPECT_EQ(ClicksFromTap(kMiddle), "back");
    // Made later than the first canvas but with a lower order, so the order decides and not the
    // time of creation.
    NewButton(Canvas::Create("Below", -1)->transform(), "below");
    EXPECT_EQ(ClicksFromTap(kMiddle), "back");
    NewButton(Canvas::Create("Above", 1)->transform(), "above");
    EXPECT_EQ(ClicksFromTap(kMiddle), "above");
    Tap(Vec2(5));
    EXPECT_FALSE(EventSystem::IsPointerOverUi());
}

TEST_F(Ui, AClickNeedsThePressAndTheReleaseOnTheButton) {
    const Button* button = NewButton(canvas->transform(), "button");
    Press(kMiddle);
    EXPECT_TRUE(button->isPressed());
    MoveTo(Vec2(5));
    Release();
    EXPECT_FALSE(button->isPressed());
    // The reverse case: a press on empty screen that is released over the button must not count
    // either.
    Press(Vec2(5));
    MoveTo(kMiddle);
    Release();
    EXPECT_EQ(clicks, "");
}

TEST_F(Ui, AFlickWithinOneFrameIsStillSeenAsPressDragAndRelease) {
    // Both events are queued before a single step, yet they are played out over three frames: down
    // at the start point, held at the end point, then up. Handled in one frame, the drag between
    // them would be lost.
    Input::PushPointerDown({0, 0});
    Input::PushPointerUp({300, 0});
    Step();
    EXPECT_TRUE(Input::pointerWentDown() && Input::pointerPosition().x == 0);
    Step();
    EXPECT_TRUE(Input::pointerIsDown() && Input::pointerPosition().x == 300);
    Step();
    EXPECT_TRUE(Input::pointerWentUp() && !Input::pointerIsDown());
}

TEST_F(Ui, ADragScrollsInsteadOfClickingAndCoastsToTheEnd) {
    const ScrollRect* scroll = NewScroll();
    EXPECT_EQ(ClicksFromTap(kMiddle), "first");
    EXPECT_EQ(ClicksFromTap(kMiddle + Vec2(400, 0)), "") << "it is outside the view";

    Press(kMiddle);
    MoveTo(kMiddle - Vec2(200, 0));
    // 200 of the 800 hidden units is 0.25.
    EXPECT_FLOAT_EQ(scroll->normalizedPosition(), 0.25f);
    Release();
    StepSeconds(3);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition(), 1);
    // The press began on the "first" button; once the drag belongs to the list, the release must
    // not click it.
    EXPECT_EQ(clicks, "");
}

TEST_F(Ui, APagerSnapsToTheNearestPage) {
    ScrollRect* scroll = NewScroll();
    // Three pages over 800 hidden units lie 400 apart, at positions 0, 0.5 and 1.
    scroll->pageCount = 3;
    int endedDrags = 0;
    scroll->onEndDrag.Add([&] { ++endedDrags; });
    for (const auto& [distance, position] :
         {std::pair{-150, 0.0f}, {-250, 0.5f}, {-900, 1.0f}, {230, 0.5f}}) {
        Drag({distance, 0});
        StepSeconds(1);
        EXPECT_FLOAT_EQ(scroll->normalizedPosition(), position) << distance;
    }
    Drag({0, 150});
    EXPECT_EQ(endedDrags, 4) << "a drag across its axis is not the pager's";
}

TEST_F(Ui, TheWheelGlidesTheListUnderThePointerAndTurnsAddUp) {
    ScrollRect* scroll = NewScroll();
    scroll->wheelStep = 200;
    MoveTo(kMiddle);
    Input::PushScroll({1, 0});
    Step();
    // Pushed one frame after the first notch, while the list is still gliding. It must add to the
    // glide's goal, not to the place reached so far, for the sum to be 400.
    Input::PushScroll({1, 0});
    StepSeconds(1);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition(), 0.5f) << "two notches of 200 over 800 hidden";
    Input::PushScroll({9, 0});
    StepSeconds(1);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition(), 1) << "not past the end";

    // A turn across the list's axis, or away from it, is not its own.
    Input::PushScroll({0, -3});
    StepSeconds(1);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition(), 1);
    // The view ends 200 from the middle, so the pointer is now outside it. Four notches back would
    // have taken the list to its start.
    MoveTo(kMiddle + Vec2(500, 0));
    Input::PushScroll({-4, 0});
    StepSeconds(1);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition(), 1);
}

TEST_F(Ui, AScrollViewThatIsNotDraggableLeavesTheDragToWhatHoldsIt) {
    struct Holder : DragHandler {
        bool AcceptsDrag(Vec2) const override { return true; }
        void OnBeginDrag() override { ++begun; }
        void OnDrag(Vec2 delta) override { moved += delta.x; }
        void OnEndDrag() override {}
        int begun = 0;
        float moved = 0;
    };
    ScrollRect* scroll = NewScroll();
    scroll->draggable = false;
    // Sits on the canvas, an ancestor of the scroll view, so the drag has to pass the button and
    // the view on its way up.
    auto* holder = canvas->gameObject()->AddComponent<Holder>();
    Drag({-200, 0});
    EXPECT_EQ(std::pair(holder->begun, holder->moved), std::pair(1, -200.0f));
    EXPECT_FLOAT_EQ(scroll->normalizedPosition(), 0);
}

TEST_F(Ui, AnInputFieldEditsWithinItsLimitAndShowsTagsLiterally) {
    Text* text = AddText(AddElement(canvas->transform(), "Field", {0, 0}, Vec2(200)), "", 40);
    text->raycastTarget = true;
    auto* field = text->gameObject()->AddComponent<InputField>();
    field->textComponent = text;
    field->characterLimit = 9;
    std::string heard;
    field->onSelect.Add([&] { heard += "select "; });
    field->onEndEdit.Add([&](const std::string& value) { heard += value + " "; });
    field->onDeselect.Add([&] { heard += "deselect "; });
    const auto strike = [&](Key key) {
        Input::PushKey(key, true);
        Input::PushKey(key, false);
        Step();
    };

    // Nothing has focus yet, so this text must be dropped and not turn up in the field after the
    // tap.
    Input::PushText("ignored");
    Tap(kMiddle);
    Input::PushText("<b>é日</b>overflow");
    Step();
    // The nine characters up to the closing tag fill the limit, counted in characters and not in
    // bytes, as two of them take several bytes in UTF-8. The single unstyled span shows that the
    // tags were not parsed.
    EXPECT_THAT(text->Spans(), ElementsAre(TextSpan{"<b>é日</b>"}));
    for (int i = 0; i < 4; ++i) strike(Key::Left);
    strike(Key::Backspace);
    // Four steps left from 9 put the caret at 5, behind the 日, and Backspace removes that and
    // leaves it at 4.
    EXPECT_EQ(text->caret, 4);
    Tap(Vec2(5));
    Tap(kMiddle);
    strike(Key::Enter);
    // The edit ends before the field is deselected, whether by a tap elsewhere or by Enter.
    EXPECT_EQ(heard, "select <b>é</b> deselect select <b>é</b> deselect ");
}

TEST_F(Ui, AnInputFieldSelectsAndComposesByWholeCharactersAndAsksForTextOnlyWhileFocused) {
    Text* text = AddText(AddElement(canvas->transform(), "Field", {0, 0}, Vec2(200)), "", 40);
    text->raycastTarget = true;
    auto* field = text->gameObject()->AddComponent<InputField>();
    field->textComponent = text;
    field->characterLimit = 5;
    field->SetText("old");
    const auto strike = [&](Key key, std::optional<Key> held = std::nullopt) {
        // The held key is queued before the other so that it is already down when that one is
        // handled. Its release is handled by the next step.
        if (held) Input::PushKey(*held, true);
        Input::PushKey(key, true);
        Input::PushKey(key, false);
        Step();
        if (held) Input::PushKey(*held, false);
    };
    const auto shown = [&] { return std::tuple(text->text, text->caret, text->selection, text->underline); };
    using Span = Text::Span;

    Step();
    EXPECT_FALSE(Input::textInputArea());
    Tap(kMiddle);
    // Spans are a begin and an end counted in code points, so this covers the three letters of
    // "old".
    EXPECT_EQ(field->selection(), (Span{0, 3})) << "what it opened with is selected, to be typed over";
    ASSERT_TRUE(Input::textInputArea());
    EXPECT_TRUE(Input::textInputArea()->Contains(kMiddle));

    const std::string thumb = "\U0001F44D\U0001F3FD";
    // Six code points but four characters, so it fits the limit of five. It replaces the selected
    // text, and the tab at its end is not taken in.
    Input::PushText("ab" + thumb + "e\u0301\t");
    Step();
    EXPECT_EQ(field->text(), "ab" + thumb + "e\u0301");
    strike(Key::Left);
    EXPECT_EQ(field->caretPosition(), 4) << "before the e and its accent";
    strike(Key::Left, Key::Shift);
    EXPECT_EQ(field->selection(), (Span{2, 4})) << "the thumb and its skin tone";
    strike(Key::Backspace);
    // Backspace deletes the selection as a whole, which leaves an empty span at the caret.
    EXPECT_EQ(shown(), std::tuple("abe\u0301", 2, Span{2, 2}, Span{}));

    // An input method's composition stands in for the selection, underlined, with its own cursor; the keys
    // are its own until it hands the text over.
    strike(KeyOf('A'), Key::Control);
    Input::PushComposition({"にほ", 1, 1});
    Step();
    // The composition is only shown: cursor 1 with a length of 1 becomes the span from 1 to 2,
    // while the field's own text stays as it was until text is pushed.
    EXPECT_EQ(shown(), std::tuple("にほ", 1, Span{1, 2}, Span{0, 2}));
    strike(Key::Backspace);
    strike(Key::Enter);
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(field->text(), "abe\u0301");
    Input::PushText("日本");
    Step();
    // Everything was selected before composing began, so the handed-over text replaces all of it.
    EXPECT_EQ(shown(), std::tuple("日本", 2, Span{2, 2}, Span{}));

    // The limit counts characters: a mark that joins the last one still fits.
    Input::PushText("abcdef");
    Step();
    Input::PushText("\u0301");
    Step();
    EXPECT_EQ(field->text(), "日本abc\u0301");

    Tap(Vec2(5));
    EXPECT_FALSE(Input::textInputArea());
    // Without focus the caret is -1 and no selection or underline is left.
    EXPECT_EQ(shown(), std::tuple("日本abc\u0301", -1, Span{}, Span{}));
}

TEST_F(Ui, AGridPlacesItsActiveChildrenRowByRow) {
    RectTransform* area = AddElement(canvas->transform(), "Grid", {0, 0}, {330, 400});
    auto* grid = area->gameObject()->AddComponent<GridLayout>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 20};
    // The second cell is inactive and must take up no place, so five are laid out. The first and
    // the last stay active because their positions are checked.
    for (int i = 0; i < 6; ++i) RectTransform::Create("Cell", area)->gameObject()->SetActive(i != 1);

    using enum GridLayout::Constraint;
    const std::tuple<GridLayout::Constraint, int, Vec2> cases[] = {
        {Flexible, 0, {-5, 105}}, {FixedColumnCount, 2, {-115, 35}}, {FixedRowCount, 1, {325, 175}}};
    for (const auto& [constraint, count, lastCell] : cases) {
        grid->constraint = constraint;
        grid->constraintCount = count;
        Step();
        EXPECT_THAT(Vec2(area->children().front()->localPosition()), IsNear(Vec2(-115, 175)));
        EXPECT_THAT(Vec2(area->children().back()->localPosition()), IsNear(lastCell));
    }
}

TEST_F(Ui, GroupAlphasMultiplyDownTheTree) {
    RectTransform* outer = AddLayer(canvas->transform(), "Outer");
    RectTransform* inner = AddLayer(outer, "Inner");
    for (RectTransform* element : {outer, inner})
        element->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    AddImage(inner, {});
    // 0.5 * 0.5 = 0.25; the groups draw nothing themselves, so the image is the one item.
    EXPECT_THAT(CollectDrawList(), ElementsAre(testing::Field(&DrawItem::alpha, 0.25f)));
}

TEST(ImageFill, CoversItsShareFromItsOrigin) {
    // A quarter of a 100 by 100 square, with y pointing up. Filling from the left covers x from 0
    // to 25, so the centroid is at 12.5. The radial fill turns clockwise: from the top it covers
    // the upper right quadrant, from the bottom the lower left.
    const std::tuple<FillMethod, FillOrigin, Vec2> cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, {12.5f, 50}},
        {FillMethod::Vertical, FillOrigin::Top, {50, 87.5f}},
        {FillMethod::Radial360, FillOrigin::Top, {75, 75}},
        {FillMethod::Radial360, FillOrigin::Bottom, {25, 25}}};
    for (const auto& [method, origin, centroid] : cases) {
        Image image;
        image.sprite.cornerSize = 10;
        image.fillAmount = 0.25f;
        image.fillMethod = method;
        image.fillOrigin = origin;
        std::vector<ImageVertex> vertices;
        image.Triangulate({Vec2(0), Vec2(100)}, vertices);

        float area = 0;
        Vec2 moment(0);
        // The vertices are a plain triangle list, three at a time. Each triangle adds its area,
        // and its centre weighted by that area, so the sums give the centroid however the shape
        // was cut up.
        for (auto v = vertices.begin(); v != vertices.end(); v += 3) {
            // The absolute value makes the area independent of the winding order.
            const float piece = std::abs(glm::determinant(
                                    glm::mat2(v[1].position - v->position, v[2].position - v->position))) /
                                2;
            area += piece;
            moment += piece * (v[0].position + v[1].position + v[2].position) / 3.0f;
        }
        EXPECT_NEAR(area, 2500, 0.1f);
        EXPECT_THAT(moment / area, IsNear(centroid));
    }
}

TEST(RichText, NestsStylesAndShowsAnythingElseAsWritten) {
    const Color red = Color::Rgb(0xFF0000), teal = Color::Rgb(0x008080);
    // A closing tag brings back the style outside it: d loses the size of 20 but keeps bold, and e
    // is plain again.
    EXPECT_THAT(ParseRichText("a<color=red>b<b><size=20>c</size><color=#008080>d</color></b></color>e"),
                ElementsAre(TextSpan{"a"}, TextSpan{"b", red}, TextSpan{"c", red, 20, true},
                            TextSpan{"d", teal, {}, true}, TextSpan{"e"}));
    // Unclosed, unopened, unknown or mismatched tags and values that are malformed, negative or
    // too large to hold all come back as one unstyled span with the text untouched.
    for (const char* text :
         {"<", "1 < 2 > 0", "<>", "<<b", "<b>open", "closed</b>", "<i>x</i>", "<color=#12>x</color>",
          "<size=-3>x</size>", "<size=99999999999>x</size>", "<b>x</color>"}) {
        EXPECT_THAT(ParseRichText(text), ElementsAre(TextSpan{text}));
    }
}

}  // namespace
}  // namespace test
