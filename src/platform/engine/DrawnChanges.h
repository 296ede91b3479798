// Tells the running engine that something a frame shows has changed: a placement, an object or component coming
// or going, a renderer's shape or material, a text, a colour, a rectangle, a canvas, a camera or the screen. The
// setters of what the scene walk reads call it when a value really changes, so a still screen counts nothing and
// a front end draws again only after a change (Engine::DrawnRevision). A change confined to the screens (the
// canvases and what is drawn on them) is counted apart as well, so the scene's part of a frame can be kept while
// only a screen moves (Engine::SceneDrawnRevision).
#pragma once

#include <utility>

namespace OrcaWorks::Platform {

class DrawnChanges {
public:
    // Counts one change on the running engine, of the scene's picture and so of the whole frame; without an
    // engine (during a reset) there is nothing to draw.
    static void Note();
    // Counts one change that only the screens show.
    static void NoteOnScreens();

    // Sets `field` to `value` and counts a change when they differ.
    template <typename T>
    static void Assign(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        Note();
    }
    template <typename T>
    static void AssignOnScreens(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        NoteOnScreens();
    }
};

}  // namespace OrcaWorks::Platform
