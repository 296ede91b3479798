/*
 * Local position, rotation and scale are the stored truth here, and world values are derived from
 * them on demand. A read goes through World, which calls ComputeWorld when the cache is stale and
 * so climbs the parents until it meets a valid one. A change to a local value travels the other
 * way, marking this transform and its descendants stale. World setters convert their argument into
 * the parent's space and then use the local setters, so they share that path. Sibling order lives
 * in the parent's child list or, for a root, in the scene's root list.
 */
#include "platform/objects/Transform.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/DrawnChanges.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"

namespace OrcaWorks::Platform {

namespace {
// An axis with zero scale yields 0 instead of infinity or NaN: (6, 4, 2) by (2, 0, 1) gives (3, 0,
// 2).
Vector3 SafeDivide(Vector3 v, Vector3 s) {
    auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}
}  // namespace

Transform* Transform::Parent() const {
    GameObject* p = gameObject->GetParent();
    return p != nullptr ? &p->GetTransform() : nullptr;
}

bool Transform::IsChildOf(const Transform& parent) const {
    for (const Transform* t = this; t != nullptr; t = t->Parent())
        if (t == &parent) return true;
    return false;
}

void Transform::ComputeWorld() const {
    // The same products, in the same order, as working each value out up the parent chain on every read.
    if (const Transform* p = Parent()) {
        // Reading the parent through World makes it valid first, so a valid transform never sits
        // below a stale one; InvalidateWorld relies on this to stop early.
        const WorldPlacement& above = p->World();
        world.position = above.position + above.rotation * Vector3::Scale(above.scale, localPosition);
        world.rotation = above.rotation * localRotation;
        world.scale = Vector3::Scale(above.scale, localScale);
    } else {
        world.position = localPosition;
        world.rotation = localRotation;
        world.scale = localScale;
    }
    world.inverseRotation = Quaternion::Inverse(world.rotation);
    worldValid = true;
    // The matrix still holds the previous placement, so the next LocalToWorldMatrix call must
    // rebuild it.
    matrixValid = false;
}

void Transform::Moved() {
    NoteDrawnChange();
    InvalidateWorld();
}

void Transform::NoteDrawnChange() const {
    if (onScreens)
        DrawnChanges::NoteOnScreens();
    else
        DrawnChanges::Note();
}

void Transform::InvalidateSubtree() {
    worldValid = false;
    for (const auto& child : gameObject->GetChildren()) child->GetTransform().InvalidateWorld();
}

const Matrix4x4& Transform::LocalToWorldMatrix() const {
    // This has to precede the matrixValid test, because refreshing a stale placement clears that
    // flag.
    const WorldPlacement& placement = World();
    if (!matrixValid) {
        localToWorld = Matrix4x4::TRS(placement.position, placement.rotation, placement.scale);
        matrixValid = true;
    }
    return localToWorld;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = Parent();
    SetLocalPosition(p != nullptr ? p->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(Quaternion world) {
    const Transform* p = Parent();
    // World rotation is parent times local, so the parent's inverse must multiply from the left.
    SetLocalRotation(p != nullptr ? p->World().inverseRotation * world : world);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const WorldPlacement& placement = World();
    return placement.position + placement.rotation * Vector3::Scale(placement.scale, local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const WorldPlacement& placement = World();
    // Undoes TransformPoint in reverse order. With an unrotated parent at x = 10 and scale 2,
    // world x = 16 gives (16 - 10) / 2 = 3.
    return SafeDivide(placement.inverseRotation * (world - placement.position), placement.scale);
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    const Vector3 direction = worldTarget - Position();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation stays as it
    // is.
    if (direction.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // World values must be captured before Reparent, since they derive from the old parent chain.
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();
    GameObject* target = newParent != nullptr ? &newParent->GetGameObject() : nullptr;
    // Starts at the target itself, so parenting to oneself is rejected too, and throws before
    // anything has changed.
    for (GameObject* o = target; o != nullptr; o = o->GetParent())
        if (o == gameObject) throw std::logic_error("SetParent would make an object its own ancestor");
    gameObject->Reparent(target, target != nullptr ? nullptr : gameObject->GetScene());
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Transform* p = Parent();
        SetLocalScale(p != nullptr ? SafeDivide(worldScale, p->LossyScale()) : worldScale);
    }
}

std::size_t Transform::ChildCount() const { return gameObject->GetChildren().size(); }

// An index out of range throws std::out_of_range.
Transform& Transform::GetChild(std::size_t index) const { return gameObject->GetChildren().at(index)->GetTransform(); }

std::vector<std::shared_ptr<GameObject>>& Transform::SiblingList() const {
    if (GameObject* p = gameObject->parent) return p->children;
    return gameObject->scene->roots;
}

std::size_t Transform::GetSiblingIndex() const {
    const auto& list = SiblingList();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == gameObject) return i;
    return 0;
}

void Transform::SetSiblingIndex(std::size_t index) {
    auto& list = SiblingList();
    const std::size_t current = GetSiblingIndex();
    if (std::min(index, list.size() - 1) == current) return;  // already there: nothing drawn moves
    // This shared pointer keeps the object alive while the list gives up its own reference.
    auto self = list[current];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(current));
    // The index is the final position, counted after removal: moving A to 2 in A, B, C, D gives B,
    // C, A, D.
    index = std::min(index, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), self);
    Engine::Current().Scenes().NoteHierarchyChanged();
    NoteDrawnChange();  // sibling order is drawing order under a canvas
}

void Transform::SetAsLastSibling() { SetSiblingIndex(SiblingList().size()); }

}  // namespace OrcaWorks::Platform
