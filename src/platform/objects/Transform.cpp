#include "platform/objects/Transform.h"

#include <algorithm>
#include <stdexcept>

#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"

namespace OrcaWorks::Platform {

namespace {
Vector3 SafeDivide(Vector3 v, Vector3 s) {
    auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}
}  // namespace

Transform* Transform::Parent() const {
    GameObject* p = gameObject->GetParent();
    return p != nullptr ? &p->GetTransform() : nullptr;
}

Vector3 Transform::Position() const {
    const Transform* p = Parent();
    return p != nullptr ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = Parent();
    localPosition = p != nullptr ? p->InverseTransformPoint(world) : world;
}

Quaternion Transform::Rotation() const {
    const Transform* p = Parent();
    return p != nullptr ? p->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion world) {
    const Transform* p = Parent();
    localRotation = p != nullptr ? Quaternion::Inverse(p->Rotation()) * world : world;
}

Vector3 Transform::LossyScale() const {
    const Transform* p = Parent();
    return p != nullptr ? Vector3::Scale(p->LossyScale(), localScale) : localScale;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return Position() + Rotation() * Vector3::Scale(LossyScale(), local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    return SafeDivide(Quaternion::Inverse(Rotation()) * (world - Position()), LossyScale());
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    const Vector3 direction = worldTarget - Position();
    if (direction.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();
    GameObject* target = newParent != nullptr ? &newParent->GetGameObject() : nullptr;
    for (GameObject* o = target; o != nullptr; o = o->GetParent())
        if (o == gameObject) throw std::logic_error("SetParent would make an object its own ancestor");
    gameObject->Reparent(target, target != nullptr ? nullptr : gameObject->GetScene());
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Transform* p = Parent();
        localScale = p != nullptr ? SafeDivide(worldScale, p->LossyScale()) : worldScale;
    }
}

std::size_t Transform::ChildCount() const { return gameObject->GetChildren().size(); }

Transform& Transform::GetChild(std::size_t index) const {
    return gameObject->GetChildren().at(index)->GetTransform();
}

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
    auto self = list[current];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(current));
    index = std::min(index, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), self);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(SiblingList().size()); }

}  // namespace OrcaWorks::Platform
