/*
 * Resolves keys and labels to catalogue entries and loads the matching assets and scenes over
 * several frames, while the caller holds a handle and watches its done flag. A starting call
 * either settles its handle at once or queues a Pending, and OnFramePhase passes the queued ones
 * to Step, which fills in result, status and progress. Assets are cached by key, and `held`
 * records which keys a handle counts on, so that Release can give them back. Locations must be set
 * before a lookup by key, and a type's loader before Step first reads an asset of that type.
 */
#include "platform/assets/AssetCatalog.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/objects/Scene.h"

namespace OrcaWorks::Platform {

namespace {
bool Matches(const AssetLocation& location, const std::string& key) {
    return location.key == key ||
           std::find(location.labels.begin(), location.labels.end(), key) != location.labels.end();
}
}  // namespace

AssetCatalog& AssetCatalog::Current() { return Engine::Current().GetModule<AssetCatalog>(); }

void AssetCatalog::SetLocations(std::filesystem::path rootFolder, std::vector<AssetLocation> newLocations) {
    root = std::move(rootFolder);
    locations = std::move(newLocations);
}

void AssetCatalog::RegisterLoader(const std::string& type, Loader loader) { loaders[type] = std::move(loader); }

// Compares the entry's own key only, not its labels, and the first match wins. The pointer leads
// into `locations`, so it must not be kept across SetLocations.
const AssetLocation* AssetCatalog::Find(const std::string& key) const {
    auto it = std::find_if(locations.begin(), locations.end(), [&](const AssetLocation& l) { return l.key == key; });
    return it == locations.end() ? nullptr : &*it;
}

// Results keep catalogue order, and an entry matched by several keys appears once. An empty type
// means no type filter.
std::vector<AssetLocation> AssetCatalog::Locate(const std::vector<std::string>& keys, MergeMode mergeMode,
                                                const std::string& type) const {
    std::vector<AssetLocation> found;
    for (const AssetLocation& location : locations) {
        if (!type.empty() && location.type != type) continue;
        const auto matches = [&](const std::string& key) { return Matches(location, key); };
        // With keys {"a", "b"}, Union takes an entry that matches either, while the other branch
        // needs both. The empty check matters because all_of is true for an empty list and would
        // select the whole catalogue.
        const bool wanted = mergeMode == MergeMode::Union
                                ? std::any_of(keys.begin(), keys.end(), matches)
                                : !keys.empty() && std::all_of(keys.begin(), keys.end(), matches);
        if (wanted) found.push_back(location);
    }
    return found;
}

AssetHandle AssetCatalog::LoadAssetAsync(const std::string& key) {
    Pending load;
    load.handle = std::make_shared<AssetOperation>();
    load.single = true;
    const AssetLocation* location = Find(key);
    if (location == nullptr || location->type == SCENE_TYPE) {
        Fail(load, "the asset catalogue has no asset with the key '" + key + "'");
        return load.handle;
    }
    load.locations = {*location};
    load.total = 1;
    // The queue gets a copy of the Pending, but both copies share one AssetOperation, so what Step
    // writes reaches the caller's handle.
    pending.push_back(load);
    return load.handle;
}

AssetHandle AssetCatalog::LoadAssetsAsync(const std::vector<std::string>& keys, MergeMode mergeMode) {
    std::vector<AssetLocation> found = Locate(keys, mergeMode);
    // A label can cover scenes as well as assets; scenes are dropped here because they load
    // through LoadSceneAsync and not through a type loader.
    std::erase_if(found, [](const AssetLocation& l) { return l.type == SCENE_TYPE; });
    if (found.empty()) {
        Pending load;
        load.handle = std::make_shared<AssetOperation>();
        std::string names;
        // Keys "a" and "b" give 'a', 'b' in the message.
        for (const std::string& key : keys) names += (names.empty() ? "'" : ", '") + key + "'";
        Fail(load, "the asset catalogue has no asset for the keys " + names);
        return load.handle;
    }
    return LoadAssetsAsync(found);
}

AssetHandle AssetCatalog::LoadAssetsAsync(const std::vector<AssetLocation>& wanted) {
    Pending load;
    load.handle = std::make_shared<AssetOperation>();
    load.locations = wanted;
    load.total = wanted.size();
    pending.push_back(load);
    return load.handle;
}

// The lookup reads no file, so the handle is already done on return. Finding nothing still
// succeeds, with an empty list.
AssetHandle AssetCatalog::LoadResourceLocationsAsync(const std::vector<std::string>& keys, MergeMode mergeMode,
                                                     const std::string& type) {
    return Completed(Locate(keys, mergeMode, type));
}

AssetHandle AssetCatalog::LoadSceneAsync(const std::string& key, SceneLoadMode mode) {
    Pending load;
    load.handle = std::make_shared<AssetOperation>();
    const AssetLocation* location = Find(key);
    if (location == nullptr || location->type != SCENE_TYPE ||
        !Engine::Current().Scenes().HasSceneBuilder(location->path)) {
        Fail(load, "the asset catalogue has no scene with the key '" + key + "'");
        return load.handle;
    }
    // This holds the entry's path, not its key, and being non-empty is what sends Step into its
    // scene branch.
    load.sceneKey = location->path;
    load.sceneMode = mode;
    load.total = 1;
    pending.push_back(load);
    return load.handle;
}

AssetHandle AssetCatalog::UnloadSceneAsync(const AssetHandle& sceneLoad) {
    Pending unload;
    unload.handle = std::make_shared<AssetOperation>();
    // The pointer form of any_cast gives null for an empty result or another type, so an
    // unfinished load or an asset handle is refused below.
    Scene* const* scene = sceneLoad != nullptr ? std::any_cast<Scene*>(&sceneLoad->result) : nullptr;
    if (scene == nullptr || std::find(loadedScenes.begin(), loadedScenes.end(), *scene) == loadedScenes.end()) {
        Fail(unload, "the scene to unload was not loaded through the asset catalogue");
        return unload.handle;
    }
    // `scene` points into the handle's result, which Release resets, so the value has to be copied
    // out first.
    unload.unloadScene = *scene;
    unload.total = 1;
    Release(sceneLoad);
    pending.push_back(unload);
    return unload.handle;
}

AssetHandle AssetCatalog::Completed(std::any result) {
    auto handle = std::make_shared<AssetOperation>();
    handle->result = std::move(result);
    handle->status = AssetOperationStatus::Succeeded;
    handle->done = true;
    return handle;
}

// The step runs inside Step once `first` is done. If `first` failed, the step is skipped and the
// chained handle fails with the same error text.
AssetHandle AssetCatalog::Chain(AssetHandle first, std::function<std::any(const std::any&)> step) {
    Pending chained;
    chained.handle = std::make_shared<AssetOperation>();
    chained.chainedFrom = std::move(first);
    chained.chainStep = std::move(step);
    chained.total = 1;
    pending.push_back(chained);
    return chained.handle;
}

void AssetCatalog::Fail(Pending& load, const std::string& why) {
    Log::Error(why);
    load.handle->error = why;
    load.handle->status = AssetOperationStatus::Failed;
    load.handle->done = true;
}

// Clearing `valid` makes a second release do nothing, so holders are not counted down twice. The
// asset stays cached even at zero holders and can be served again until UnloadUnusedAssets runs.
void AssetCatalog::Release(const AssetHandle& handle) {
    if (handle == nullptr || !handle->valid) return;
    handle->valid = false;
    handle->result.reset();
    auto it = held.find(handle.get());
    if (it == held.end()) return;
    for (const std::string& key : it->second)
        if (auto cached = cache.find(key); cached != cache.end()) --cached->second.holders;
    held.erase(it);
}

void AssetCatalog::UnloadUnusedAssets() {
    std::erase_if(cache, [](const auto& entry) { return entry.second.holders <= 0; });
}

std::any AssetCatalog::ReadAsset(const AssetLocation& location) {
    if (auto cached = cache.find(location.key); cached != cache.end()) return cached->second.asset;
    const auto loader = loaders.find(location.type);
    if (loader == loaders.end())
        throw std::runtime_error("no loader for assets of type '" + location.type + "' (key '" + location.key + "')");
    std::any asset = loader->second(root / location.path);
    // A new entry starts with no holders; Step adds the hold once the read has succeeded.
    cache[location.key] = CachedAsset{asset, 0};
    return asset;
}

void AssetCatalog::Step(Pending& load) {
    AssetOperation& handle = *load.handle;
    if (!handle.valid) {
        // Released while loading: what it had read was let go then, and nothing more is read or kept for it.
        handle.error = "the load was released before it completed";
        handle.status = AssetOperationStatus::Failed;
        handle.done = true;
        return;
    }
    try {
        if (load.chainedFrom != nullptr) {
            if (!load.chainedFrom->done) return;
            if (load.chainedFrom->status != AssetOperationStatus::Succeeded)
                throw std::runtime_error(load.chainedFrom->error);
            handle.result = load.chainStep(load.chainedFrom->result);
        } else if (load.unloadScene != nullptr) {
            std::erase(loadedScenes, load.unloadScene);
            Engine::Current().Scenes().UnloadScene(*load.unloadScene);
            load.total = 0;
        } else if (!load.sceneKey.empty()) {
            SceneManager& scenes = Engine::Current().Scenes();
            if (load.sceneMode == SceneLoadMode::Single) {
                for (Scene* scene : loadedScenes) scenes.UnloadScene(*scene);
                loadedScenes.clear();
            }
            Scene* scene = scenes.LoadScene(load.sceneKey);
            if (scene == nullptr) throw std::runtime_error("the scene '" + load.sceneKey + "' did not load");
            scenes.SetActiveScene(*scene);
            loadedScenes.push_back(scene);
            handle.result = scene;
            load.total = 0;
        } else if (!load.locations.empty()) {
            // Taken as a copy, since the erase below would invalidate a reference and the key is
            // still needed afterwards.
            const AssetLocation location = load.locations.front();
            load.locations.erase(load.locations.begin());
            try {
                load.loaded.push_back(ReadAsset(location));
                ++cache[location.key].holders;
                // One key is recorded for each hold. If a request lists the same asset twice,
                // holders rises by 2 and Release lowers it by 2.
                held[load.handle.get()].push_back(location.key);
            } catch (const std::exception& e) {
                // One broken file of many is left out, so the rest still load; a single asset fails below.
                if (load.single) throw;
                Log::Error(e.what());
            }
            // With 4 files requested and 3 still waiting, this gives (4 - 3) / 4 = 0.25. A file
            // that failed counts as progress too.
            handle.percent = static_cast<float>(load.total - load.locations.size()) / static_cast<float>(load.total);
            if (!load.locations.empty()) return;
            if (load.single) {
                handle.result = load.loaded.front();
            } else {
                // Files that failed are missing from this list, so it can be shorter than the
                // request and positions need not match.
                handle.result = load.loaded;
            }
        }
    } catch (const std::exception& e) {
        // Gives back the holds and makes the handle invalid, so a later Release by the caller
        // returns at once.
        Release(load.handle);
        Fail(load, e.what());
        return;
    }
    handle.status = AssetOperationStatus::Succeeded;
    handle.done = true;
}

void AssetCatalog::OnFramePhase(FramePhase phase) {
    if (phase != FramePhase::Update || pending.empty()) return;
    // One file a frame for each load in flight; loads started meanwhile wait for the next frame.
    std::vector<Pending> stepping = std::move(pending);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly. Loaders and
    // chain steps may queue new loads while the loop runs, which is why it walks `stepping` and
    // not `pending`.
    pending.clear();
    for (Pending& load : stepping) {
        Step(load);
        if (!load.handle->done) pending.push_back(std::move(load));
    }
}

// The cache and the holds are cleared together, so no hold refers to a vanished entry. Locations
// and loaders stay in place.
void AssetCatalog::OnShutdown() {
    pending.clear();
    cache.clear();
    held.clear();
    loadedScenes.clear();
}

}  // namespace OrcaWorks::Platform
