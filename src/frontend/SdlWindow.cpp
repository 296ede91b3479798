/*
 * Runs the game's SDL window: it shows draw lists, turns SDL events into touches, actions and
 * pause changes, and remembers the window's size and full-screen state. A frame goes through
 * Present, which finds what changed since the last one, to Draw, which repaints that part of a
 * kept texture and copies it to the window. Events go through Handle to one handler per kind;
 * pointers are queued on the shared TouchInput, while the rest is gathered in an Events value for
 * the caller. Drawing and pointer mapping both letterbox the same game screen, one in output
 * pixels and the other in window units.
 */
#include "frontend/SdlWindow.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <SDL.h>

#include "drawing/ChangedArea.h"
#include "drawing/Font.h"
#include "drawing/Letterbox.h"
#include "frontend/GpuPainter.h"
#include "frontend/InputBindings.h"
#include "platform/camera/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/input/TouchInput.h"
#include "platform/log/Log.h"
#include "platform/storage/PreferenceStore.h"

namespace OrcaWorks::Frontend {

using Platform::TouchInput;
using Platform::Vector2;

namespace {
// Appends SDL's last error text, so it has to be called before another SDL call can replace that
// text.
SdlError Failure(const std::string& what) { return SdlError(what + ": " + SDL_GetError()); }

// Mouse coordinates name a pixel; the pointer is at its centre.
Vector2 PixelCentre(int x, int y) { return {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}; }

// These names are the storage format: after a rename, the values kept under the old name are no
// longer found.
constexpr const char* WIDTH_KEY = "window.width";
constexpr const char* HEIGHT_KEY = "window.height";
constexpr const char* FULLSCREEN_KEY = "window.fullscreen";
// Sizes outside this range are taken as damaged and dropped, not clamped: 99 or 20000 gives the
// fallback.
constexpr int MIN_REMEMBERED_SIZE = 100;
constexpr int MAX_REMEMBERED_SIZE = 16384;

// A remembered window size, or `fallback` when none was kept or it is out of range.
int RememberedSize(const char* key, int fallback) {
    const std::string text = Platform::PreferenceStore::Shared().GetString(key);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: an empty text and one too large for an int report an error,
    // and "800px" stops before the end, so all three give the fallback.
    if (error != std::errc() || end != text.data() + text.size() || value < MIN_REMEMBERED_SIZE ||
        value > MAX_REMEMBERED_SIZE)
        return fallback;
    return value;
}
}  // namespace

SdlWindow::VideoSystem::VideoSystem() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Failure("cannot start the video system");
    // Controllers are a bonus: a machine without their subsystem still plays with mouse and keys.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Platform::Log::Warning(std::string("no game controller support: ") + SDL_GetError());
    // Without a display the video system falls back on drivers that show nothing; a window there would run
    // unseen and could never be closed. They serve only when asked for by name (SDL_VIDEODRIVER).
    const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    // The hint holds the driver requested by name. With "dummy" requested and started, the window
    // goes ahead; with nothing requested and "offscreen" started, the constructor throws.
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((driver == "offscreen" || driver == "dummy") && (asked == nullptr || driver != asked)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw SdlError("no display to show a window on (only the invisible '" + driver + "' video driver started)");
    }
}

// Shuts down in the reverse order of the constructor.
SdlWindow::VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// One deleter type with an overload per SDL handle, chosen by the pointer's type.
void SdlWindow::Deleter::operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
void SdlWindow::Deleter::operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
void SdlWindow::Deleter::operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }

// Opens the window hidden, at its remembered size, with a renderer and a painter on top. Each step
// needs the one before, and a failure of the window or of both renderer attempts throws SdlError.
SdlWindow::SdlWindow(const std::string& title, const std::function<void()>& videoStarted) {
    if (videoStarted) videoStarted();
    // Hidden until Present has drawn the first frame, so that no empty window flashes up.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    if (Platform::PreferenceStore::Shared().GetString(FULLSCREEN_KEY) == "1") flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // The size is passed for a full-screen start too, where it is the size meant for the window
    // once it leaves full screen.
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  RememberedSize(WIDTH_KEY, DEFAULT_WIDTH), RememberedSize(HEIGHT_KEY, DEFAULT_HEIGHT),
                                  flags));
    if (!window) throw Failure("cannot open a window");
    // Frames wait for the display's refresh where the renderer can (no tearing); the game loop paces itself to
    // the target frame rate either way (FramePacer).
    renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // Second try without any demands, so that a machine without acceleration can still get a
    // software renderer.
    if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, 0));
    if (!renderer) throw Failure("cannot draw into the window");
    painter = std::make_unique<GpuPainter>(*renderer, Drawing::Font::Default());
}

SdlWindow::~SdlWindow() {
    // Comes first because it asks the window for its state and size, so the window must still
    // exist.
    RememberPlacement();
    for (const auto& [id, controller] : controllers) SDL_GameControllerClose(controller);
    painter.reset();  // its textures go before the renderer
    kept.reset();
}

// Stores the full-screen state and, only for a window that is not full screen, its size. In full
// screen the size would be the display's, and storing it would lose the windowed size kept
// earlier. The flush at the end writes both out together.
void SdlWindow::RememberPlacement() const {
    Platform::PreferenceStore& store = Platform::PreferenceStore::Shared();
    const bool fullscreen = IsFullscreen();
    store.SetString(FULLSCREEN_KEY, fullscreen ? "1" : "0");
    if (!fullscreen) {
        int width = 0, height = 0;
        SDL_GetWindowSize(window.get(), &width, &height);
        store.SetString(WIDTH_KEY, std::to_string(width));
        store.SetString(HEIGHT_KEY, std::to_string(height));
    }
    store.Flush();
}

bool SdlWindow::IsFullscreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP consists of several bits and shares one with
    // SDL_WINDOW_FULLSCREEN, so the whole mask is compared; a test for non-zero would also accept
    // the other full-screen mode.
    return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void SdlWindow::ToggleFullscreen() {
    if (!IsFullscreen()) RememberPlacement();  // the windowed size to come back to next run
    // A refused switch is only logged: the window stays in its present mode and the game goes on.
    if (SDL_SetWindowFullscreen(window.get(), IsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Platform::Log::Warning(std::string("cannot switch full screen: ") + SDL_GetError());
    Redraw();
}

// Draws the frame if it differs from the one shown and returns whether it did. The first frame has
// nothing to be compared with, so `changed` stays empty, which Draw takes as the whole picture.
bool SdlWindow::Present(const Drawing::DrawList& frame) {
    std::optional<Platform::Rect> changed;
    if (hasFrame) {
        changed = Drawing::ChangedArea::Between(shown, frame);
        // Set before the early return, so an unchanged frame reports that nothing was drawn.
        drawnShare = 0.0f;
        if (!changed) return false;  // the same picture
    }
    // Replaced only after the comparison above, which needs the previous frame, and before Draw,
    // which paints from `shown`.
    shown = frame;
    hasFrame = true;
    const float screenArea =
        static_cast<float>(Platform::Screen::Width()) * static_cast<float>(Platform::Screen::Height());
    // The changed part of the screen's area: 200 by 100 on a screen of 1000 by 800 gives 20000 /
    // 800000 = 0.025. Without a changed area, or with an empty screen, it counts as 1.
    drawnShare = changed && screenArea > 0.0f ? std::min(1.0f, changed->width * changed->height / screenArea) : 1.0f;
    Draw(changed);
    // Reached with the first frame already drawn; on later frames the flag is gone and nothing
    // happens.
    if ((SDL_GetWindowFlags(window.get()) & SDL_WINDOW_HIDDEN) != 0) SDL_ShowWindow(window.get());
    return true;
}

// Where the picture lies in the renderer's output, in pixels. On a high-DPI display these are
// finer than the window units of WindowSize, so the two must not be mixed.
Platform::Rect SdlWindow::PictureRect() const {
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(renderer.get(), &outputWidth, &outputHeight);
    // The same fit as the pointer mapping, so a touch lands where its pixel is shown.
    const Drawing::Letterbox box(
        {static_cast<float>(outputWidth), static_cast<float>(outputHeight)},
        {static_cast<float>(Platform::Screen::Width()), static_cast<float>(Platform::Screen::Height())});
    const Platform::Rect r = box.PictureRect();
    // Whole pixels, so that the casts to int in Draw and ReadBack lose nothing and the kept
    // texture fits exactly: a width of 607.5 becomes 608.
    return {std::round(r.x), std::round(r.y), std::round(r.width), std::round(r.height)};
}

// Shows the current frame in one of two ways: through the kept texture, where a small change costs
// a small repaint, or, without that texture, painted whole into the window. Before the first frame
// only black is shown. An empty `area` means everything.
void SdlWindow::Draw(std::optional<Platform::Rect> area) {
    const Platform::Rect r = PictureRect();
    bool fresh = false;
    SDL_Texture* picture =
        hasFrame ? KeptPicture(static_cast<int>(r.width), static_cast<int>(r.height), fresh) : nullptr;
    if (picture != nullptr) {
        SDL_SetRenderTarget(renderer.get(), picture);
        // Inside the texture the picture starts at 0, 0; its place in the window matters only for
        // the copy below.
        painter->SetTarget({0.0f, 0.0f, r.width, r.height});
        // A partial repaint relies on the rest of the texture still holding the previous frame. A
        // texture just made holds nothing usable, so it is painted whole whatever the area says.
        if (area && !fresh)
            painter->PaintArea(shown, *area);
        else
            painter->Paint(shown);
        // Back to the window before the bars and the copy, which would otherwise be drawn into the
        // texture.
        SDL_SetRenderTarget(renderer.get(), nullptr);
    }
    if (picture != nullptr) {
        // The picture is copied whole over the back buffer, so only the bars need clearing: on a software
        // renderer a full clear costs as much as the copy.
        ClearAround(r);
        const SDL_Rect into{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                            static_cast<int>(r.height)};
        SDL_RenderCopy(renderer.get(), picture, nullptr, &into);
    } else {
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer.get());
        if (hasFrame) {
            // Painted straight into the window here, so the painter gets the picture's real
            // position and not 0, 0.
            painter->SetTarget(r);
            painter->Paint(shown);
        }
    }
    SDL_RenderPresent(renderer.get());
}

// Blackens the output around the picture with up to four bars. The upper and lower ones span the
// full width and the side ones fill only the height between, so none overlap. For a picture 800
// wide at x 100 in an output of 1000 by 800, the bars above and below have no height, and two of
// 100 by 800 remain.
void SdlWindow::ClearAround(const Platform::Rect& picture) {
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(renderer.get(), &outputWidth, &outputHeight);
    const int left = static_cast<int>(picture.x);
    const int top = static_cast<int>(picture.y);
    const int right = left + static_cast<int>(picture.width);
    const int bottom = top + static_cast<int>(picture.height);
    const SDL_Rect bars[] = {{0, 0, outputWidth, top},
                             {0, bottom, outputWidth, outputHeight - bottom},
                             {0, top, left, bottom - top},
                             {right, top, outputWidth - right, bottom - top}};
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    // The bars replace what is there instead of blending with it.
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer.get(), &bar);
}

// Returns the texture that holds the picture, making a new one when the size has changed, or null
// when there can be none. `fresh` is only ever set to true here, so the caller has to start it at
// false.
SDL_Texture* SdlWindow::KeptPicture(int width, int height, bool& fresh) {
    if (keptRefused || width <= 0 || height <= 0) return nullptr;
    int keptWidth = 0, keptHeight = 0;
    if (kept && SDL_QueryTexture(kept.get(), nullptr, nullptr, &keptWidth, &keptHeight) == 0 && keptWidth == width &&
        keptHeight == height)
        return kept.get();
    kept.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
    // Remembered in `keptRefused`, so the creation is not tried, or logged, again on each frame.
    if (!kept) {
        // Every frame is then drawn whole, straight into the window.
        keptRefused = true;
        Platform::Log::Info(std::string("the renderer keeps no picture, frames are drawn whole: ") + SDL_GetError());
        return nullptr;
    }
    // The copy overwrites the window's pixels, whatever alpha the painted picture has.
    SDL_SetTextureBlendMode(kept.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(kept.get(), SDL_ScaleModeNearest);  // shown pixel for pixel
    fresh = true;
    return kept.get();
}

// Reads the shown picture, without its bars, into an opaque RGBA image. Although const, it draws
// with the renderer when there is no usable kept picture.
Platform::Image SdlWindow::ReadBack() const {
    const Platform::Rect r = PictureRect();
    SDL_Rect area{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width), static_cast<int>(r.height)};
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(area.w) * static_cast<std::size_t>(area.h) * 4);
    int keptWidth = 0, keptHeight = 0;
    // The size must match too: after a resize that has not been drawn yet, the texture still has
    // the old size and the frame is painted again instead.
    const bool fromKept = hasFrame && kept &&
                          SDL_QueryTexture(kept.get(), nullptr, nullptr, &keptWidth, &keptHeight) == 0 &&
                          keptWidth == area.w && keptHeight == area.h;
    if (fromKept) {
        // The kept picture is what the window shows, pixel for pixel.
        SDL_SetRenderTarget(renderer.get(), kept.get());
        // Reading is relative to the current target, and in the texture the picture starts at the
        // corner.
        area.x = 0;
        area.y = 0;
    } else {
        // Painting again first: after a present the back buffer's content is undefined.
        painter->SetTarget(r);
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer.get());
        if (hasFrame) painter->Paint(shown);
    }
    const int read = SDL_RenderReadPixels(renderer.get(), &area, SDL_PIXELFORMAT_RGBA32, pixels.data(), area.w * 4);
    // Done before the error check, so that a throw does not leave later drawing aimed at the
    // texture.
    if (fromKept) SDL_SetRenderTarget(renderer.get(), nullptr);
    if (read != 0) throw Failure("cannot read the window back");
    // Every fourth byte from index 3 is alpha in RGBA32; it is set to opaque whatever blending
    // left there.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    return Platform::Image(area.w, area.h, std::move(pixels));
}

// Empties the queue without waiting. Presses of one kind merge into one flag per call, while focus
// moves are kept singly and in order.
SdlWindow::Events SdlWindow::PollEvents() {
    Events events;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Handle(event, events);
    return events;
}

// Sleeps until the first event or the timeout, then takes whatever else is queued, so a burst of
// events is returned together. After a timeout with an empty queue the result is empty.
SdlWindow::Events SdlWindow::WaitEvents(int timeoutMs) {
    Events events;
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, timeoutMs) != 0) Handle(event, events);
    while (SDL_PollEvent(&event) != 0) Handle(event, events);
    return events;
}

void SdlWindow::WaitForInput(std::chrono::steady_clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // With a null event SDL leaves what arrived in the queue, for the next PollEvents to handle.
    // The time left was cut to whole milliseconds: 5.7 ms waits at most 5, and less than 1 ms does
    // not wait.
    if (left.count() > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count()));
}

Vector2 SdlWindow::WindowSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

// The fit used for pointers, in window units because SDL reports the mouse in those.
Drawing::Letterbox SdlWindow::ScreenLetterbox() const {
    return Drawing::Letterbox(
        WindowSize(), {static_cast<float>(Platform::Screen::Width()), static_cast<float>(Platform::Screen::Height())});
}

// Sends each event to its handler; kinds not listed are dropped. What the game must react to goes
// into `events`, while touches, window changes and redraws take effect at once.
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
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // The kept picture is lost: it is made and drawn afresh.
            kept.reset();
            Redraw();
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERAXISMOTION: HandleController(event, events); break;
        default: break;
    }
}

void SdlWindow::HandleKey(const SDL_Event& event, Events& events) {
    // A held key acts once: the repeats the system sends are ignored.
    if (event.key.repeat != 0) return;
    if (const auto action = InputBindings::ForKey(event.key.keysym.sym, event.key.keysym.mod)) Apply(*action, events);
}

void SdlWindow::HandleController(const SDL_Event& event, Events& events) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // `which` is a device index here; the controller is known by its joystick's instance id from now on.
        if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
            const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
            // The same controller can be announced more than once. SDL counts the opens, so the
            // extra one is closed again and the first stays usable.
            if (!controllers.emplace(id, controller).second)
                SDL_GameControllerClose(controller);
            else
                Platform::Log::Info(std::string("game controller connected: ") + SDL_GameControllerName(controller));
        }
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        // In a removal `which` is the instance id, the same number the map is keyed by.
        if (const auto found = controllers.find(event.cdevice.which); found != controllers.end()) {
            SDL_GameControllerClose(found->second);
            controllers.erase(found);
        }
    } else if (event.type == SDL_CONTROLLERAXISMOTION) {
        const float travel = static_cast<float>(event.caxis.value) / 32767.0f;
        bool& pushed = stickPushed[event.caxis.axis];
        // Two thresholds keep a wavering stick from moving the focus repeatedly. Travel of 0.7
        // moves it and sets the flag, 0.5 and 0.7 again do nothing, 0.2 clears the flag, and the
        // next 0.7 moves it once more.
        if (std::abs(travel) < InputBindings::RELEASED) pushed = false;
        if (pushed) return;
        if (const auto action =
                InputBindings::ForStick(static_cast<SDL_GameControllerAxis>(event.caxis.axis), travel)) {
            pushed = true;
            Apply(*action, events);
        }
    } else if (const auto action =
                   InputBindings::ForButton(static_cast<SDL_GameControllerButton>(event.cbutton.button))) {
        Apply(*action, events);
    }
}

// Records an action for the caller, except the full-screen switch, which happens here and now.
// Focus moves are steps of (x, y) with y growing upwards, so FocusUp is (0, 1).
void SdlWindow::Apply(GameAction action, Events& events) {
    switch (action) {
        case GameAction::Back: events.backPressed = true; break;
        case GameAction::Confirm: events.confirmPressed = true; break;
        case GameAction::Retry: events.retryPressed = true; break;
        case GameAction::ToggleFullscreen: ToggleFullscreen(); break;
        case GameAction::FocusUp: events.focusMoves.emplace_back(0, 1); break;
        case GameAction::FocusDown: events.focusMoves.emplace_back(0, -1); break;
        case GameAction::FocusLeft: events.focusMoves.emplace_back(-1, 0); break;
        case GameAction::FocusRight: events.focusMoves.emplace_back(1, 0); break;
    }
}

void SdlWindow::HandleMouse(const SDL_Event& event, Events& events) {
    // Touches also arrive as mouse events marked with the touch mouse id; they are taken as fingers only.
    const bool fromTouch = event.type == SDL_MOUSEMOTION ? event.motion.which == SDL_TOUCH_MOUSEID
                                                         : event.button.which == SDL_TOUCH_MOUSEID;
    if (fromTouch) return;
    // Only the left button acts as a pointer. Motion events carry no button, so they are let
    // through and judged by `mouseDown`.
    if (event.type != SDL_MOUSEMOTION && event.button.button != SDL_BUTTON_LEFT) return;
    const Drawing::Letterbox box = ScreenLetterbox();
    TouchInput& touch = TouchInput::Current();
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        const Vector2 point = PixelCentre(event.button.x, event.button.y);
        // A press on the black bars starts nothing, and as `mouseDown` stays false, its moves and
        // its release are ignored too.
        if (!box.Contains(point)) return;
        mouseDown = true;
        touch.QueuePointerDown(MOUSE_POINTER_ID, box.ToPicture(point));
    } else if (!mouseDown) {
        return;
    } else if (event.type == SDL_MOUSEMOTION) {
        // Moves and the release are not tested against the picture, so a drag that began inside
        // and leaves it still gets its end.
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
    // On a window 800 wide, an x of 0.25 becomes 200.
    const Vector2 point{event.tfinger.x * size.x, event.tfinger.y * size.y};
    if (event.type == SDL_FINGERDOWN) {
        QueueFingerDown(event.tfinger.fingerId, point);
        return;
    }
    const auto held = fingerPointers.Find(event.tfinger.fingerId);
    // A finger that went down on the bars was never given a pointer, so the rest of its touch is
    // ignored.
    if (!held) return;
    const Vector2 onScreen = ScreenLetterbox().ToPicture(point);
    if (event.type == SDL_FINGERMOTION) {
        TouchInput::Current().QueuePointerMove(*held, onScreen);
    } else {
        TouchInput::Current().QueuePointerUp(*held, onScreen);
        // The finger's pointer is given up only after its release has been queued under that id.
        fingerPointers.Release(event.tfinger.fingerId);
        events.pointerReleased = true;
    }
}

// Takes a point in window units. The bars are ruled out before Press, so a finger there gets no
// pointer id.
void SdlWindow::QueueFingerDown(std::int64_t fingerId, Vector2 windowPoint) {
    const Drawing::Letterbox box = ScreenLetterbox();
    if (!box.Contains(windowPoint)) return;
    // A finger seen down again keeps its id: the touch input ends the old press first.
    TouchInput::Current().QueuePointerDown(fingerPointers.Press(fingerId), box.ToPicture(windowPoint));
}

// Being minimised and having the focus change independently, so each event passes on one new value
// and the other as it stands.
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

// Compares the paused state before and after the change and tells the engine only when it differs,
// so two events that lead to the same state give one notice.
void SdlWindow::SetPausedState(bool nowMinimised, bool nowFocused) {
    const bool wasPaused = IsApplicationPaused();
    minimised = nowMinimised;
    focused = nowFocused;
    if (IsApplicationPaused() != wasPaused) Platform::Engine::Current().SetApplicationPaused(IsApplicationPaused());
}

}  // namespace OrcaWorks::Frontend
