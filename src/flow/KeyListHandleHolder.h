// Keeps the handle of every finished load of one key-collection type (T: a list of keys or of locations), by the
// keys it names.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "flow/CatalogAssetManager.h"
#include "flow/IReleasableHandleHolder.h"
#include "platform/assets/AssetCatalog.h"

namespace OrcaWorks::Systems {

template <typename T>
class KeyListHandleHolder : public IReleasableHandleHolder<T> {
public:
    // The one holder for T in this run, made on first use.
    static KeyListHandleHolder& Instance() {
        return CatalogAssetManager::Current().Holder<KeyListHandleHolder>(CatalogAssetManager::HolderKind::KeyList);
    }
    static bool HasInstance() { return CatalogAssetManager::Current().HasHolder<KeyListHandleHolder>(); }

    // Keeps `handle` for `keys`. A load of the same keys kept before is released: one handle per collection.
    void Keep(const T& keys, Platform::AssetHandle handle) {
        ReleaseTargetAsset(keys);
        _allAsyncOperationDictionary.emplace(KeysOf(keys), std::move(handle));
    }
    Platform::AssetHandle HandleOf(const T& keys) const {
        const auto held = _allAsyncOperationDictionary.find(KeysOf(keys));
        return held != _allAsyncOperationDictionary.end() ? held->second : nullptr;
    }

    void ReleaseTargetAsset(const T& keys) override {
        const auto held = _allAsyncOperationDictionary.find(KeysOf(keys));
        if (held == _allAsyncOperationDictionary.end()) return;
        Platform::AssetCatalog::Current().Release(held->second);
        _allAsyncOperationDictionary.erase(held);
    }
    void ReleaseAll() override {
        for (const auto& [keys, handle] : _allAsyncOperationDictionary)
            if (handle != nullptr && handle->IsValid()) Platform::AssetCatalog::Current().Release(handle);
        _allAsyncOperationDictionary.clear();
    }

private:
    static std::vector<std::string> KeysOf(const std::vector<std::string>& keys) { return keys; }
    static std::vector<std::string> KeysOf(const std::vector<Platform::AssetLocation>& locations) {
        std::vector<std::string> keys;
        keys.reserve(locations.size());
        for (const auto& location : locations) keys.push_back(location.key);
        return keys;
    }

    std::map<std::vector<std::string>, Platform::AssetHandle> _allAsyncOperationDictionary;
};

}  // namespace OrcaWorks::Systems
