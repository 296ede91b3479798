/*
 * Turns catalogue operations into callbacks or awaited results. Asset and location loads funnel
 * through Start into a Follow routine, which polls the handle once a frame, files it with its
 * holder and then hands on the result. Scene loads and unloads poll in their own coroutines
 * instead, and record themselves in sceneOperations while running and in loadedScenes while the
 * scene is held. The asset operations in flight live in the shared CatalogAssetManager, the scene
 * maps in this object, so waiting for everything has to look at both.
 */
#include "flow/AssetLoadingSystem.h"

#include <algorithm>

#include "platform/async/RoutineRunner.h"
#include "platform/async/Wait.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/objects/Scene.h"
#include "services/AppSystem.h"

namespace OrcaWorks::Systems {

using Platform::AssetCatalog;
using Platform::AssetHandle;

namespace {
// The pointer form of any_cast gives null for an empty or differently typed result, so the
// callback still runs, with an empty list, instead of an exception leaving the routine.
std::function<void(const std::any&)> AssetsTo(std::function<void(const std::vector<std::any>&)> completionCallback) {
    return [completionCallback = std::move(completionCallback)](const std::any& result) {
        const auto* assets = std::any_cast<std::vector<std::any>>(&result);
        if (completionCallback) completionCallback(assets != nullptr ? *assets : std::vector<std::any>{});
    };
}

// TKeys selects the holder: a key list and a location list end up in separate ones, so a later
// release must pass the same collection type as the load. The closure owns copies because the
// caller's collection may be gone when the load finishes.
template <typename TKeys>
std::function<void()> KeepFor(TKeys keys, AssetHandle handle) {
    return [keys = std::move(keys), handle = std::move(handle)] {
        KeyListHandleHolder<TKeys>::Instance().Keep(keys, handle);
    };
}
}  // namespace

void AssetLoadingSystem::LoadAssetAsync(const Keys& keys,
                                        std::function<void(const std::vector<std::any>&)> completionCallback,
                                        Platform::MergeMode mergeMode, Percentage percentageAction) {
    AssetHandle handle = AssetCatalog::Current().LoadAssetsAsync(keys, mergeMode);
    Start(handle, KeepFor(keys, handle), AssetsTo(std::move(completionCallback)), std::move(percentageAction));
}

void AssetLoadingSystem::LoadAssetsFromLocationsAsync(
    const Locations& locations, std::function<void(const std::vector<std::any>&)> completionCallback,
    Percentage percentageAction) {
    AssetHandle handle = AssetCatalog::Current().LoadAssetsAsync(locations);
    Start(handle, KeepFor(locations, handle), AssetsTo(std::move(completionCallback)), std::move(percentageAction));
}

void AssetLoadingSystem::LoadResourceLocationsAsync(const Keys& keys,
                                                    std::function<void(const Locations&)> completionCallback,
                                                    Platform::MergeMode mergeMode, const std::string& type,
                                                    Percentage percentageAction) {
    AssetHandle handle = AssetCatalog::Current().LoadResourceLocationsAsync(keys, mergeMode, type);
    Start(handle, KeepFor(keys, handle), LocationsTo(std::move(completionCallback)), std::move(percentageAction));
}

std::function<void(const std::any&)> AssetLoadingSystem::LocationsTo(
    std::function<void(const Locations&)> completionCallback) {
    return [completionCallback = std::move(completionCallback)](const std::any& result) {
        const auto* found = std::any_cast<Locations>(&result);
        if (completionCallback) completionCallback(found != nullptr ? *found : Locations{});
    };
}

// The handle is listed before the routine starts, so the entry is there for Follow to erase
// however soon the load completes.
void AssetLoadingSystem::Start(AssetHandle handle, std::function<void()> keep,
                               std::function<void(const std::any&)> onDone, Percentage percentageAction) {
    CatalogAssetManager::Current().CurrentOperations.push_back(handle);
    Platform::FrameScheduler::StartRoutine(
        Follow(std::move(handle), std::move(keep), std::move(onDone), std::move(percentageAction)));
}

Platform::Routine AssetLoadingSystem::Follow(AssetHandle handle, std::function<void()> keep,
                                             std::function<void(const std::any&)> onDone, Percentage percentageAction) {
    // Progress is reported only while the handle is unfinished: a load that is done at the first
    // check reports none, and no closing value is sent.
    while (!handle->IsDone()) {
        if (percentageAction) percentageAction(handle->PercentComplete());
        co_await Platform::Wait::NextFrame();
    }
    // The result is copied out first, so it no longer depends on the handle. The operation is
    // struck off before onDone runs, so a callback that reads the operation count no longer finds
    // this load in it.
    const std::any result = handle->Result();
    keep();
    std::erase(CatalogAssetManager::Current().CurrentOperations, handle);
    if (onDone) onDone(result);
}

void AssetLoadingSystem::ReleaseAllLoadedAssets() {
    const CatalogAssetManager& manager = CatalogAssetManager::Current();
    for (const auto* holders : {&manager.ReferenceHolders(), &manager.KeyListHolders()})
        for (IHandleHolder* holder : *holders) holder->ReleaseAll();
    // The lambda captures nothing, so the suspended routine does not depend on the temporary
    // closure it was started from.
    Platform::FrameScheduler::StartRoutine([]() -> Platform::Routine {
        co_await Platform::Wait::NextFrame();
        if (auto* app = Orca::GetSystem<AppSystem>()) app->UnloadUnusedAssets();
    }());
}

Platform::Task<Platform::Scene*> AssetLoadingSystem::LoadSceneAsync(std::string catalogKey,
                                                                    Platform::SceneLoadMode mode,
                                                                    Percentage percentageAction) {
    // Keys being unloaded are refused too, as they stay in both maps until the unload ends.
    // Nothing suspends between this check and the entry made below, so two calls for one key
    // cannot both get through.
    if (loadedScenes.contains(catalogKey) || sceneOperations.contains(catalogKey)) {
        Platform::Log::Warning("Tried to load, loaded scene!");
        co_return nullptr;
    }
    AssetHandle handle = AssetCatalog::Current().LoadSceneAsync(catalogKey, mode);
    sceneOperations[catalogKey] = handle;
    while (!handle->IsDone()) {
        if (percentageAction) percentageAction(handle->PercentComplete());
        co_await Platform::Wait::NextFrame();
    }
    // Removed before the status is examined, so a failed load leaves no entry behind and the key
    // can be tried again.
    sceneOperations.erase(catalogKey);
    if (handle->Status() != Platform::AssetOperationStatus::Succeeded) {
        Platform::Log::Error("Loading the scene failed: " + catalogKey);
        co_return nullptr;
    }
    // A single-mode load replaces the scenes that were open, so their entries go before the new
    // one is added; otherwise their keys would still be refused as loaded.
    if (mode == Platform::SceneLoadMode::Single) loadedScenes.clear();
    loadedScenes[catalogKey] = handle;
    co_return std::any_cast<Platform::Scene*>(handle->Result());
}

Platform::Task<void> AssetLoadingSystem::UnloadSceneAsync(std::string catalogKey, Percentage percentageAction) {
    // The engine must keep a scene: its only one stays, however many scenes were loaded here.
    auto loaded = loadedScenes.find(catalogKey);
    if (loaded == loadedScenes.end() || Platform::Engine::Current().Scenes().LoadedSceneCount() <= 1) co_return;
    AssetHandle handle = AssetCatalog::Current().UnloadSceneAsync(loaded->second);
    sceneOperations[catalogKey] = handle;
    while (!handle->IsDone()) {
        if (percentageAction) percentageAction(handle->PercentComplete());
        co_await Platform::Wait::NextFrame();
    }
    sceneOperations.erase(catalogKey);
    loadedScenes.erase(catalogKey);
}

Platform::Task<void> AssetLoadingSystem::UnloadAllAddtiveScenesAsync(Percentage percentageAction) {
    const float count = static_cast<float>(loadedScenes.size());
    // The keys are copied because each unload erases its entry from loadedScenes, which would
    // invalidate an iterator over the map.
    std::vector<std::string> keys;
    for (const auto& [key, handle] : loadedScenes) keys.push_back(key);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const float done = static_cast<float>(i);
        // Unloads run one after another, and the lambda may borrow the loop's locals because each
        // is awaited within its iteration. A scene that is the engine's last one is skipped by the
        // callee and stays loaded.
        co_await UnloadSceneAsync(keys[i], [&](float p) {
            if (percentageAction) percentageAction((done * 100.0f + p) / count);
        });
    }
}

// The returned task covers scene operations only, unloads included; the asset wait goes on in a
// separate routine after the task has completed.
Platform::Task<void> AssetLoadingSystem::WaitTillAllCurrentOperationsFinish(std::function<void()> completionCallback) {
    auto scenesDone = Platform::Wait::Until([this] { return sceneOperations.empty(); });
    co_await scenesDone;
    // The scheduler's routine may outlive this system; it holds it only weakly.
    Platform::FrameScheduler::StartRoutine([](Platform::Ref<AssetLoadingSystem> self,
                                              std::function<void()> callback) -> Platform::Routine {
        // A destroyed system also ends the wait, so the routine does not linger on other loads;
        // the second test of self then keeps the callback from running.
        auto assetsDone =
            Platform::Wait::Until([self] { return !self || CatalogAssetManager::Current().CurrentOperations.empty(); });
        co_await assetsDone;
        if (self && callback) callback();
    }(Platform::Ref<AssetLoadingSystem>(this), std::move(completionCallback)));
}

}  // namespace OrcaWorks::Systems
