#include "platform/objects/Template.h"

#include <utility>

#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"

namespace OrcaWorks::Platform {

Template::Template(std::string name, Builder builder)
    : definition(std::make_shared<const Definition>(Definition{std::move(name), std::move(builder)})) {}

const std::string& Template::GetName() const {
    static const std::string none;
    return definition != nullptr ? definition->name : none;
}

void Template::Build(GameObject& root) const {
    if (definition != nullptr && definition->builder) definition->builder(root);
}

namespace {

// Builds the tree under `parent` (a root of the active scene when null) and leaves it inactive.
GameObject* BuildInactive(const Template& source, Transform* parent) {
    if (!source.IsValid()) {
        Log::Error("Instantiate called with an empty template");
        return nullptr;
    }
    GameObject* root = parent != nullptr ? GameObject::CreateChild(source.GetName(), parent->GetGameObject())
                                         : GameObject::Create(source.GetName());
    root->SetActive(false);  // nothing attached yet, so no hook runs
    try {
        source.Build(*root);
    } catch (...) {
        root->DestroyImmediate();
        throw;
    }
    return root;
}

GameObject* Activate(GameObject* root) {
    // A hook may destroy the copy it is part of at once; then there is nothing to return.
    const std::shared_ptr<Object> keepAlive = root->shared_from_this();
    root->SetActive(true);
    return root->IsDestroyed() ? nullptr : root;
}

}  // namespace

GameObject* Instantiate(const Template& source, Transform* parent, bool worldPositionStays) {
    GameObject* root = BuildInactive(source, worldPositionStays ? nullptr : parent);
    if (root == nullptr) return nullptr;
    if (worldPositionStays && parent != nullptr) root->GetTransform().SetParent(parent, true);
    return Activate(root);
}

GameObject* Instantiate(const Template& source, Vector3 position, Quaternion rotation, Transform* parent) {
    GameObject* root = BuildInactive(source, parent);
    if (root == nullptr) return nullptr;
    root->GetTransform().SetPosition(position);
    root->GetTransform().SetRotation(rotation);
    return Activate(root);
}

}  // namespace OrcaWorks::Platform
