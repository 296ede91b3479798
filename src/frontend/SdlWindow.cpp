#include "frontend/SdlWindow.h"

#include <algorithm>

#include <SDL.h>

#include "frontend/Letterbox.h"
#include "platform/camera/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/input/TouchInput.h"

namespace OrcaWorks::Frontend {

using Platform::TouchInput;
using Platform::Vector2;

namespace {
SdlError Failure(const std::string& what) { return SdlError(what + ": " + SDL_GetError()); }

// Mouse coordinates name a pixel; the pointer is at its centre.
Vector2 PixelCentre(int x, int y) { return {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}; }
}  // namespace

SdlWindow::VideoSystem::VideoSystem() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Failure("cannot start the video system");
    // Without a display the video system falls back on drivers that show nothing; a window there would run
    // unseen and could never be closed. They serve only when asked for by name (SDL_VIDEODRIVER).
    const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((driver == "offscreen" || driver == "dummy") && (asked == nullptr || driver != asked)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw SdlError("no display to show a window on (only the invisible '" + driver + "' video driver started)");
    }
}

SdlWindow::VideoSystem::~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

void SdlWindow::Deleter::operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
void SdlWindow::Deleter::operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
void SdlWindow::Deleter::operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }

SdlWindow::SdlWindow(const std::string& title) {
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, DEFAULT_WIDTH,
                                  DEFAULT_HEIGHT, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) throw Failure("cannot open a window");
    // Smooth scaling: the logical screen is usually shown smaller than it is drawn.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    // Some drivers (a virtual display, a software-only one) cannot wait for the vertical blank.
    if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, 0));
    if (!renderer) throw Failure("cannot draw into the window");
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    Redraw();
}

SdlWindow::~SdlWindow() = default;

void SdlWindow::Present(const Platform::Image& frame) {
    if (frame.IsEmpty()) return;
    if (!texture || textureWidth != frame.Width() || textureHeight != frame.Height()) {
        // RGBA32 is the byte order r, g, b, a whatever the machine's endianness: the image's own layout.
        texture.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                        frame.Width(), frame.Height()));
        if (!texture) throw Failure("cannot make a texture for the frame");
        textureWidth = frame.Width();
        textureHeight = frame.Height();
    }
    const int pitch = frame.Width() * Platform::Image::Channels;
    if (SDL_UpdateTexture(texture.get(), nullptr, frame.Pixels().data(), pitch) != 0)
        throw Failure("cannot upload the frame");
    Redraw();
}

void SdlWindow::Redraw() {
    SDL_RenderClear(renderer.get());
    if (texture) {
        int outputWidth = 0, outputHeight = 0;
        SDL_GetRendererOutputSize(renderer.get(), &outputWidth, &outputHeight);
        // The same fit as the pointer mapping, so a touch lands where its pixel is shown. (The renderer's own
        // logical size would rewrite the mouse coordinates behind our back.)
        const Letterbox box({static_cast<float>(outputWidth), static_cast<float>(outputHeight)},
                            {static_cast<float>(textureWidth), static_cast<float>(textureHeight)});
        const Platform::Rect r = box.PictureRect();
        const SDL_Rect target{static_cast<int>(r.x + 0.5f), static_cast<int>(r.y + 0.5f),
                              static_cast<int>(r.width + 0.5f), static_cast<int>(r.height + 0.5f)};
        SDL_RenderCopy(renderer.get(), texture.get(), nullptr, &target);
    }
    SDL_RenderPresent(renderer.get());
}

SdlWindow::Events SdlWindow::PollEvents() {
    Events events;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Handle(event, events);
    return events;
}

SdlWindow::Events SdlWindow::WaitEvents(int timeoutMs) {
    Events events;
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, timeoutMs) != 0) Handle(event, events);
    while (SDL_PollEvent(&event) != 0) Handle(event, events);
    return events;
}

Vector2 SdlWindow::WindowSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Letterbox SdlWindow::ScreenLetterbox() const {
    return Letterbox(WindowSize(),
                     {static_cast<float>(Platform::Screen::Width()), static_cast<float>(Platform::Screen::Height())});
}

void SdlWindow::Handle(const SDL_Event& event, Events& events) {
    switch (event.type) {
    case SDL_QUIT: events.quitRequested = true; break;
    case SDL_KEYDOWN: HandleKey(event, events); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONUP: HandleMouse(event, events); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event, events); break;
    case SDL_WINDOWEVENT: HandleWindowEvent(event); break;
    default: break;
    }
}

void SdlWindow::HandleKey(const SDL_Event& event, Events& events) {
    if (event.key.repeat != 0) return;
    switch (event.key.keysym.sym) {
    case SDLK_ESCAPE: events.quitRequested = true; break;
    case SDLK_SPACE:
    case SDLK_RETURN:
    case SDLK_KP_ENTER: events.confirmPressed = true; break;
    case SDLK_r: events.retryPressed = true; break;
    default: break;
    }
}

void SdlWindow::HandleMouse(const SDL_Event& event, Events& events) {
    // Touches also arrive as mouse events marked with the touch mouse id; they are taken as fingers only.
    const bool fromTouch = event.type == SDL_MOUSEMOTION ? event.motion.which == SDL_TOUCH_MOUSEID
                                                         : event.button.which == SDL_TOUCH_MOUSEID;
    if (fromTouch) return;
    if (event.type != SDL_MOUSEMOTION && event.button.button != SDL_BUTTON_LEFT) return;
    const Letterbox box = ScreenLetterbox();
    TouchInput& touch = TouchInput::Current();
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        const Vector2 point = PixelCentre(event.button.x, event.button.y);
        if (!box.Contains(point)) return;
        mouseDown = true;
        touch.QueuePointerDown(MOUSE_POINTER_ID, box.ToPicture(point));
    } else if (!mouseDown) {
        return;
    } else if (event.type == SDL_MOUSEMOTION) {
        touch.QueuePointerMove(MOUSE_POINTER_ID, box.ToPicture(PixelCentre(event.motion.x, event.motion.y)));
    } else {
        mouseDown = false;
        touch.QueuePointerUp(MOUSE_POINTER_ID, box.ToPicture(PixelCentre(event.button.x, event.button.y)));
        events.pointerReleased = true;
    }
}

void SdlWindow::HandleFinger(const SDL_Event& event, Events& events) {
    // Finger positions are fractions of the window.
    const Vector2 size = WindowSize();
    const Vector2 point{event.tfinger.x * size.x, event.tfinger.y * size.y};
    if (event.type == SDL_FINGERDOWN) {
        QueueFingerDown(event.tfinger.fingerId, point);
        return;
    }
    const auto held = fingerPointers.find(event.tfinger.fingerId);
    if (held == fingerPointers.end()) return;
    const Vector2 onScreen = ScreenLetterbox().ToPicture(point);
    if (event.type == SDL_FINGERMOTION) {
        TouchInput::Current().QueuePointerMove(held->second, onScreen);
    } else {
        TouchInput::Current().QueuePointerUp(held->second, onScreen);
        fingerPointers.erase(held);
        events.pointerReleased = true;
    }
}

void SdlWindow::QueueFingerDown(std::int64_t fingerId, Vector2 windowPoint) {
    const Letterbox box = ScreenLetterbox();
    if (!box.Contains(windowPoint)) return;
    // A finger seen down again keeps its id (the touch input ends the old press first); a new one takes the
    // lowest id no held finger uses, so ids stay small.
    int id = MOUSE_POINTER_ID + 1;
    if (const auto held = fingerPointers.find(fingerId); held != fingerPointers.end()) {
        id = held->second;
    } else {
        const auto uses = [&id](const auto& entry) { return entry.second == id; };
        while (std::any_of(fingerPointers.begin(), fingerPointers.end(), uses)) ++id;
        fingerPointers.emplace(fingerId, id);
    }
    TouchInput::Current().QueuePointerDown(id, box.ToPicture(windowPoint));
}

void SdlWindow::HandleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED: SetPausedState(true, focused); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: SetPausedState(false, focused); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: SetPausedState(minimised, false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: SetPausedState(minimised, true); break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: Redraw(); break;
    default: break;
    }
}

void SdlWindow::SetPausedState(bool nowMinimised, bool nowFocused) {
    const bool wasPaused = IsApplicationPaused();
    minimised = nowMinimised;
    focused = nowFocused;
    if (IsApplicationPaused() != wasPaused) Platform::Engine::Current().SetApplicationPaused(IsApplicationPaused());
}

}  // namespace OrcaWorks::Frontend
