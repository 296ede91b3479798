// The front for loading assets and scenes by key from the asset catalogue. It keeps every finished load's handle,
// by key or by key list, so loaded assets can be released one by one or all at once; keeps the scenes it loaded
// by key and refuses to load one twice; and can wait until nothing is loading.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/BaseSystem.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/async/Routine.h"
#include "platform/async/Task.h"

namespace OrcaWorks::Platform {
class Scene;
}

namespace OrcaWorks::Systems {

// Asset loads run as routines on the shared frame scheduler and report progress (0 to 1) every frame while they
// run; scene operations run as tasks. A second load of a key (or key list) that is still held replaces the held
// handle, releasing the first, so nothing is lost and no load stays in flight.
class AssetLoadingSystem : public BaseSystem<AssetLoadingSystem> {
public:
    using Percentage = std::function<void(float)>;
    using Keys = std::vector<std::string>;

    // The asset as a T (none when it is of another type or failed to load).
    template <typename T>
    void LoadAssetAsync(const std::string& key, std::function<void(std::shared_ptr<T>)> completionCallback,
                        Percentage percentageAction = {}) {  // NOLINT(performance-unnecessary-value-param): moved below
        Start(
            Platform::AssetCatalog::Current().LoadAssetAsync(key), {key},
            [completionCallback = std::move(completionCallback)](const std::any& result) {
                if (!completionCallback) return;
                const auto* asset = std::any_cast<std::shared_ptr<T>>(&result);
                completionCallback(asset != nullptr ? *asset : nullptr);
            },
            std::move(percentageAction), false);
    }
    // Every asset of the keys (keys or labels), as the loaders made them.
    void LoadAssetAsync(const Keys& keys, std::function<void(const std::vector<std::any>&)> completionCallback,
                        Platform::MergeMode mergeMode, Percentage percentageAction = {});
    void LoadAssetsFromLocationsAsync(const std::vector<Platform::AssetLocation>& locations,
                                      std::function<void(const std::vector<std::any>&)> completionCallback,
                                      Percentage percentageAction = {});
    void LoadResourceLocationsAsync(const Keys& keys,
                                    std::function<void(const std::vector<Platform::AssetLocation>&)> completionCallback,
                                    Platform::MergeMode mergeMode, const std::string& type = "",
                                    Percentage percentageAction = {});

    // Releases what the load of `key` holds; nothing when it was never loaded.
    void ReleaseLoadedTargetAsset(const std::string& key);
    void ReleaseLoadedTargetAssets(const Keys& keys);
    // Releases every held load, then a frame later frees what nothing holds any longer.
    void ReleaseAllLoadedAssets();
    std::size_t CurrentOperationCount() const { return currentOperations.size(); }

    // The scene of `catalogKey`; a key already loaded or loading logs "Tried to load, loaded scene!" and gives none.
    Platform::Task<Platform::Scene*> LoadSceneAsync(std::string catalogKey, Platform::SceneLoadMode mode,
                                                    Percentage percentageAction = {});
    // Unloads a scene loaded here; a key never loaded, or the engine's only loaded scene, is left alone.
    Platform::Task<void> UnloadSceneAsync(std::string catalogKey, Percentage percentageAction = {});
    Platform::Task<void> UnloadAllAddtiveScenesAsync(Percentage percentageAction = {});
    // Completes when no scene operation is in flight; `completionCallback` runs once the asset loads are done too.
    Platform::Task<void> WaitTillAllCurrentOperationsFinish(std::function<void()> completionCallback = {});

private:
    using Holder = std::map<Keys, Platform::AssetHandle>;

    void Start(Platform::AssetHandle handle, Keys keys, std::function<void(const std::any&)> onDone,
               Percentage percentageAction, bool keyList);
    Platform::Routine Follow(Platform::AssetHandle handle, Keys keys, std::function<void(const std::any&)> onDone,
                             Percentage percentageAction, bool keyList);
    static void Keep(Holder& holder, const Keys& keys, Platform::AssetHandle handle);
    static void ReleaseFrom(Holder& holder, const Keys& keys);

    Holder referenceHolder;  // single keys
    Holder keyListHolder;    // key collections and location lists
    std::vector<Platform::AssetHandle> currentOperations;
    std::map<std::string, Platform::AssetHandle> loadedScenes;
    std::map<std::string, Platform::AssetHandle> sceneOperations;
};

}  // namespace OrcaWorks::Systems
