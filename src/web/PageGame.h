// The game as the page plays it: the same session as the desktop window (opening screen, main menu, the level
// list), driven by the browser's animation frames. A frame that would show nothing new is not drawn, and a still
// screen is framed only every IDLE_FRAME_SECONDS until input arrives. A hidden page (another tab, the phone's home
// screen) pauses the game, which writes the save, as a window does when it loses focus.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "session/FrameLoop.h"
#include "session/GameSession.h"
#include "session/WindowWatch.h"
#include "web/PageCanvas.h"
#include "web/PageInput.h"
#include "web/WebGlPainter.h"

namespace OrcaWorks::Web {

class PageGame {
public:
    static constexpr int IDLE_AFTER_FRAMES = 30;
    static constexpr double IDLE_FRAME_SECONDS = 0.05;
    static constexpr std::size_t TIMED_FRAMES = 120;

    explicit PageGame(PageCanvas& canvas);

    // One animation frame at `nowMs` (the page's clock).
    void OnAnimationFrame(double nowMs);
    void SetHidden(bool hidden);

    // What the page's script asks of the game, as JSON text.
    std::string Status() const;
    std::string FrameTimes() const;

private:
    PageCanvas& canvas;
    std::optional<TrailKnot::Session::GameSession> session;
    std::optional<TrailKnot::Session::FrameLoop> loop;
    std::unique_ptr<WebGlPainter> painter;
    std::unique_ptr<PageInput> input;
    TrailKnot::Session::WindowWatch windows;
    double lastMs = -1.0;
    double lastFramedMs = 0.0;
    int unchanged = 0;
    bool woken = true;
    bool hidden = false;
    int painted = 0;
    double firstFrameMs = 0.0;
    std::deque<double> frameTimes;  // script milliseconds of the last painted frames
};

}  // namespace OrcaWorks::Web
