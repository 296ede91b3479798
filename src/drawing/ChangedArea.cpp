#include "drawing/ChangedArea.h"

#include <algorithm>

namespace OrcaWorks::Drawing {

namespace {

constexpr float RIM = 2.0f;  // screen pixels past a shape's points: its soft rim at any output scale up to 2

// The smallest rectangle round both; an empty one joins nothing.
Rect Join(Rect a, Rect b) {
    if (a.width <= 0.0f || a.height <= 0.0f) return b;
    if (b.width <= 0.0f || b.height <= 0.0f) return a;
    const float left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.XMax(), b.XMax()) - left, std::max(a.YMax(), b.YMax()) - bottom};
}

Rect Intersect(Rect a, Rect b) {
    const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    const float right = std::min(a.XMax(), b.XMax()), top = std::min(a.YMax(), b.YMax());
    return right > left && top > bottom ? Rect{left, bottom, right - left, top - bottom} : Rect{};
}

// What the command may cover on the screen.
Rect Covered(const DrawCommand& command) { return Intersect(ChangedArea::Bounds(command), command.clip); }

}  // namespace

Rect ChangedArea::Bounds(const DrawCommand& command) {
    float left = 0.0f, right = 0.0f, bottom = 0.0f, top = 0.0f;
    float grow = RIM;
    bool first = true;
    const auto take = [&](float x, float y) {
        left = first ? x : std::min(left, x), right = first ? x : std::max(right, x);
        bottom = first ? y : std::min(bottom, y), top = first ? y : std::max(top, y);
        first = false;
    };
    if (command.kind == DrawCommand::Kind::Shape) {
        for (const Vector2 p : command.points) take(p.x, p.y);
    } else {
        // A glyph reaches about a line's height round its pen, to either side and above and below the baseline.
        for (const PlacedGlyph& g : command.glyphs) take(static_cast<float>(g.x), static_cast<float>(g.y));
        grow += 2.0f * static_cast<float>(command.pixelHeight);
    }
    if (first) return {};
    return {left - grow, bottom - grow, right - left + 2.0f * grow, top - bottom + 2.0f * grow};
}

std::optional<Rect> ChangedArea::Between(const DrawList& before, const DrawList& after) {
    const Rect screen{0.0f, 0.0f, static_cast<float>(after.width), static_cast<float>(after.height)};
    if (before.width != after.width || before.height != after.height || !(before.clearColor == after.clearColor))
        return screen;
    Rect changed;
    const std::size_t common = std::min(before.commands.size(), after.commands.size());
    for (std::size_t i = 0; i < common; ++i)
        if (!(before.commands[i] == after.commands[i]))
            changed = Join(changed, Join(Covered(before.commands[i]), Covered(after.commands[i])));
    for (std::size_t i = common; i < before.commands.size(); ++i) changed = Join(changed, Covered(before.commands[i]));
    for (std::size_t i = common; i < after.commands.size(); ++i) changed = Join(changed, Covered(after.commands[i]));
    changed = Intersect(changed, screen);
    if (changed.width <= 0.0f || changed.height <= 0.0f) return std::nullopt;
    return changed;
}

}  // namespace OrcaWorks::Drawing
