/*
 * Keeps two descriptions of a rectangle's place in step: the anchored position held here and the
 * local position held by the Transform. PullTransformMove turns outside moves of the Transform
 * into a new anchored position, and PushLocalPosition writes the local position that the anchored
 * one gives under the current layout. Pulling comes first wherever both run, or the push would
 * overwrite a move not yet read. Sizes are computed on demand from the parents' rectangles and are
 * never stored.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/DrawnChanges.h"
#include "platform/objects/GameObject.h"

namespace OrcaWorks::Platform {

namespace {
// 0 stands for no parent.
std::uint64_t ParentId(const GameObject& object) {
    const GameObject* parent = object.GetParent();
    return parent != nullptr ? parent->GetInstanceId() : 0;
}
}  // namespace

RectTransform& RectTransform::GetOrAdd(GameObject& object) {
    if (auto* own = object.GetComponent<RectTransform>()) return *own;
    return *object.AddComponent<RectTransform>();
}

void RectTransform::OnCreated() { GetTransform().SetOnScreens(); }

void RectTransform::SetAnchorMin(Vector2 value) { SetAnchors(value, anchorMax); }

void RectTransform::SetAnchorMax(Vector2 value) { SetAnchors(anchorMin, value); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == anchorMin && max == anchorMax) return;
    // Must precede the assignments: on a first sync or after a re-parent, the pull measures
    // against the current anchors, which have to be the old ones.
    PullTransformMove();
    anchorMin = min;
    anchorMax = max;
    DrawnChanges::NoteOnScreens();
    SyncSubtree();
}

void RectTransform::SetPivot(Vector2 value) {
    if (value == pivot) return;
    PullTransformMove();
    pivot = value;
    DrawnChanges::NoteOnScreens();
    // The anchored position is kept, so a new pivot shifts the rectangle around it, and the
    // children's reference points shift as well.
    SyncSubtree();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    if (value == sizeDelta) return;
    PullTransformMove();
    sizeDelta = value;
    DrawnChanges::NoteOnScreens();
    SyncSubtree();
}

Vector2 RectTransform::AnchoredPosition() {
    Sync();
    return {anchoredPosition.x, anchoredPosition.y};
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    // Reads in a depth set directly on the Transform, which would otherwise be lost when z is
    // passed on below.
    PullTransformMove();
    SetAnchoredPosition3D({value.x, value.y, anchoredPosition.z});
}

Vector3 RectTransform::AnchoredPosition3D() {
    Sync();
    return anchoredPosition;
}

void RectTransform::SetAnchoredPosition3D(Vector3 value) {
    // No pull is needed, as all three coordinates are replaced.
    anchoredPosition = value;
    PushLocalPosition();
}

Rect RectTransform::GetRect() const {
    Vector2 size = sizeDelta;
    if (const RectTransform* parent = ParentRect()) {
        const Vector2 parentSize = parent->GetRect().Size();
        // In a parent 1000 wide, anchors at 0.25 and 0.75 with a size delta of -20 give 500 - 20 =
        // 480.
        size += Vector2::Scale(parentSize, anchorMax - anchorMin);
    }
    return {-Vector2::Scale(pivot, size), size};
}

Rect RectTransform::GetRectInParent() {
    Sync();
    const Rect local = GetRect();
    return {Vector2{syncedLocalPosition.x, syncedLocalPosition.y} + local.Position(), local.Size()};
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) {
    // World corners depend on every Transform above, so syncing this object alone could leave them
    // stale.
    SyncChain();
    const Rect r = GetRect();
    const Transform& t = GetTransform();
    corners[0] = t.TransformPoint({r.x, r.y, 0.0f});
    corners[1] = t.TransformPoint({r.x, r.YMax(), 0.0f});
    corners[2] = t.TransformPoint({r.XMax(), r.YMax(), 0.0f});
    corners[3] = t.TransformPoint({r.XMax(), r.y, 0.0f});
}

RectTransform* RectTransform::ParentRect() const {
    const GameObject* parent = GetGameObject().GetParent();
    return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    if (parent == nullptr) return Vector2::Zero();
    const Rect area = parent->GetRect();
    const Vector2 low = area.Position() + Vector2::Scale(area.Size(), anchorMin);
    const Vector2 high = area.Position() + Vector2::Scale(area.Size(), anchorMax);
    // For a parent spanning -500 to 500 and anchors at 0.25 and 0.75, the points are -250 and 250;
    // pivot 0.5 gives 0, pivot 0 gives -250.
    return low + Vector2::Scale(high - low, pivot);
}

void RectTransform::Sync() {
    PullTransformMove();
    PushLocalPosition();
}

void RectTransform::PullTransformMove() {
    const Vector3 local = GetTransform().LocalPosition();
    const bool sameParent = synced && syncedParentId == ParentId(GetGameObject());
    // Before the first sync this never returns early, so the Transform's initial position is
    // adopted.
    if (sameParent && local == syncedLocalPosition) return;
    // A move under the same parent was made against the layout we last placed it in; after a re-parent the
    // Transform already holds the position under the new parent.
    const Vector2 reference = sameParent ? syncedReference : AnchorReference();
    // With the reference at 100, a Transform moved to 130 gives 30; if a parent resize then takes
    // the reference to 200, the next push writes 230.
    anchoredPosition = {local.x - reference.x, local.y - reference.y, local.z};
    // Adopted: until the next outside move the anchored position is the truth, whatever the layout does.
    synced = true;
    syncedLocalPosition = local;
    syncedReference = reference;
    syncedParentId = ParentId(GetGameObject());
}

void RectTransform::PushLocalPosition() {
    const Vector2 reference = AnchorReference();
    syncedLocalPosition = {reference.x + anchoredPosition.x, reference.y + anchoredPosition.y, anchoredPosition.z};
    syncedReference = reference;
    syncedParentId = ParentId(GetGameObject());
    synced = true;
    // The value written is the one just recorded, which lets the next pull tell this write from an
    // outside move.
    GetTransform().SetLocalPosition(syncedLocalPosition);
}

void RectTransform::SyncSubtree() {
    // This object goes before its children. A child without a rectangle transform ends its branch,
    // since rectangles below it don't take their size or anchors from here.
    Sync();
    for (const auto& child : GetGameObject().GetChildren())
        if (auto* rect = child->GetComponent<RectTransform>()) rect->SyncSubtree();
}

void RectTransform::SyncChain() {
    // Recurses first, so the topmost rectangle of the unbroken chain is placed before those under
    // it.
    if (RectTransform* parent = ParentRect()) parent->SyncChain();
    Sync();
}

}  // namespace OrcaWorks::Platform
