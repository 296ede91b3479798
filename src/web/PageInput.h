// The page's pointer, touch and keyboard events, turned into what the engine and the frame loop expect: presses,
// moves and releases into the engine's touch input in logical screen pixels (the mouse is pointer 0, each finger
// gets the lowest free id from 1 while it is down, so several fingers press and sweep at once), and the keys'
// actions into the next frame's input. A press in the bars around the picture is not a touch; a drag that leaves
// the picture is clamped to its edge.
#pragma once

#include <emscripten/html5.h>

#include <functional>

#include "drawing/Letterbox.h"
#include "platform/input/FingerPointers.h"
#include "session/FrameInput.h"

namespace OrcaWorks::Web {

class PageInput {
public:
    static constexpr int MOUSE_POINTER_ID = 0;

    // `letterbox` tells, at each event, how the canvas's CSS pixels map onto the logical screen; `onInput` runs on
    // every event handled (the page wakes from idle, the sound unlocks).
    PageInput(const char* canvas, std::function<Drawing::Letterbox()> letterbox, std::function<void()> onInput);
    ~PageInput();
    PageInput(const PageInput&) = delete;
    PageInput& operator=(const PageInput&) = delete;

    // The keys' actions since the last call.
    TrailKnot::Session::FrameInput TakeFrameInput();

    // Escape and Backspace go back; Space and Enter confirm; R retries; the arrow keys move the board's focus.
    // False for a key with no action.
    static bool ApplyKey(const char* key, TrailKnot::Session::FrameInput& input);

private:
    static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* self);
    static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* self);
    static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* self);
    void FingerDown(long identifier, Platform::Vector2 cssPoint);
    // Registers the handlers for `self`, or removes them for none.
    void Listen(PageInput* self);

    const char* canvas;
    std::function<Drawing::Letterbox()> letterbox;
    std::function<void()> onInput;
    TrailKnot::Session::FrameInput pending;
    bool mouseDown = false;
    Platform::FingerPointers fingerPointers{MOUSE_POINTER_ID + 1};
};

}  // namespace OrcaWorks::Web
