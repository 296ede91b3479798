/*
 * Lays a snake's joints behind its head marker along a guide curve. Enabling measures each joint's
 * distance from the head, SetFollowSpline builds the guide from the old body and the new walk, and
 * Run asks for late updates that find the head on the guide and place the joints. Idle lays them
 * once more and stops. SetFollowSpline belongs before Run, or the body would follow the previous
 * guide.
 */
#include "board/SnakeAnimator.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"

namespace OrcaWorks::TrailKnot::Characters {

using Platform::Vector3;

SnakeAnimator::SnakeAnimator(Platform::Ref<SnakeSpline> spline, Platform::Ref<Platform::GameObject> firstPoint,
                             Platform::Ref<SnakeSpline> followSpline)
    : spline(std::move(spline)), firstPoint(std::move(firstPoint)), followSpline(std::move(followSpline)) {}

void SnakeAnimator::SetSpeed(float /*speed*/) {}

void SnakeAnimator::Idle() {
    // The head's last step happens in the tween phase, after the late update that laid the body for the previous
    // frame; without one more layout the body would come to rest a step short of the head.
    if (follow) LayBody();
    SetFollowing(false);
}

void SnakeAnimator::Run() { SetFollowing(true); }

void SnakeAnimator::SetFollowing(bool value) {
    follow = value;
    SetFrameHookWanted(Platform::FramePhase::LateUpdate, value);
}

void SnakeAnimator::OnCreated() { SetFrameHookWanted(Platform::FramePhase::LateUpdate, follow); }

void SnakeAnimator::Back() {}

void SnakeAnimator::OnEnabled() {
    distanceList.clear();
    SnakeSpline* body = spline.Get();
    if (body == nullptr) return;
    const std::vector<Vector3> joints = body->GetPoints();
    distanceList.reserve(joints.size());
    // Project turns the joint into a percent of the curve and CalculateLength turns that into arc
    // length.
    for (const Vector3& joint : joints) distanceList.push_back(body->CalculateLength(0.0f, body->Project(joint)));
    if (Platform::GameObject* head = firstPoint.Get(); head != nullptr && !joints.empty())
        head->GetTransform().SetPosition(joints.front());
}

void SnakeAnimator::SetFollowSpline(const std::vector<Vector3>& path) {
    Platform::GameObject* head = firstPoint.Get();
    if (head != nullptr && !path.empty()) head->GetTransform().SetPosition(path.front());
    if (!spline || !followSpline) return;
    // The body lists its points from the head, the guide from the tail: body H, A, B and walk P, Q
    // give B, A, P, Q.
    std::vector<Vector3> guide = spline->GetPoints();
    std::reverse(guide.begin(), guide.end());
    if (!guide.empty()) guide.pop_back();  // the old head joint: the walk starts in its place
    guide.insert(guide.end(), path.begin(), path.end());
    followSpline->SetPoints(guide);
    // The new guide begins at the tail, so the search for the head restarts there; a percent kept
    // from the last walk could already lie beyond it.
    headPercent = 0.0f;
}

void SnakeAnimator::OnLateUpdate() {
    if (follow) LayBody();
}

void SnakeAnimator::LayBody() {
    SnakeSpline* body = spline.Get();
    const SnakeSpline* guide = followSpline.Get();
    const Platform::GameObject* head = firstPoint.Get();
    if (body == nullptr || guide == nullptr || head == nullptr || guide->PointCount() == 0) return;
    // Searching on from the last percent keeps the head from matching an earlier stretch where the
    // guide passes close to itself.
    headPercent = guide->ProjectAhead(head->GetTransform().Position(), headPercent);
    // The body's points may have been replaced since the distances were measured, so only joints
    // that have both are laid.
    const std::size_t joints = std::min(distanceList.size(), body->PointCount());
    // With distances 0, 1 and 2 and the head 5 along the guide, the joints land at 5, 4 and 3.
    for (std::size_t i = 0; i < joints; ++i)
        body->SetPoint(i, guide->Evaluate(guide->Travel(headPercent, -distanceList[i])));
}

}  // namespace OrcaWorks::TrailKnot::Characters
