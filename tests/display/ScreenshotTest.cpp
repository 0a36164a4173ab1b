#include "app/Window.h"
#include "app/gl/Renderer.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Screen.h"
#include "game/root/SaveProblemNotice.h"
#include "game/scenes/Theme.h"
#include "tests/support/GameTest.h"
#include "tests/support/RunProgram.h"

namespace test {
namespace {

/// The pictures are kept in the build folder, for a person to look at.
std::filesystem::path ScreenshotFile(const std::string& name) {
    std::filesystem::create_directories(SCREENSHOT_DIR);
    return std::filesystem::path(SCREENSHOT_DIR) / (name + ".png");
}

bool Resembles(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) < 0.12f;
}

/// The share of the area's pixels that have about this colour.
float Coverage(const Bitmap& picture, const Rect& area, Color color) {
    int matching = 0;
    for (int y = area.min.y; y < area.max().y; ++y) {
        for (int x = area.min.x; x < area.max().x; ++x) matching += Resembles(picture.GetPixel(x, y), color);
    }
    return matching / (area.size.x * area.size.y);
}

Rect Around(Vec2 center, Vec2 size = Vec2(4)) {
    return {center - size / 2.0f, size};
}

TEST(Showcase, IsDrawnByTheProgramEvenWithoutSound) {
    const auto file = ScreenshotFile("showcase");
    const ProgramRun run =
        RunGame(Concat("--showcase --frames 60 --screenshot ", file), "SDL_AUDIODRIVER=none");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Result<Bitmap> picture = Bitmap::ReadPng(file);
    ASSERT_TRUE(picture);
    ASSERT_EQ(std::pair(picture->width, picture->height), std::pair(540, 960));

    EXPECT_GT(Coverage(*picture, Around({270, 490}), Color::Rgb(0x303866)), 0.99f) << "the background";
    EXPECT_GT(Coverage(*picture, Around({270, 780}), Color::Rgb(0xFF2020)), 0.99f) << "the red cube's top";
    EXPECT_LT(picture->GetPixel(340, 715).r, picture->GetPixel(185, 715).r - 0.15f) << "its shadow";
    for (int line = 0; line < 15; ++line) {
        const Vec2 center(140 + line % 2 * 260, 415 - line / 2 * 36);
        EXPECT_GT(Coverage(*picture, Around(center, {100, 24}), kWhite), 0.05f) << "text line " << line;
    }
}

class Screens : public GameTest {
protected:
    void SetUp() override {
        auto opened = app::Window::Open({540, 960}, false);
        ASSERT_TRUE(opened) << opened.error();
        window = std::move(*opened);
        renderer = std::move(*app::Renderer::Create());
        config = *Resources::Load<DebugRemoteConfigData>("RemoteConfig");
    }
    void Shoot(const std::string& name) {
        renderer->Draw();
        picture = renderer->Capture();
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
        EXPECT_TRUE(picture.WritePng(ScreenshotFile(name)));
    }
    float CoverageOf(const auto& widget, Color color) {
        const auto corners = widget->gameObject()->transform()->AsRect()->GetWorldCorners();
        return Coverage(picture, {corners[0], corners[2] - corners[0]}, color);
    }

    std::unique_ptr<app::Window> window;
    std::unique_ptr<app::Renderer> renderer;
    Bitmap picture;
};

TEST_F(Screens, MidLevelEveryCubeIsDrawnWhereItStandsInItsColour) {
    Prefs::SetInt("LastLevelFinished", 12);
    LoadMain();
    Swipe("U");
    StepSeconds(1);
    Shoot("main");
    ASSERT_GT(board().listCubes.size(), 5u);
    for (const Cube* cube : board().listCubes) {
        const Vec3 top =
            root().mainCamera->WorldToScreenPoint(cube->transform()->position() + Vec3(0, 0.4f, 0));
        EXPECT_GT(Coverage(picture, Around(top), cube->meshRenderer->material()->color()), 0.99f)
            << cube->x << ", " << cube->y;
    }
    EXPECT_GT(CoverageOf(ui().movesSwitcher->Moves()->m_MoveTxt, theme::kInk), 0.05f);
}

TEST_F(Screens, TheWinScreenIsDrawnOverTheBoard) {
    Prefs::SetString("Username", "YOU");
    LoadMain();
    ASSERT_TRUE(PlayToWinScreen());
    StepSeconds(3);
    Shoot("win");
    EXPECT_GT(CoverageOf(ui().menuWin->transform()->Find("Card"), kWhite), 0.6f);
    EXPECT_GT(CoverageOf(ui().buttonNext, theme::kGreen), 0.6f);
    EXPECT_GT(CoverageOf(ui().ratingTextwin, theme::kOrange), 0.03f);
    EXPECT_GT(CoverageOf(ui().StarIcon->transform(), theme::kGold), 0.1f);
}

TEST_F(Screens, APopupIsDrawnInAnotherScriptOnATablet) {
    device.locale = "ar";
    Screen::SetSize(720, 960);
    LoadMain();
    ui().ShowPopupMoreMoves();
    StepSeconds(2);
    Shoot("more-moves");
    EXPECT_EQ(picture.width, 720);
    EXPECT_GT(CoverageOf(ui().popupMoreMoves->popup->Find("Body"), theme::kInk), 0.01f);
    EXPECT_GT(CoverageOf(ui().popupMoreMoves->buttonVideo, theme::kGreen), 0.5f);
}

TEST_F(Screens, APlayerIsToldPlainlyWhenProgressCannotBeSaved) {
    for (const char* locale : {"en", "de"}) {
        device.locale = locale;
        Relaunch();
        Prefs::Open(temp.Write("file", "") / "prefs.sqlite");
        TakeError("progress will not be saved");
        LoadScene("Boot");
        const auto* notice = FindObjectOfType<SaveProblemNotice>();
        ASSERT_TRUE(StepUntil([&] { return notice->HasBeenShown(); }));
        StepSeconds(1);
        Shoot(Concat("save-problem-", locale));
        const Transform* card = notice->screen->transform()->Find("Card");
        EXPECT_GT(CoverageOf(card, kWhite), 0.4f);
        EXPECT_GT(CoverageOf(card->Find("Body"), theme::kInk), 0.02f);
        EXPECT_GT(CoverageOf(card->Find("SaveProblemOk"), theme::kGreen), 0.5f);
    }
}

}  // namespace
}  // namespace test
