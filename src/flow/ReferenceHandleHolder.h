// Keeps the handle of every finished load through a reference of one type (T), by the reference's asset key.
#pragma once

#include <map>
#include <string>
#include <type_traits>
#include <utility>

#include "flow/CatalogAssetManager.h"
#include "flow/IReleasableHandleHolder.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/assets/AssetReference.h"

namespace OrcaWorks::Systems {

template <typename T>
class ReferenceHandleHolder : public IReleasableHandleHolder<T> {
    static_assert(std::is_base_of_v<Platform::AssetReference, T>, "a reference holder keeps loads of references");

public:
    // The one holder for T in this run, made on first use.
    static ReferenceHandleHolder& Instance() {
        return CatalogAssetManager::Current().Holder<ReferenceHandleHolder>(CatalogAssetManager::HolderKind::Reference);
    }
    static bool HasInstance() { return CatalogAssetManager::Current().HasHolder<ReferenceHandleHolder>(); }

    // Keeps `handle` for `reference`. A load of the same asset kept before is let go: one handle per reference.
    void Keep(T reference, Platform::AssetHandle handle) {
        const std::string key = reference.RuntimeKey();
        ReleaseTargetAsset(reference);
        _allAsyncOperationDictionary.emplace(key, Held{std::move(reference), std::move(handle)});
    }
    // The handle kept for the reference's asset, or none.
    Platform::AssetHandle HandleOf(const T& reference) const {
        const auto held = _allAsyncOperationDictionary.find(reference.RuntimeKey());
        return held != _allAsyncOperationDictionary.end() ? held->second.handle : nullptr;
    }

    void ReleaseTargetAsset(const T& reference) override {
        const auto held = _allAsyncOperationDictionary.find(reference.RuntimeKey());
        if (held == _allAsyncOperationDictionary.end()) return;
        Release(held->second);
        _allAsyncOperationDictionary.erase(held);
    }
    void ReleaseAll() override {
        for (auto& [key, held] : _allAsyncOperationDictionary)
            if (held.handle != nullptr && held.handle->IsValid()) Release(held);
        _allAsyncOperationDictionary.clear();
    }

private:
    struct Held {
        T reference;  // the copy that made the load, so it can let its own asset go
        Platform::AssetHandle handle;
    };

    static void Release(Held& held) {
        held.reference.ReleaseAsset();
        Platform::AssetCatalog::Current().Release(held.handle);
    }

    std::map<std::string, Held> _allAsyncOperationDictionary;
};

}  // namespace OrcaWorks::Systems
