/*
 * Makes symbol outlines from texture names, as point lists placed by a centre and radius, and
 * keeps the switch for showing them. The switch lives in the running engine's state, and
 * SetEnabled and LoadSetting both write it through DrawnChanges::Assign. Contours does not consult
 * it, so a caller that honours the switch has to ask Enabled itself.
 */
#include "drawing/ColorSymbols.h"

#include <cmath>

#include "drawing/Geometry.h"
#include "platform/engine/DrawnChanges.h"
#include "platform/engine/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/math/StarPolygon.h"
#include "platform/storage/PreferenceStore.h"

namespace OrcaWorks::Drawing {

namespace {

using Platform::Vector2;
namespace Mathf = Platform::Mathf;

// The player's choice for the running engine; on again after a reset, as on a fresh start.
struct SymbolsSetting {
    bool enabled = true;
};

bool& enabled() { return Platform::Engine::Current().State<SymbolsSetting>().enabled; }

// Corners run counterclockwise from `rotation`, in radians: 4 corners from PI / 2 give top, left,
// bottom, right.
std::vector<Vector2> Regular(Vector2 centre, float radius, int corners, float rotation) {
    std::vector<Vector2> points;
    for (int i = 0; i < corners; ++i) {
        const float angle = rotation + 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(corners);
        points.push_back(centre + Vector2{std::cos(angle), std::sin(angle)} * radius);
    }
    return points;
}

// The raw curve is 32 wide, so dividing by 16 makes half its width equal `radius`. Its height runs
// from -17 to about 12; adding 2 roughly centres it.
std::vector<Vector2> Heart(Vector2 centre, float radius) {
    std::vector<Vector2> points;
    constexpr int STEPS = 32;
    for (int i = 0; i < STEPS; ++i) {
        const float t = 2.0f * Mathf::PI * static_cast<float>(i) / STEPS;
        const float x = 16.0f * std::pow(std::sin(t), 3.0f);
        const float y = 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
        points.push_back(centre + Vector2{x, y + 2.0f} * (radius / 16.0f));
    }
    return points;
}

}  // namespace

bool ColorSymbols::Enabled() { return enabled(); }
void ColorSymbols::SetEnabled(bool value) { Platform::DrawnChanges::Assign(enabled(), value); }

void ColorSymbols::LoadSetting(const Platform::PreferenceStore& store) {
    // Only a stored "0" turns symbols off; a missing key counts as "1".
    Platform::DrawnChanges::Assign(enabled(), store.GetString(SETTING_KEY, "1") != "0");
}

std::vector<std::vector<Vector2>> ColorSymbols::Contours(std::string_view textureName, Vector2 centre, float radius) {
    if (!textureName.starts_with(PREFIX)) return {};
    const std::string_view name = textureName.substr(PREFIX.size());
    const float r = radius;
    if (name == "circle") return {Geometry::Ellipse(centre, {r * 0.85f, r * 0.85f}, 32)};
    if (name == "square")
        return {Geometry::RectPoints({centre.x - r * 0.75f, centre.y - r * 0.75f, r * 1.5f, r * 1.5f})};
    // Unshifted, the tip would be 1.05 r above the centre and the base 0.525 r below; lowering by
    // 0.15 r makes that 0.9 r and 0.675 r.
    if (name == "triangle") return {Regular(centre - Vector2{0.0f, r * 0.15f}, r * 1.05f, 3, Mathf::PI * 0.5f)};
    if (name == "diamond") return {Regular(centre, r, 4, Mathf::PI * 0.5f)};
    if (name == "star") return {Platform::StarPolygon(centre, r * 1.05f, r * 0.45f, 5, 0.0f)};
    if (name == "hexagon") return {Regular(centre, r * 0.9f, 6, 0.0f)};
    if (name == "heart") return {Heart(centre, r * 0.95f)};
    if (name == "cross") {
        // Half an arm's thickness and its reach: radius 10 gives bars 6 thick and 18 long, traced
        // as one concave outline.
        const float a = r * 0.3f, b = r * 0.9f;
        return {{{centre.x - a, centre.y - b},
                 {centre.x + a, centre.y - b},
                 {centre.x + a, centre.y - a},
                 {centre.x + b, centre.y - a},
                 {centre.x + b, centre.y + a},
                 {centre.x + a, centre.y + a},
                 {centre.x + a, centre.y + b},
                 {centre.x - a, centre.y + b},
                 {centre.x - a, centre.y + a},
                 {centre.x - b, centre.y + a},
                 {centre.x - b, centre.y - a},
                 {centre.x - a, centre.y - a}}};
    }
    // An unknown symbol gives no contours, just like a name without the prefix.
    return {};
}

}  // namespace OrcaWorks::Drawing
