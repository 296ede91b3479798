// The front for loading assets and scenes from the asset catalogue, by reference or by key. It keeps every
// finished load's handle, so loaded assets can be released one by one or all at once; keeps the scenes it loaded
// by key and refuses to load one twice; and can wait until nothing is loading.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "flow/CatalogAssetManager.h"
#include "flow/KeyListHandleHolder.h"
#include "flow/ReferenceHandleHolder.h"
#include "framework/BaseSystem.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/assets/AssetReference.h"
#include "platform/async/Routine.h"
#include "platform/async/Task.h"

namespace OrcaWorks::Platform {
class Scene;
}

namespace OrcaWorks::Systems {

// Asset loads run as routines on the shared frame scheduler and report progress (0 to 1) every frame while they
// run; scene operations run as tasks. Each finished load's handle is kept by the holder for the type of what it
// was loaded by (a reference type, or a key-collection type), keyed by the reference's asset or by the keys. A
// second load of something still held replaces the held handle, releasing the first, so nothing is lost and no
// load stays in flight.
class AssetLoadingSystem : public BaseSystem<AssetLoadingSystem> {
public:
    using Percentage = std::function<void(float)>;
    using Keys = std::vector<std::string>;
    using Locations = std::vector<Platform::AssetLocation>;

    // The asset of the reference as a TObject (none when it is of another type or failed to load). The reference
    // loads it itself: a ComponentReference completes with its component.
    template <typename TObject, typename TReference>
    requires std::is_base_of_v<Platform::AssetReference, TReference>
    void LoadAssetAsync(TReference reference, std::function<void(std::shared_ptr<TObject>)> completionCallback,
                        Percentage percentageAction = {}) {  // NOLINT(performance-unnecessary-value-param): moved
        Platform::AssetHandle handle = reference.LoadAssetAsync();
        Start(
            handle,
            [reference = std::move(reference), handle]() mutable {
                ReferenceHandleHolder<TReference>::Instance().Keep(std::move(reference), handle);
            },
            [completionCallback = std::move(completionCallback)](const std::any& result) {
                if (!completionCallback) return;
                const auto* asset = std::any_cast<std::shared_ptr<TObject>>(&result);
                completionCallback(asset != nullptr ? *asset : nullptr);
            },
            std::move(percentageAction));
    }
    // The asset of one key, through a plain reference to it.
    template <typename TObject>
    void LoadAssetAsync(const std::string& key, std::function<void(std::shared_ptr<TObject>)> completionCallback,
                        Percentage percentageAction = {}) {  // NOLINT(performance-unnecessary-value-param): moved
        LoadAssetAsync<TObject>(Platform::AssetReference(key), std::move(completionCallback),
                                std::move(percentageAction));
    }
    // Every asset of the keys (keys or labels), as the loaders made them.
    void LoadAssetAsync(const Keys& keys, std::function<void(const std::vector<std::any>&)> completionCallback,
                        Platform::MergeMode mergeMode, Percentage percentageAction = {});
    void LoadAssetsFromLocationsAsync(const Locations& locations,
                                      std::function<void(const std::vector<std::any>&)> completionCallback,
                                      Percentage percentageAction = {});
    void LoadResourceLocationsAsync(const Keys& keys, std::function<void(const Locations&)> completionCallback,
                                    Platform::MergeMode mergeMode, const std::string& type = "",
                                    Percentage percentageAction = {});
    // The locations of the reference's asset, optionally of one type only.
    template <typename TReference>
    requires std::is_base_of_v<Platform::AssetReference, TReference>
    void LoadResourceLocationsAsync(const TReference& reference,
                                    std::function<void(const Locations&)> completionCallback,
                                    const std::string& type = "",
                                    Percentage percentageAction = {}) {  // NOLINT(performance-unnecessary-value-param)
        Platform::AssetHandle handle = Platform::AssetCatalog::Current().LoadResourceLocationsAsync(
            {reference.RuntimeKey()}, Platform::MergeMode::Union, type);
        Start(
            handle, [reference, handle] { ReferenceHandleHolder<TReference>::Instance().Keep(reference, handle); },
            LocationsTo(std::move(completionCallback)), std::move(percentageAction));
    }

    // Releases what the load through `reference` holds; nothing when no reference of its type was ever loaded.
    template <typename TReference>
    void ReleaseLoadedTargetAsset(const TReference& reference) {
        if (ReferenceHandleHolder<TReference>::HasInstance())
            ReferenceHandleHolder<TReference>::Instance().ReleaseTargetAsset(reference);
    }
    // Releases what the load of the key collection holds; nothing when no collection of its type was loaded.
    template <typename TKeys>
    void ReleaseLoadedTargetAssets(const TKeys& keys) {
        if (KeyListHandleHolder<TKeys>::HasInstance()) KeyListHandleHolder<TKeys>::Instance().ReleaseTargetAsset(keys);
    }
    // Releases every held load, reference holders first, then a frame later frees what nothing holds any longer.
    void ReleaseAllLoadedAssets();
    std::size_t CurrentOperationCount() const { return CatalogAssetManager::Current().CurrentOperations.size(); }

    // The scene of `catalogKey`; a key already loaded or loading logs "Tried to load, loaded scene!" and gives none.
    Platform::Task<Platform::Scene*> LoadSceneAsync(std::string catalogKey, Platform::SceneLoadMode mode,
                                                    Percentage percentageAction = {});
    // Unloads a scene loaded here; a key never loaded, or the engine's only loaded scene, is left alone.
    Platform::Task<void> UnloadSceneAsync(std::string catalogKey, Percentage percentageAction = {});
    Platform::Task<void> UnloadAllAddtiveScenesAsync(Percentage percentageAction = {});
    // Completes when no scene operation is in flight; `completionCallback` runs once the asset loads are done too.
    Platform::Task<void> WaitTillAllCurrentOperationsFinish(std::function<void()> completionCallback = {});

private:
    // Follows the load's handle each frame until done, then has `keep` hand the handle to its holder and passes
    // the result on.
    static void Start(Platform::AssetHandle handle, std::function<void()> keep,
                      std::function<void(const std::any&)> onDone, Percentage percentageAction);
    static Platform::Routine Follow(Platform::AssetHandle handle, std::function<void()> keep,
                                    std::function<void(const std::any&)> onDone, Percentage percentageAction);
    static std::function<void(const std::any&)> LocationsTo(std::function<void(const Locations&)> completionCallback);

    std::map<std::string, Platform::AssetHandle> loadedScenes;
    std::map<std::string, Platform::AssetHandle> sceneOperations;
};

}  // namespace OrcaWorks::Systems
