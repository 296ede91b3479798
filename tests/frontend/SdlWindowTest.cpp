#include "frontend/SdlWindow.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "drawing/CpuPainter.h"
#include "drawing/Geometry.h"
#include "platform/camera/Screen.h"
#include "platform/input/TouchInput.h"
#include "platform/storage/ImageCodec.h"
#include "support/EngineTest.h"

namespace OrcaWorks::Frontend {
namespace {

using namespace Platform;
using Drawing::DrawList;

// The logical screen at the window's own size, so the window shows it pixel for pixel.
constexpr int WIDTH = SdlWindow::DEFAULT_WIDTH;
constexpr int HEIGHT = SdlWindow::DEFAULT_HEIGHT;

// A real window on the invisible dummy video driver with SDL's software renderer.
class SdlWindowTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        Screen::SetSize(WIDTH, HEIGHT);
        window.emplace("Trail Knot test");
    }
    void TearDown() override {
        window.reset();
        EngineTest::TearDown();
    }

    static DrawList Frame() {
        DrawList list;
        list.width = WIDTH;
        list.height = HEIGHT;
        list.clearColor = {0.19f, 0.3f, 0.47f, 1.0f};
        const Rect screen{0, 0, WIDTH, HEIGHT};
        list.AddRect({40, 500, 200, 120}, {0.85f, 0.8f, 0.7f, 1.0f}, screen);
        list.AddConvex(Drawing::Geometry::Ellipse({300, 300}, {80, 80}, 48), {0.9f, 0.2f, 0.2f, 1.0f}, screen);
        list.AddContours({Drawing::Geometry::Star({270, 750}, 90, 40, 5, 0.0f)}, {1.0f, 0.85f, 0.2f, 0.8f}, screen);
        list.AddContours({Drawing::Geometry::RectPoints({100, 100, 120, 120}), Drawing::Geometry::RectPoints({130, 130, 60, 60})},
                         Color::White(), screen);
        return list;
    }

    std::optional<SdlWindow> window;
};

TEST_F(SdlWindowTest, WindowShowsWhatTheHeadlessBackEndDrawsWithinATolerance) {
    const DrawList frame = Frame();
    ASSERT_TRUE(window->Present(frame));
    EXPECT_FALSE(window->Present(frame)) << "an unchanged frame is not drawn again";
    const Image shown = window->ReadBack();
    const Image headless = Drawing::CpuPainter::Render(frame);
    if (const char* dir = std::getenv("TRAILKNOT_WINDOW_TEST_OUT")) {
        ImageCodec::WritePng(std::string(dir) + "/window.png", shown);
        ImageCodec::WritePng(std::string(dir) + "/headless.png", headless);
    }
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
    EXPECT_LT(mean, 1.0);
    EXPECT_LT(off, WIDTH * HEIGHT / 200) << "only edge pixels may differ much";
}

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
    const SdlWindow::Events events = window->PollEvents();
    EXPECT_TRUE(events.confirmPressed);
    RunFrames(1);
    ASSERT_TRUE(down.has_value());
    EXPECT_NEAR(down->x, 100.5f, 0.01f);
    EXPECT_NEAR(down->y, HEIGHT - 200.5f, 0.01f) << "screen y runs up";
}

}  // namespace
}  // namespace OrcaWorks::Frontend
