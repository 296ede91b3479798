// Rectangle placement of a user-interface object inside its parent's rectangle: anchors, pivot, anchored position
// and depth, size delta.
#pragma once

#include <array>
#include <cstdint>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Component.h"

namespace OrcaWorks::Platform {

// Layout rules, all in the parent rectangle transform's local units:
// - The anchors are fractions of the parent's rectangle; anchorMin and anchorMax mark two points in it.
// - The size is the distance between those points plus sizeDelta (equal anchors: the size is sizeDelta).
// - The pivot is a fraction of this rectangle; it sits at the anchors' point at pivot fraction plus
//   anchoredPosition, and it is the origin of this object's local space.
// - With no parent rectangle transform the anchors play no part: the size is sizeDelta and the pivot sits at
//   anchoredPosition.
// The object's Transform holds the resulting local position (z is the anchored depth), so world placement,
// rotation, scale, parenting and sibling order (later siblings draw on top) are the Transform's. Moving the
// Transform directly (world position, a tween, re-parenting) is read back as a new anchored position; resizing a
// parent keeps the anchored positions of its children and moves their Transforms.
class RectTransform : public Component {
public:
    // The object's rectangle transform, added when it has none.
    static RectTransform& GetOrAdd(GameObject& object);

    Vector2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value);
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value);

    Vector2 AnchoredPosition();
    void SetAnchoredPosition(Vector2 value);  // keeps the anchored depth
    Vector3 AnchoredPosition3D();
    void SetAnchoredPosition3D(Vector3 value);

    // The rectangle in this object's local space (origin at the pivot).
    Rect GetRect() const;
    // The rectangle in the parent's local space; this object's own rotation and scale are not applied.
    Rect GetRectInParent();
    // The rectangle's corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(std::array<Vector3, 4>& corners);

    // The rectangle transform of the parent object, or null.
    RectTransform* ParentRect() const;

protected:
    bool IsDrawnOnScreens() const override { return true; }
    // From now on the object's moves change only what the screens show.
    void OnCreated() override;

private:
    // Where the pivot sits, in the parent's local space, when anchoredPosition is zero.
    Vector2 AnchorReference() const;
    // Adopts a move of the Transform made behind this component's back, then writes the local position.
    void Sync();
    void PullTransformMove();
    void PushLocalPosition();
    // After a change of this rectangle: this object and every rectangle below it re-place themselves.
    void SyncSubtree();
    // Before reading world values: every rectangle up the chain is placed for the current layout.
    void SyncChain();

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector3 anchoredPosition;  // z: anchored depth

    // What this component last wrote to the Transform, to tell its own writes from moves made by others.
    bool synced = false;
    Vector3 syncedLocalPosition;
    Vector2 syncedReference;
    std::uint64_t syncedParentId = 0;
};

}  // namespace OrcaWorks::Platform
