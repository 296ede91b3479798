// The desktop window: shows the frames the game draws, letterboxed to the logical screen's aspect, and turns the
// window's mouse, touch, keyboard and focus events into what the engine and the game loop expect.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/math/Vector2.h"
#include "platform/storage/Image.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace OrcaWorks::Frontend {

class Letterbox;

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
class SdlWindow {
public:
    static constexpr int DEFAULT_WIDTH = 540;  // half the default logical screen, the same portrait aspect
    static constexpr int DEFAULT_HEIGHT = 960;
    static constexpr int MOUSE_POINTER_ID = 0;

    // What the events of one poll asked for, besides the pointer events already queued.
    struct Events {
        bool quitRequested = false;    // the window was closed or Escape pressed
        bool confirmPressed = false;   // Space or Enter
        bool retryPressed = false;     // R
        bool pointerReleased = false;  // a mouse button or finger that pressed on the picture went up
    };

    // Opens the window. Throws SdlError when the video system cannot start or the window or its renderer cannot
    // be made.
    explicit SdlWindow(const std::string& title);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Shows `frame` (rows from the top) letterboxed in the window. An empty frame shows nothing new. Throws
    // SdlError when the frame cannot be handed to the renderer.
    void Present(const Platform::Image& frame);

    // Handles every pending event without waiting.
    Events PollEvents();
    // Waits up to `timeoutMs` for a first event, then handles every pending one; for a paused application,
    // which has nothing to draw.
    Events WaitEvents(int timeoutMs);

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
    // In window points, the unit of mouse and finger positions (not always pixels on a high-density display).
    Platform::Vector2 WindowSize() const;
    // How window points map onto the logical screen.
    Letterbox ScreenLetterbox() const;
    void QueueFingerDown(std::int64_t fingerId, Platform::Vector2 windowPoint);
    void SetPausedState(bool nowMinimised, bool nowFocused);
    // Draws the uploaded frame again: after an upload, a resize or an uncovered window.
    void Redraw();

    VideoSystem video;  // first in, last out: everything below needs it
    std::unique_ptr<SDL_Window, Deleter> window;
    std::unique_ptr<SDL_Renderer, Deleter> renderer;
    std::unique_ptr<SDL_Texture, Deleter> texture;
    int textureWidth = 0;
    int textureHeight = 0;
    bool mouseDown = false;
    std::map<std::int64_t, int> fingerPointers;  // touch finger -> pointer id while it is down
    bool minimised = false;
    bool focused = true;
};

}  // namespace OrcaWorks::Frontend
