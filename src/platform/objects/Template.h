// Templates: named builders of object trees, and Instantiate, which makes a live copy of one.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace OrcaWorks::Platform {

class GameObject;
class Transform;

// A template fills a fresh, inactive root object with its components and children (and may set the root's
// local placement); it must leave the root's active flag alone. Copies of a Template are the same template.
class Template {
public:
    using Builder = std::function<void(GameObject& root)>;

    Template() = default;  // the empty template, which cannot be instantiated
    Template(std::string name, Builder builder);

    bool IsValid() const { return definition != nullptr; }
    explicit operator bool() const { return IsValid(); }
    // Copies of one template compare equal; two templates built from equal parts do not.
    bool operator==(const Template& other) const { return definition == other.definition; }
    // Empty for the empty template.
    const std::string& GetName() const;

    // Runs the builder on `root`; Instantiate calls it on a fresh inactive root named after the template.
    void Build(GameObject& root) const;

private:
    struct Definition {
        std::string name;
        Builder builder;
    };
    std::shared_ptr<const Definition> definition;
};

// Makes a copy of `source` and returns its root, or null (with an error logged) for the empty template.
// The tree is built inactive, so no hook sees it half-made, then placed, then activated: OnCreated and
// OnEnabled then run over the complete tree in tree order (each object's components in order, then its
// children), unless the parent is inactive, in which case they wait for it. A builder that throws leaves
// nothing behind.
//
// Under `parent` (a root of the active scene when null) with the template's own placement taken as local
// values, or, with `worldPositionStays`, as world values.
GameObject* Instantiate(const Template& source, Transform* parent = nullptr, bool worldPositionStays = false);
// Under `parent` (a root of the active scene when null) at a world position and rotation; the scale stays the
// template's local scale.
GameObject* Instantiate(const Template& source, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

}  // namespace OrcaWorks::Platform
