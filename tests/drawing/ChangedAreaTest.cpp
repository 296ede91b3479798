/*
 * Checks the area that has to be redrawn between two frames. Each case alters a fresh copy of one
 * small frame, compares it with the unaltered frame, and tests the result against a rectangle it
 * must contain and one it must not touch.
 */
#include "drawing/ChangedArea.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace OrcaWorks::Drawing {
namespace {

// The same 200 by 100 that Frame() sets as the width and height of its list.
constexpr Rect SCREEN{0, 0, 200, 100};

DrawList Frame() {
    DrawList list;
    list.width = 200;
    list.height = 100;
    list.AddRect({10, 10, 20, 20}, Color::White(), SCREEN);
    list.AddRect({100, 50, 10, 10}, Color::Red(), SCREEN);
    list.AddGlyphs({{5, 150, 80}, {6, 160, 80}}, 12, Color::White(), SCREEN);
    return list;
}

// Edges may coincide, so a rectangle covers itself.
bool Covers(Rect outer, Rect inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.XMax() >= inner.XMax() && outer.YMax() >= inner.YMax();
}

// The changed area holds every pixel drawn differently, as it was and as it is, and keeps clear of what did not
// change; frames of another screen change all of it.
TEST(ChangedAreaTest, CoversWhatChangedAndNothingFarFromIt) {
    struct Case {
        std::string name;
        std::function<void(DrawList&)> change;
        std::optional<Rect> mustCover;  // none: nothing changed
        Rect mustMiss;                  // unchanged: outside the area
    };
    // The moved square must be covered from its old left edge at 100 to its new point at 120. In
    // the text only the glyph at 160 changes, yet the area must also hold the part from 150, where
    // the text starts.
    const std::vector<Case> cases = {
        {"nothing", [](DrawList&) {}, std::nullopt, {}},
        {"a square moved", [](DrawList& f) { f.commands[1] = Frame().commands[1], f.commands[1].points[0].x = 120; },
         Rect{100, 50, 20, 10}, Rect{10, 10, 20, 20}},
        {"a square recoloured", [](DrawList& f) { f.commands[0].color = Color::Black(); }, Rect{10, 10, 20, 20},
         Rect{100, 50, 10, 10}},
        {"a text changed", [](DrawList& f) { f.commands[2].glyphs[1].glyph = 9; }, Rect{150, 80, 10, 10},
         Rect{10, 10, 20, 20}},
        {"the last shape gone", [](DrawList& f) { f.commands.pop_back(); }, Rect{150, 80, 10, 10},
         Rect{10, 10, 20, 20}},
        {"another screen size", [](DrawList& f) { f.width = 100; }, Rect{0, 0, 100, 100}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList after = Frame();
        c.change(after);
        const std::optional<Rect> area = ChangedArea::Between(Frame(), after);
        ASSERT_EQ(area.has_value(), c.mustCover.has_value());
        // Both are empty here, as the assertion above has shown, so there is no area to measure.
        // Past this line both hold a value.
        if (!area) continue;
        EXPECT_TRUE(Covers(*area, *c.mustCover));
        const Rect miss = c.mustMiss;
        if (miss.width > 0.0f) {
            // Two rectangles overlap when each starts before the other ends, on both axes; merely
            // touching edges do not count. A case without such a rectangle has width 0 and skips
            // this.
            EXPECT_FALSE(area->x < miss.XMax() && miss.x < area->XMax() && area->y < miss.YMax() &&
                         miss.y < area->YMax());
        }
    }
}

}  // namespace
}  // namespace OrcaWorks::Drawing
