// A reference to a template object of the catalogue that carries a T component; its load completes with that
// component, on an inactive copy of the template that lives until the reference lets it go.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <type_traits>

#include "flow/TemplatePrototype.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/assets/AssetReference.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"

namespace OrcaWorks::Systems {

template <typename T>
class ComponentReference : public Platform::AssetReference {
    static_assert(std::is_base_of_v<Platform::Component, T>, "a component reference names a component class");

public:
    using AssetReference::AssetReference;

    // Loads the template object, then, chained, completes with its T component (a std::shared_ptr<T>), or with
    // none when the template does not carry one.
    Platform::AssetHandle LoadAssetAsync() override {
        ReleaseInstance(_asyncOperationHandle);
        Platform::AssetHandle object = AssetReference::LoadAssetAsync();
        _asyncOperationHandle = Platform::AssetCatalog::Current().Chain(object, [](const std::any& loaded) -> std::any {
            Platform::GameObject* prototype = TemplatePrototype::Build(loaded);
            if (prototype == nullptr) return {};
            T* component = prototype->GetComponent<T>();
            if (component == nullptr) {
                prototype->DestroyImmediate();
                return {};
            }
            return std::shared_ptr<T>(component->shared_from_this(), component);
        });
        return _asyncOperationHandle;
    }

    // True only for a template object that carries a T component.
    bool ValidateAsset(const std::any& asset) const override {
        Platform::GameObject* prototype = TemplatePrototype::Build(asset);
        if (prototype == nullptr) return false;
        const bool carries = prototype->GetComponent<T>() != nullptr;
        prototype->DestroyImmediate();
        return carries;
    }
    // A path names no object, so it cannot say whether the object carries a T.
    bool ValidateAsset(const std::string& /*path*/) const override { return false; }

    void ReleaseAsset() override {
        ReleaseInstance(_asyncOperationHandle);
        _asyncOperationHandle.reset();
        AssetReference::ReleaseAsset();
    }

    // Destroys the object whose component `handle` completed with, if any, then releases the handle.
    static void ReleaseInstance(const Platform::AssetHandle& handle) {
        if (handle == nullptr) return;
        if (const auto* component = std::any_cast<std::shared_ptr<T>>(&handle->Result()))
            if (*component != nullptr && !(*component)->IsDestroyed()) (*component)->GetGameObject().DestroyImmediate();
        Platform::AssetCatalog::Current().Release(handle);
    }

private:
    Platform::AssetHandle _asyncOperationHandle;
};

}  // namespace OrcaWorks::Systems
