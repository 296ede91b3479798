/*
 * Turns direction and confirm keys into a focus that moves between board targets, and into touch
 * presses at the focused place. The set of targets is gathered afresh whenever it is needed, so a
 * stored focus counts only while IsReachable still accepts it; otherwise Refocus picks a
 * replacement near lastPoint, where the ring was last shown. Move and Tap both repair the focus
 * before they use it, and ShowRing passes the outcome to the ring window. While the ring is
 * wanted, the late update repeats the repair and the drawing, and the update sends the release of
 * a tap begun earlier.
 */
#include "ui/BoardFocus.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <utility>

#include "board/GridElement.h"
#include "board/GridManager.h"
#include "flow/GameReadyState.h"
#include "flow/GameStateSystem.h"
#include "flow/LevelLoadedEvent.h"
#include "framework/Orca.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/input/TouchInput.h"
#include "rewards/Star.h"
#include "rewards/StarPoolController.h"
#include "services/GamePlayPoolSystem.h"
#include "ui/BoardFocusWindow.h"
#include "ui/WindowSystem.h"

namespace OrcaWorks::TrailKnot::UIs {

using namespace Platform;

namespace {
// With a unit vector as `a`, this is the signed distance of `b` from the line along `a`, which
// StepFrom uses as the sideways part of a step.
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
float Length(Vector2 v) { return std::sqrt(Dot(v, v)); }
}  // namespace

void BoardFocus::OnEnabled() { subscriptions.Add(this, &BoardFocus::OnLevelLoaded); }

void BoardFocus::OnDisabled() { subscriptions.Clear(); }

void BoardFocus::OnLevelLoaded(const Systems::LevelLoadedEvent& /*e*/) {
    board = Engine::Current().Scenes().FindComponent<Grids::GridManager>();
    focused.reset();
    lastPoint.reset();
    // With `shown` cleared, the ShowRing below finds no point and hides a ring left from the
    // previous level. pendingRelease is kept, so a press already queued still gets its release.
    shown = false;
    ShowRing();
}

std::vector<BoardFocus::Target> BoardFocus::Targets() const {
    std::vector<Target> targets;
    if (const Grids::GridManager* grid = board.Get())
        for (const auto& [at, cell] : grid->GetGridElements())
            if (Target target{cell, nullptr}; IsReachable(target)) targets.push_back(target);
    if (auto* pools = Systems::Orca::GetSystem<Systems::GamePlayPoolSystem>())
        if (const StarPoolController* stars = pools->GetPoolManager<StarPoolController>())
            for (const Ref<Star>& star : stars->SpawnedObjects())
                if (Target target{nullptr, star}; IsReachable(target)) targets.push_back(target);
    return targets;
}

// A target carries either a cell or a star. The cell is looked at first, and a target whose
// references are both empty is not reachable.
bool BoardFocus::IsReachable(const Target& target) const {
    if (const Grids::GridElement* cell = target.cell.Get()) return cell->HasCharacter();
    const Star* star = target.star.Get();
    return star != nullptr && !star->Collected() && star->IsSpriteVisible();
}

std::optional<Vector2> BoardFocus::ScreenPointOf(const Target& target) const {
    const Camera* camera = Camera::Main();
    if (camera == nullptr) return std::nullopt;
    Vector3 world;
    if (const Grids::GridElement* cell = target.cell.Get())
        world = cell->TapPoint();
    else if (const Star* star = target.star.Get())
        world = star->SpritePosition();
    else
        return std::nullopt;
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return Vector2(screen.x, screen.y);
}

std::optional<BoardFocus::Target> BoardFocus::Focused() const {
    if (focused && IsReachable(*focused)) return focused;
    return std::nullopt;
}

std::optional<Vector2> BoardFocus::FocusedPoint() const {
    const std::optional<Target> target = Focused();
    return target ? ScreenPointOf(*target) : std::nullopt;
}

bool BoardFocus::Refocus() {
    // A focus that is still reachable stays, even if another target is nearer to lastPoint.
    if (focused && IsReachable(*focused)) return true;
    focused.reset();
    // With no earlier place, the first target from the top left, where the way off the board starts.
    const float screenTop = static_cast<float>(Screen::Height());
    const Vector2 from = lastPoint.value_or(Vector2(0.0f, screenTop));
    float best = std::numeric_limits<float>::max();
    for (const Target& target : Targets()) {
        const std::optional<Vector2> at = ScreenPointOf(target);
        if (!at) continue;
        // The strict comparison lets the earlier target win a tie, so cells go before stars. From
        // (300, 500), a target at (340, 530) is 50 away and beats one at (300, 560), which is 60
        // away.
        if (const float distance = Length(*at - from); distance < best) {
            best = distance;
            focused = target;
        }
    }
    return focused.has_value();
}

bool BoardFocus::IsInPlay() {
    if (!Systems::Orca::IsRegistered<Systems::GameStateSystem>()) return false;
    auto* states = Systems::Orca::GetSystem<Systems::GameStateSystem>();
    return states->IsGamePlaying() || Systems::GameStateType::Of(states->CurrentGameState()) ==
                                          Systems::GameStateType::Of<Systems::GameReadyState>();
}

bool BoardFocus::Move(int dx, int dy) {
    if ((dx == 0 && dy == 0) || !IsInPlay()) return false;
    // Set even if no target is found below; the late update then keeps looking and shows the ring
    // once there is one.
    const bool wasShown = std::exchange(shown, true);
    // Read before Refocus, which may fill in a new focus and hide the fact that the old one was
    // lost.
    const bool hadFocus = Focused().has_value();
    if (!Refocus()) return false;
    // If the ring was hidden or the focus had to be replaced, this key only shows where the focus
    // is now, so the player never steps from a place they have not seen.
    if (!wasShown || !hadFocus) {
        ShowRing();
        return true;
    }
    const std::optional<Target> next = StepFrom(*focused, dx, dy);
    if (!next) return false;
    focused = next;
    ShowRing();
    return true;
}

std::optional<BoardFocus::Target> BoardFocus::StepFrom(const Target& from, int dx, int dy) const {
    const std::optional<Vector2> start = ScreenPointOf(from);
    if (!start || (dx == 0 && dy == 0)) return std::nullopt;
    // Only a purely horizontal key follows the rows; a diagonal one is scored by direction like up
    // and down.
    if (dy == 0) return StepAlongRows(from, dx);
    const Vector2 key(static_cast<float>(dx), static_cast<float>(dy));
    // Scaled to length one, so that `along` and the sideways part are both in pixels, for
    // diagonals too.
    const Vector2 way = key / Length(key);
    std::optional<Target> next;
    float best = std::numeric_limits<float>::max();
    for (const Target& target : Targets()) {
        const std::optional<Vector2> at = ScreenPointOf(target);
        if (!at || target == from) continue;
        const Vector2 offset = *at - *start;
        const float along = Dot(offset, way);
        if (along <= 0.5f) continue;  // not that way (half a pixel keeps rounding out)
        // For the up key, a target 100 up and 30 aside scores 100 + 2 * 30 = 160 and loses to one
        // 150 straight up, which scores 150.
        const float score = along + SIDEWAYS_WEIGHT * std::abs(Cross(way, offset));
        if (score < best) {
            best = score;
            next = target;
        }
    }
    return next;
}

std::optional<BoardFocus::Target> BoardFocus::StepAlongRows(const Target& from, int dx) const {
    // Reading order: rows from the top (a row is one screen height to the pixel), each from the left.
    std::vector<std::pair<Vector2, Target>> placed;
    for (const Target& target : Targets())
        if (const std::optional<Vector2> at = ScreenPointOf(target)) placed.emplace_back(*at, target);
    // Rounding to whole pixels puts heights 400.3 and 399.8 in the same row, 400, and keeps the
    // sort order consistent, which a tolerance between pairs would not.
    const auto row = [](const Vector2& at) { return std::lround(at.y); };
    std::sort(placed.begin(), placed.end(), [&row](const auto& a, const auto& b) {
        return row(a.first) != row(b.first) ? row(a.first) > row(b.first) : a.first.x < b.first.x;
    });
    const auto here = std::find_if(placed.begin(), placed.end(), [&from](const auto& p) { return p.second == from; });
    // The starting target may have gone since it was focused; there is then no place to step from.
    if (here == placed.end()) return std::nullopt;
    // The order does not wrap: past the last target, or before the first, there is no step.
    if (dx > 0) return std::next(here) != placed.end() ? std::optional(std::next(here)->second) : std::nullopt;
    return here != placed.begin() ? std::optional(std::prev(here)->second) : std::nullopt;
}

bool BoardFocus::Tap() {
    if (!IsInPlay()) return false;
    const bool wasShown = std::exchange(shown, true);
    const bool hadFocus = Focused().has_value();
    if (!Refocus()) return false;
    ShowRing();
    // As in Move, a key that had to reveal or replace the focus does not tap, so nothing is tapped
    // before the ring has marked it.
    if (!wasShown || !hadFocus) return true;
    const std::optional<Vector2> at = FocusedPoint();
    // A second press waits until the first has been released, which keeps presses and releases
    // under POINTER_ID in pairs.
    if (!at || pendingRelease) return false;
    TouchInput::Current().QueuePointerDown(POINTER_ID, *at);
    pendingRelease = *at;
    return true;
}

void BoardFocus::OnUpdate() {
    // The release goes to the stored point of the press, even if the focus has moved since, and
    // also when play has stopped in between. The exchange empties the field, so it is sent once.
    if (pendingRelease) TouchInput::Current().QueuePointerUp(POINTER_ID, *std::exchange(pendingRelease, std::nullopt));
}

void BoardFocus::OnLateUpdate() {
    if (!shown) return;
    Refocus();
    ShowRing();
}

void BoardFocus::ShowRing() {
    const std::optional<Vector2> at = shown && IsInPlay() ? FocusedPoint() : std::nullopt;
    // Kept here: a window made this frame registers only as it first runs, and a second look-up would make another.
    if (!ring && at)
        if (auto* windows = Systems::Orca::GetSystem<UI::WindowSystem>()) ring = windows->ForceGet<BoardFocusWindow>();
    BoardFocusWindow* window = ring.Get();
    if (window == nullptr) return;
    if (at) {
        // Stored only when there is a point, so after the focused target leaves, Refocus still
        // measures from its last shown place.
        lastPoint = at;
        if (!window->IsVisible() && !window->IsAppearing()) window->Appear(std::nullopt, std::nullopt);
    }
    float diameter = 0.0f;
    const Camera* camera = Camera::Main();
    if (const Grids::GridManager* grid = board.Get(); grid != nullptr && camera != nullptr && at) {
        const Vector3 origin = grid->GetTransform().Position();
        // The ring's size comes from projecting two points one cell width apart, so it follows the
        // camera's zoom: 80 pixels between them give a diameter of 80 * 1.15 = 92.
        const Vector3 across = origin + Vector3(grid->GetGridScaleSize().x, 0.0f, 0.0f);
        const Vector3 a = camera->WorldToScreenPoint(origin);
        const Vector3 b = camera->WorldToScreenPoint(across);
        diameter = RING_SCALE * Length(Vector2(b.x - a.x, b.y - a.y));
    }
    // Called without a point too, as that is what hides the ring.
    window->MarkAt(at, diameter);
}

}  // namespace OrcaWorks::TrailKnot::UIs
