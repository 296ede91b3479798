// Placement of a game object relative to its parent: position, rotation, scale; world values derive from parents.
// The world placement is cached and worked out again only after this transform or one above it has changed.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace OrcaWorks::Platform {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : gameObject(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return *gameObject; }

    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 value) {
        if (SameBits(localPosition, value)) return;
        localPosition = value;
        Moved();
    }
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quaternion value) {
        if (SameBits(localRotation, value)) return;
        localRotation = value;
        Moved();
    }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 value) {
        if (SameBits(localScale, value)) return;
        localScale = value;
        Moved();
    }
    Vector3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 Position() const { return World().position; }
    void SetPosition(Vector3 world);
    Quaternion Rotation() const { return World().rotation; }
    void SetRotation(Quaternion world);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The overall scale in the world (product of the scales up the chain; skew from rotated parents is ignored).
    Vector3 LossyScale() const { return World().scale; }
    // Local space to world space: the translation, rotation and lossy scale above as one matrix.
    const Matrix4x4& LocalToWorldMatrix() const;

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return World().inverseRotation * world; }
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::Up());
    void Translate(Vector3 worldDelta) { SetPosition(Position() + worldDelta); }

    // Whether the object is placed by a rectangle of the screens (RectTransform): then its moves change only what
    // the screens show.
    bool IsOnScreens() const { return onScreens; }
    void SetOnScreens() { onScreens = true; }

    Transform* Parent() const;
    // True when this is `parent` or lies anywhere below it.
    bool IsChildOf(const Transform& parent) const;
    // Re-parents the object (null: a root of its current scene). With `worldPositionStays` the world placement
    // is kept; otherwise the local values are kept.
    void SetParent(Transform* newParent, bool worldPositionStays = true);

    std::size_t ChildCount() const;
    Transform& GetChild(std::size_t index) const;
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

private:
    friend class GameObject;

    struct WorldPlacement {
        Vector3 position;
        Quaternion rotation;
        Quaternion inverseRotation;
        Vector3 scale;
    };

    std::vector<std::shared_ptr<GameObject>>& SiblingList() const;
    const WorldPlacement& World() const {
        if (!worldValid) ComputeWorld();
        return world;
    }
    void ComputeWorld() const;
    // A local value changed: the world placement here and below is stale, and what is drawn has moved.
    void Moved();
    // Counts a change to what is drawn: of the screens alone for an object they place.
    void NoteDrawnChange() const;
    // Forgets the cached world placement here and below; a subtree whose root is stale is stale throughout.
    void InvalidateWorld() {
        if (worldValid) InvalidateSubtree();
    }
    void InvalidateSubtree();
    // Setting a value with the very same bits keeps the cache (a layout that re-applies itself every frame).
    template <typename T>
    static bool SameBits(const T& a, const T& b) {
        return std::memcmp(&a, &b, sizeof(T)) == 0;  // NOLINT(bugprone-suspicious-memory-comparison): bits are meant
    }

    GameObject* gameObject;
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::One();
    mutable WorldPlacement world;
    mutable Matrix4x4 localToWorld;
    mutable bool worldValid = false;
    mutable bool matrixValid = false;
    bool onScreens = false;
};

}  // namespace OrcaWorks::Platform
