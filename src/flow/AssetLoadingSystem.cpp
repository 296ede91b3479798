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

void AssetLoadingSystem::LoadAssetAsync(const Keys& keys,
                                        std::function<void(const std::vector<std::any>&)> completionCallback,
                                        Platform::MergeMode mergeMode, Percentage percentageAction) {
    Start(
        AssetCatalog::Current().LoadAssetsAsync(keys, mergeMode), keys,
        [completionCallback = std::move(completionCallback)](const std::any& result) {
            const auto* assets = std::any_cast<std::vector<std::any>>(&result);
            if (completionCallback) completionCallback(assets != nullptr ? *assets : std::vector<std::any>{});
        },
        std::move(percentageAction), true);
}

void AssetLoadingSystem::LoadAssetsFromLocationsAsync(
    const std::vector<Platform::AssetLocation>& locations,
    std::function<void(const std::vector<std::any>&)> completionCallback, Percentage percentageAction) {
    Keys keys;
    for (const auto& location : locations) keys.push_back(location.key);
    Start(
        AssetCatalog::Current().LoadAssetsAsync(locations), keys,
        [completionCallback = std::move(completionCallback)](const std::any& result) {
            const auto* assets = std::any_cast<std::vector<std::any>>(&result);
            if (completionCallback) completionCallback(assets != nullptr ? *assets : std::vector<std::any>{});
        },
        std::move(percentageAction), true);
}

void AssetLoadingSystem::LoadResourceLocationsAsync(
    const Keys& keys, std::function<void(const std::vector<Platform::AssetLocation>&)> completionCallback,
    Platform::MergeMode mergeMode, const std::string& type, Percentage percentageAction) {
    Start(
        AssetCatalog::Current().LoadResourceLocationsAsync(keys, mergeMode, type), keys,
        [completionCallback = std::move(completionCallback)](const std::any& result) {
            const auto* found = std::any_cast<std::vector<Platform::AssetLocation>>(&result);
            if (completionCallback)
                completionCallback(found != nullptr ? *found : std::vector<Platform::AssetLocation>{});
        },
        std::move(percentageAction), true);
}

void AssetLoadingSystem::Start(AssetHandle handle, Keys keys, std::function<void(const std::any&)> onDone,
                               Percentage percentageAction, bool keyList) {
    currentOperations.push_back(handle);
    Platform::FrameScheduler::StartRoutine(
        Follow(std::move(handle), std::move(keys), std::move(onDone), std::move(percentageAction), keyList));
}

Platform::Routine AssetLoadingSystem::Follow(AssetHandle handle, Keys keys, std::function<void(const std::any&)> onDone,
                                             Percentage percentageAction, bool keyList) {
    while (!handle->IsDone()) {
        if (percentageAction) percentageAction(handle->PercentComplete());
        co_await Platform::Wait::NextFrame();
    }
    Keep(keyList ? keyListHolder : referenceHolder, keys, handle);
    std::erase(currentOperations, handle);
    if (onDone) onDone(handle->Result());
}

void AssetLoadingSystem::Keep(Holder& holder, const Keys& keys, AssetHandle handle) {
    if (auto held = holder.find(keys); held != holder.end() && held->second != handle)
        AssetCatalog::Current().Release(held->second);
    holder[keys] = std::move(handle);
}

void AssetLoadingSystem::ReleaseFrom(Holder& holder, const Keys& keys) {
    auto held = holder.find(keys);
    if (held == holder.end()) return;
    AssetCatalog::Current().Release(held->second);
    holder.erase(held);
}

void AssetLoadingSystem::ReleaseLoadedTargetAsset(const std::string& key) { ReleaseFrom(referenceHolder, {key}); }

void AssetLoadingSystem::ReleaseLoadedTargetAssets(const Keys& keys) { ReleaseFrom(keyListHolder, keys); }

void AssetLoadingSystem::ReleaseAllLoadedAssets() {
    for (Holder* holder : {&referenceHolder, &keyListHolder}) {
        for (const auto& [keys, handle] : *holder)
            if (handle->IsValid()) AssetCatalog::Current().Release(handle);
        holder->clear();
    }
    Platform::FrameScheduler::StartRoutine([]() -> Platform::Routine {
        co_await Platform::Wait::NextFrame();
        if (auto* app = Orca::GetSystem<AppSystem>()) app->UnloadUnusedAssets();
    }());
}

Platform::Task<Platform::Scene*> AssetLoadingSystem::LoadSceneAsync(std::string catalogKey,
                                                                    Platform::SceneLoadMode mode,
                                                                    Percentage percentageAction) {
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
    sceneOperations.erase(catalogKey);
    if (handle->Status() != Platform::AssetOperationStatus::Succeeded) {
        Platform::Log::Error("Loading the scene failed: " + catalogKey);
        co_return nullptr;
    }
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
    std::vector<std::string> keys;
    for (const auto& [key, handle] : loadedScenes) keys.push_back(key);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const float done = static_cast<float>(i);
        co_await UnloadSceneAsync(keys[i], [&](float p) {
            if (percentageAction) percentageAction((done * 100.0f + p) / count);
        });
    }
}

Platform::Task<void> AssetLoadingSystem::WaitTillAllCurrentOperationsFinish(std::function<void()> completionCallback) {
    auto scenesDone = Platform::Wait::Until([this] { return sceneOperations.empty(); });
    co_await scenesDone;
    // The scheduler's routine may outlive this system; it holds it only weakly.
    Platform::FrameScheduler::StartRoutine(
        [](Platform::Ref<AssetLoadingSystem> self, std::function<void()> callback) -> Platform::Routine {
            auto assetsDone = Platform::Wait::Until([self] { return !self || self->currentOperations.empty(); });
            co_await assetsDone;
            if (self && callback) callback();
        }(Platform::Ref<AssetLoadingSystem>(this), std::move(completionCallback)));
}

}  // namespace OrcaWorks::Systems
