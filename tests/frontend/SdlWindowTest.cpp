#include "frontend/SdlWindow.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/LevelLoader.h"
#include "drawing/CpuPainter.h"
#include "drawing/DrawListBuilder.h"
#include "drawing/Geometry.h"
#include "platform/camera/Screen.h"
#include "platform/input/TouchInput.h"
#include "platform/math/StarPolygon.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/ImageCodec.h"
#include "session/GameSession.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::Frontend {
namespace {

using namespace Platform;
using Drawing::DrawList;

// The logical screen at the window's own size, so the window shows it pixel for pixel.
constexpr int WIDTH = SdlWindow::DEFAULT_WIDTH;
constexpr int HEIGHT = SdlWindow::DEFAULT_HEIGHT;

// A real window on the invisible dummy video driver with SDL's software renderer.
class SdlWindowTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Both hints must be in place before the window is created below, since SDL reads them
        // when it starts video and creates the renderer.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        Screen::SetSize(WIDTH, HEIGHT);
        window.emplace("Trail Knot test");
    }
    void TearDown() override {
        window.reset();
        FrameworkTest::TearDown();
    }

    static DrawList Frame() {
        DrawList list;
        list.width = WIDTH;
        list.height = HEIGHT;
        list.clearColor = {0.19f, 0.3f, 0.47f, 1.0f};
        const Rect screen{0, 0, WIDTH, HEIGHT};
        list.AddRect({40, 500, 200, 120}, {0.85f, 0.8f, 0.7f, 1.0f}, screen);
        list.AddConvex(Drawing::Geometry::Ellipse({300, 300}, {80, 80}, 48), {0.9f, 0.2f, 0.2f, 1.0f}, screen);
        list.AddContours({Platform::StarPolygon({270, 750}, 90, 40, 5, 0.0f)}, {1.0f, 0.85f, 0.2f, 0.8f}, screen);
        list.AddContours(
            {Drawing::Geometry::RectPoints({100, 100, 120, 120}), Drawing::Geometry::RectPoints({130, 130, 60, 60})},
            Color::White(), screen);
        return list;
    }

    // Optional, so that a test can close the window and open another one partway through.
    std::optional<SdlWindow> window;
};

// The headless frame on the left, the window's on the right.
Image SideBySide(const Image& left, const Image& right) {
    Image both(left.Width() + right.Width(), std::max(left.Height(), right.Height()));
    for (int y = 0; y < both.Height(); ++y)
        for (int x = 0; x < both.Width(); ++x) {
            const Image& from = x < left.Width() ? left : right;
            const int column = x < left.Width() ? x : x - left.Width();
            // The canvas takes the greater of the two heights, so below the shorter picture there
            // is nothing to copy and the canvas keeps its initial pixels.
            if (y < from.Height()) both.SetPixel(x, y, from.GetPixel(column, y));
        }
    return both;
}

// Shows `frame` in the window and checks the read-back against the headless back end: a small mean difference,
// and only edge pixels far off. With TRAILKNOT_WINDOW_TEST_OUT set, writes both side by side as NAME.png there.
void ExpectWindowMatchesHeadless(SdlWindow& window, const DrawList& frame, const std::string& name) {
    window.Present(frame);
    const Image shown = window.ReadBack();
    const Image headless = Drawing::CpuPainter::Render(frame);
    if (const char* dir = std::getenv("TRAILKNOT_WINDOW_TEST_OUT"))
        FileSystem::WriteAllBytes(std::string(dir) + "/" + name + ".png",
                                  ImageCodec::EncodePng(SideBySide(headless, shown)));
    ASSERT_EQ(shown.Width(), headless.Width());
    ASSERT_EQ(shown.Height(), headless.Height());
    long long total = 0;
    int off = 0;  // pixels with a channel far off
    for (std::size_t i = 0; i < shown.Pixels().size(); i += 4) {
        int worst = 0;
        for (std::size_t c = 0; c < 4; ++c) {
            const int difference = std::abs(shown.Pixels()[i + c] - headless.Pixels()[i + c]);
            total += difference;
            worst = std::max(worst, difference);
        }
        if (worst > 64) ++off;
    }
    const double mean = static_cast<double>(total) / static_cast<double>(shown.Pixels().size());
    EXPECT_LT(mean, 3.0);
    EXPECT_LT(off, WIDTH * HEIGHT / 50) << "only edge pixels may differ much";
}

TEST_F(SdlWindowTest, WindowShowsWhatTheHeadlessBackEndDrawsWithinATolerance) {
    const DrawList frame = Frame();
    ASSERT_TRUE(window->Present(frame));
    EXPECT_EQ(window->DrawnShare(), 1.0f) << "the first frame is drawn whole";
    EXPECT_FALSE(window->Present(frame)) << "an unchanged frame is not drawn again";
    EXPECT_EQ(window->DrawnShare(), 0.0f);
    ExpectWindowMatchesHeadless(*window, frame, "shapes");
}

// A frame that differs from the one on show in a small part is drawn again only there, over the kept picture, and
// shows the very pixels the whole frame drawn afresh shows: a shape moved, recoloured, added and taken away.
TEST_F(SdlWindowTest, AFrameDrawnAgainOnlyWhereItChangedShowsWhatTheWholeFrameShows) {
    struct Case {
        std::string name;
        std::function<void(DrawList&)> change;
    };
    const Rect screen{0, 0, WIDTH, HEIGHT};
    const std::vector<Case> cases = {
        {"moved", [](DrawList& f) { f.commands[1].points[0].x += 30.0f; }},
        {"recoloured",
         [](DrawList& f) {
             f.commands[0].color = {0.2f, 0.9f, 0.3f, 0.7f};
         }},
        {"added",
         [screen](DrawList& f) {
             f.AddRect({400, 40, 60, 30}, Color::White(), screen);
         }},
        {"taken away", [](DrawList& f) { f.commands.pop_back(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList changed = Frame();
        c.change(changed);
        window.reset();
        window.emplace("Trail Knot test");
        ASSERT_TRUE(window->Present(Frame()));
        ASSERT_TRUE(window->Present(changed));
        EXPECT_GT(window->DrawnShare(), 0.0f);
        EXPECT_LT(window->DrawnShare(), 0.25f) << "only the changed shape's part of the screen";
        const Image partly = window->ReadBack();
        window.reset();
        window.emplace("Trail Knot test");
        ASSERT_TRUE(window->Present(changed));
        EXPECT_TRUE(window->ReadBack().Pixels() == partly.Pixels());
    }
}

// The one window open, found by its id (ids count up through the test run).
SDL_Window* OpenWindow() {
    // Gives null when no window has an id below 1000, so a test run that opens more windows than
    // that needs a higher bound.
    for (Uint32 id = 1; id < 1000; ++id)
        if (SDL_Window* found = SDL_GetWindowFromID(id)) return found;
    return nullptr;
}

TEST_F(SdlWindowTest, WindowSizeIsKeptForTheNextRun) {
    ASSERT_NE(OpenWindow(), nullptr);
    SDL_SetWindowSize(OpenWindow(), 600, 800);
    window.reset();
    window.emplace("Trail Knot test");
    int width = 0, height = 0;
    // The window is looked up again because the earlier SDL_Window went away with the reset.
    SDL_GetWindowSize(OpenWindow(), &width, &height);
    EXPECT_EQ(width, 600);
    EXPECT_EQ(height, 800);
}

// Every shipped level once it is ready, as the play command frames it.
class SdlWindowLevelTest : public SdlWindowTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(SdlWindowLevelTest, ShippedLevelLooksTheSameInTheWindow) {
    const auto level = TrailKnot::Content::LevelLoader::Load(std::string(TRAILKNOT_SOURCE_DIR "/content/levels/") +
                                                             GetParam() + ".json");
    TrailKnot::Session::GameSession session(level.data, 1);
    ASSERT_TRUE(session.RunUntilReady());
    RunFrames(30);  // half a second into play
    ExpectWindowMatchesHeadless(*window, Drawing::DrawListBuilder::Build(session.MainCamera()), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Levels, SdlWindowLevelTest,
                         ::testing::Values("level01", "level02", "barrel", "bomb", "drone", "ice", "pipe", "snake"));

TEST_F(SdlWindowTest, InjectedEventsReachTheTouchInputAndTheGameActions) {
    window->Present(Frame());
    std::optional<Vector2> down;
    TouchInput::Current().OnFingerDown().Add([&down](const Finger& finger) { down = finger.ScreenPosition(); });

    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.state = SDL_PRESSED;
    press.button.x = 100;
    press.button.y = 200;
    SDL_PushEvent(&press);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_SPACE;
    SDL_PushEvent(&key);
    // One call drains the queue, so the mouse press and the key are both handled here.
    SdlWindow::Events events = window->PollEvents();
    EXPECT_TRUE(events.confirmPressed);

    SDL_Event button{};
    button.type = SDL_CONTROLLERBUTTONDOWN;
    button.cbutton.button = SDL_CONTROLLER_BUTTON_Y;
    SDL_PushEvent(&button);
    events = window->PollEvents();
    EXPECT_TRUE(events.retryPressed) << "a game controller's button is a game action too";

    SDL_Event f11{};
    f11.type = SDL_KEYDOWN;
    f11.key.keysym.sym = SDLK_F11;
    SDL_PushEvent(&f11);
    // The returned events are not needed: the window switches to fullscreen by itself while
    // polling, as the next check shows.
    window->PollEvents();
    EXPECT_TRUE(window->IsFullscreen());
    window->ToggleFullscreen();
    EXPECT_FALSE(window->IsFullscreen());
    // The press has been polled already, and the engine gets one frame before the position noted
    // by the callback is checked.
    RunFrames(1);
    ASSERT_TRUE(down.has_value());
    // A mouse pixel is reported at its centre, so x = 100 becomes 100.5. Row 200 from the top has
    // its centre at 200.5, which is HEIGHT - 200.5 when counted from the bottom.
    EXPECT_NEAR(down->x, 100.5f, 0.01f);
    EXPECT_NEAR(down->y, HEIGHT - 200.5f, 0.01f) << "screen y runs up";
}

}  // namespace
}  // namespace OrcaWorks::Frontend
