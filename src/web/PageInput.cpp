/*
 * Turns the browser's mouse, touch and key events into the game's input. Keys collect in a pending
 * frame input, which the game takes once a frame; pointers go straight to the touch queue,
 * converted from CSS pixels to picture coordinates by a letterbox asked for afresh at each event.
 * The handlers are static and get their object through the user data pointer. Each event taken
 * also calls onInput, and the value returned tells the browser whether its own action is
 * cancelled.
 */
#include "web/PageInput.h"

#include <array>
#include <cstring>
#include <utility>

#include "platform/input/TouchInput.h"

namespace OrcaWorks::Web {

using Platform::TouchInput;
using Platform::Vector2;

namespace {

// The page's window takes the keys, so they work whatever has the focus.
const char* const KEY_TARGET = EMSCRIPTEN_EVENT_TARGET_WINDOW;

}  // namespace

PageInput::PageInput(const char* canvas_, std::function<Drawing::Letterbox()> letterbox_,
                     std::function<void()> onInput_)
    : canvas(canvas_), letterbox(std::move(letterbox_)), onInput(std::move(onInput_)) {
    Listen(this);
}

// The browser's handlers hold a raw pointer to this object, so they are removed before it goes.
PageInput::~PageInput() { Listen(nullptr); }

// Registers the handlers for an object, or removes them all when given null: Emscripten takes a
// null callback as removal. One list serves both, so a handler added here is also removed.
void PageInput::Listen(PageInput* self) {
    const bool on = self != nullptr;
    emscripten_set_mousedown_callback(canvas, self, EM_TRUE, on ? OnMouse : nullptr);
    // Moves and releases are heard on the whole window, so a drag that leaves the canvas still ends.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, on ? OnMouse : nullptr);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, on ? OnMouse : nullptr);
    // The canvas is enough for touches: the browser keeps sending a touch's events to the element
    // where it began, even when the finger leaves it.
    emscripten_set_touchstart_callback(canvas, self, EM_TRUE, on ? OnTouch : nullptr);
    emscripten_set_touchmove_callback(canvas, self, EM_TRUE, on ? OnTouch : nullptr);
    emscripten_set_touchend_callback(canvas, self, EM_TRUE, on ? OnTouch : nullptr);
    emscripten_set_touchcancel_callback(canvas, self, EM_TRUE, on ? OnTouch : nullptr);
    emscripten_set_keydown_callback(KEY_TARGET, self, EM_TRUE, on ? OnKey : nullptr);
}

// Taking empties the pending input, so a key press counts in one frame only; presses between two
// frames are gathered together.
TrailKnot::Session::FrameInput PageInput::TakeFrameInput() { return std::exchange(pending, {}); }

// Adds the key's effect to the given input and tells whether the key is bound. An unbound key
// leaves the input as it was.
bool PageInput::ApplyKey(const char* key, TrailKnot::Session::FrameInput& input) {
    struct Binding {
        const char* key;
        void (*apply)(TrailKnot::Session::FrameInput&);
    };
    // Keys go by the character they produce, so the letter needs both cases to work with Shift or
    // Caps Lock. Focus moves are (x, y) steps with up as +1.
    static constexpr std::array<Binding, 10> KEYS{{
        {"Escape", [](TrailKnot::Session::FrameInput& in) { in.backPressed = true; }},
        {"Backspace", [](TrailKnot::Session::FrameInput& in) { in.backPressed = true; }},
        {" ", [](TrailKnot::Session::FrameInput& in) { in.confirmPressed = true; }},
        {"Enter", [](TrailKnot::Session::FrameInput& in) { in.confirmPressed = true; }},
        {"r", [](TrailKnot::Session::FrameInput& in) { in.retryPressed = true; }},
        {"R", [](TrailKnot::Session::FrameInput& in) { in.retryPressed = true; }},
        {"ArrowUp", [](TrailKnot::Session::FrameInput& in) { in.focusMoves.emplace_back(0, 1); }},
        {"ArrowDown", [](TrailKnot::Session::FrameInput& in) { in.focusMoves.emplace_back(0, -1); }},
        {"ArrowLeft", [](TrailKnot::Session::FrameInput& in) { in.focusMoves.emplace_back(-1, 0); }},
        {"ArrowRight", [](TrailKnot::Session::FrameInput& in) { in.focusMoves.emplace_back(1, 0); }},
    }};
    for (const Binding& binding : KEYS)
        if (std::strcmp(binding.key, key) == 0) {
            binding.apply(input);
            return true;
        }
    return false;
}

EM_BOOL PageInput::OnKey(int, const EmscriptenKeyboardEvent* event, void* self) {
    auto& input = *static_cast<PageInput*>(self);
    // A held key counts once, and combinations such as Ctrl+R stay with the browser.
    if (event->repeat || event->ctrlKey || event->metaKey || event->altKey) return EM_FALSE;
    if (!ApplyKey(event->key, input.pending)) return EM_FALSE;
    input.onInput();
    // Cancels the browser's own action, such as scrolling on the space bar or the arrows.
    return EM_TRUE;
}

EM_BOOL PageInput::OnMouse(int type, const EmscriptenMouseEvent* event, void* self) {
    auto& input = *static_cast<PageInput*>(self);
    // A move is not caused by a button, so its button field says nothing; presses and releases
    // count for the main button only.
    if (event->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
    const Drawing::Letterbox box = input.letterbox();
    const Vector2 point{static_cast<float>(event->targetX), static_cast<float>(event->targetY)};
    TouchInput& touch = TouchInput::Current();
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        // Only a press must land inside the picture. Once it has, moves and the release are passed
        // on from anywhere, so a drag can end outside.
        if (!box.Contains(point)) return EM_FALSE;
        input.mouseDown = true;
        touch.QueuePointerDown(MOUSE_POINTER_ID, box.ToPicture(point));
    } else if (!input.mouseDown) {
        // No press of ours is held: hovering, or a release after a press outside the picture,
        // stays with the page.
        return EM_FALSE;
    } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        touch.QueuePointerMove(MOUSE_POINTER_ID, box.ToPicture(point));
    } else {
        input.mouseDown = false;
        touch.QueuePointerUp(MOUSE_POINTER_ID, box.ToPicture(point));
    }
    input.onInput();
    return EM_TRUE;
}

EM_BOOL PageInput::OnTouch(int type, const EmscriptenTouchEvent* event, void* self) {
    auto& input = *static_cast<PageInput*>(self);
    const Drawing::Letterbox box = input.letterbox();
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& t = event->touches[i];
        // The event also lists fingers that did not change; queueing those would repeat their last
        // step.
        if (!t.isChanged) continue;
        const Vector2 point{static_cast<float>(t.targetX), static_cast<float>(t.targetY)};
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            input.FingerDown(t.identifier, point);
            continue;
        }
        const auto held = input.fingerPointers.Find(t.identifier);
        // A finger that first touched outside the picture was given no pointer, so its moves and
        // its end are ignored.
        if (!held) continue;
        if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
            TouchInput::Current().QueuePointerMove(*held, box.ToPicture(point));
        } else {
            // An end and a cancel both lift the pointer, so a touch the system interrupts is not
            // left held. The pointer is released after its up is queued, which frees the finger's
            // entry.
            TouchInput::Current().QueuePointerUp(*held, box.ToPicture(point));
            input.fingerPointers.Release(t.identifier);
        }
    }
    input.onInput();
    // Taken: the page neither scrolls, zooms nor makes mouse events of the touch.
    return EM_TRUE;
}

void PageInput::FingerDown(long identifier, Vector2 cssPoint) {
    const Drawing::Letterbox box = letterbox();
    // The pointer is assigned only for a touch inside the picture; OnTouch relies on this to
    // ignore the others.
    if (box.Contains(cssPoint))
        TouchInput::Current().QueuePointerDown(fingerPointers.Press(identifier), box.ToPicture(cssPoint));
}

}  // namespace OrcaWorks::Web
