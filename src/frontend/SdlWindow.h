// The desktop window: draws the game's command lists on the GPU, letterboxed to the logical screen's aspect, and
// turns the window's mouse, touch, keyboard, game-controller and focus events into what the engine and the game
// loop expect.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "drawing/DrawList.h"
#include "platform/input/FingerPointers.h"
#include "platform/math/Vector2.h"
#include "platform/storage/Image.h"

namespace OrcaWorks::Drawing {
class Letterbox;
}

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct _SDL_GameController;
union SDL_Event;

namespace OrcaWorks::Frontend {

enum class GameAction;
class GpuPainter;

// The window system refused: no display, no video driver, no renderer. The message is the system's reason.
class SdlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One window per process. Pointer events go to the current engine's touch input in logical screen pixels
// (Screen::Width() x Screen::Height(), origin bottom-left, y up): the left mouse button is pointer 0, each touch
// finger gets its own id from 1 while it is down. A press in the bars around the picture is not a touch; a drag
// that leaves the picture is clamped to its edge. Minimising the window or losing its focus reports the
// application paused to the engine (which writes the save); restoring it with focus reports it resumed.
// The window opens hidden and shows with its first frame; its size and full-screen state are kept in the
// preference store ("window.width", "window.height", "window.fullscreen") for the next run. Game controllers
// are opened as they are plugged in.
class SdlWindow {
public:
    static constexpr int DEFAULT_WIDTH = 540;  // half the default logical screen, the same portrait aspect
    static constexpr int DEFAULT_HEIGHT = 960;
    static constexpr int MOUSE_POINTER_ID = 0;

    // What the events of one poll asked for, besides the pointer events already queued.
    struct Events {
        bool quitRequested = false;    // the window was closed
        bool backPressed = false;      // the back action: Escape, a controller's B or Back
        bool confirmPressed = false;   // the confirm action: Space, Enter, a controller's A or Start
        bool retryPressed = false;     // the retry action: R, a controller's Y
        bool pointerReleased = false;  // a mouse button or finger that pressed on the picture went up
        // The board focus's steps, in order: (x, y) with x right and y up; arrows, a d-pad or a stick.
        std::vector<std::pair<int, int>> focusMoves;
    };

    // Opens the window. Throws SdlError when the video system cannot start or the window or its renderer cannot
    // be made. `videoStarted` runs once the video system is up, before the window and its renderer are made (they
    // take the longest): what may start beside them (DesktopDevices::OpenInBackground).
    explicit SdlWindow(const std::string& title, const std::function<void()>& videoStarted = {});
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Draws `frame` letterboxed in the window and shows it, unless it is the frame already on show (then only
    // a resize or an uncovered window draws again). Where the renderer can keep a picture, only the part that
    // differs from the frame on show is drawn again (Drawing::ChangedArea), and the kept picture is shown. True
    // when it drew.
    bool Present(const Drawing::DrawList& frame);
    // The part of the screen the last Present drew again, 0 to 1 (1 for a whole frame, 0 when it drew nothing).
    float DrawnShare() const { return drawnShare; }
    // What the window shows, read back from the renderer: the picture rectangle at output size.
    Platform::Image ReadBack() const;
    bool IsFullscreen() const;
    void ToggleFullscreen();

    // Handles every pending event without waiting.
    Events PollEvents();
    // Waits up to `timeoutMs` for a first event, then handles every pending one; for a paused application,
    // which has nothing to draw.
    Events WaitEvents(int timeoutMs);

    // Returns at `deadline` or as soon as an event is pending, leaving it for the next poll.
    void WaitForInput(std::chrono::steady_clock::time_point deadline);

    bool IsApplicationPaused() const { return minimised || !focused; }

private:
    struct VideoSystem {
        VideoSystem();
        ~VideoSystem();
    };
    struct Deleter {
        void operator()(SDL_Window* window) const;
        void operator()(SDL_Renderer* renderer) const;
        void operator()(SDL_Texture* texture) const;
    };

    void Handle(const SDL_Event& event, Events& events);
    void HandleKey(const SDL_Event& event, Events& events);
    void HandleMouse(const SDL_Event& event, Events& events);
    void HandleFinger(const SDL_Event& event, Events& events);
    void HandleWindowEvent(const SDL_Event& event);
    void HandleController(const SDL_Event& event, Events& events);
    void Apply(GameAction action, Events& events);
    // In window points, the unit of mouse and finger positions (not always pixels on a high-density display).
    Platform::Vector2 WindowSize() const;
    // How window points map onto the logical screen.
    Drawing::Letterbox ScreenLetterbox() const;
    void QueueFingerDown(std::int64_t fingerId, Platform::Vector2 windowPoint);
    void SetPausedState(bool nowMinimised, bool nowFocused);
    // Draws the frame on show again: after a resize or an uncovered window.
    void Redraw() { Draw(std::nullopt); }
    // Draws the frame on show, only inside `area` (screen pixels) when the kept picture holds the rest, and
    // shows it.
    void Draw(std::optional<Platform::Rect> area);
    // The kept picture at `size` (output pixels), made afresh (`fresh`) when there was none of that size; null
    // when the renderer cannot draw into a texture.
    SDL_Texture* KeptPicture(int width, int height, bool& fresh);
    // Where the logical screen lands in output pixels.
    Platform::Rect PictureRect() const;
    // Paints the bars around `picture` (output pixels) black; the picture covers the rest.
    void ClearAround(const Platform::Rect& picture);
    void RememberPlacement() const;

    VideoSystem video;  // first in, last out: everything below needs it
    std::unique_ptr<SDL_Window, Deleter> window;
    std::unique_ptr<SDL_Renderer, Deleter> renderer;
    std::unique_ptr<GpuPainter> painter;
    std::unique_ptr<SDL_Texture, Deleter> kept;  // the picture on show, at output size, where a texture can hold it
    bool keptRefused = false;                    // the renderer cannot draw into textures
    Drawing::DrawList shown;
    bool hasFrame = false;
    float drawnShare = 0.0f;
    std::map<int, _SDL_GameController*> controllers;  // joystick instance id -> open controller
    std::map<int, bool> stickPushed;                  // stick axis -> pushed out, its focus step taken
    bool mouseDown = false;
    Platform::FingerPointers fingerPointers{MOUSE_POINTER_ID + 1};
    bool minimised = false;
    bool focused = true;
};

}  // namespace OrcaWorks::Frontend
