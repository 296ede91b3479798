// Content addressed by key: an index names each asset's file, type and labels, and each scene's path in the
// build. Loads run over frames (one file a frame), report progress and keep what they loaded until released.
#pragma once

#include <any>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/assets/AssetOperation.h"
#include "platform/engine/EngineModule.h"

namespace OrcaWorks::Platform {

class Scene;

struct AssetLocation {
    std::string key;
    std::string path;  // the file, relative to the index's folder; for a scene, its path in the build
    std::string type;  // picks the loader ("picture", "window", ...); "scene" for scenes
    std::vector<std::string> labels;
};

// How the assets of several keys (a key or a label each) are put together.
enum class MergeMode { Union, Intersection };

enum class SceneLoadMode { Additive, Single };

class AssetCatalog : public EngineModule {
public:
    using Loader = std::function<std::any(const std::filesystem::path& file)>;
    // The type of the locations that are scenes.
    static constexpr const char* SCENE_TYPE = "scene";

    // The current engine's catalogue.
    static AssetCatalog& Current();

    // The index: where each key's file lies under `root` (the content's reader checks that it does).
    void SetLocations(std::filesystem::path root, std::vector<AssetLocation> locations);
    // Turns a file of a type into an asset; a loader that throws fails the load with its message.
    void RegisterLoader(const std::string& type, Loader loader);

    // The locations of the keys (each a key or a label), optionally of one type only, merged as asked.
    std::vector<AssetLocation> Locate(const std::vector<std::string>& keys, MergeMode mergeMode,
                                      const std::string& type = "") const;

    // One asset; the result is the loader's value. A key the index lacks fails the load with an error naming it.
    AssetHandle LoadAssetAsync(const std::string& key);
    // Every asset of the keys; the result is a std::vector<std::any> in index order. A file that does not load is
    // logged and left out of the list.
    AssetHandle LoadAssetsAsync(const std::vector<std::string>& keys, MergeMode mergeMode);
    AssetHandle LoadAssetsAsync(const std::vector<AssetLocation>& locations);
    // The locations, as a completed operation; the result is a std::vector<AssetLocation>.
    AssetHandle LoadResourceLocationsAsync(const std::vector<std::string>& keys, MergeMode mergeMode,
                                           const std::string& type = "");
    // A scene of the index by key, made the active scene; the result is the Scene*. With Single, the scenes the
    // catalogue loaded before are unloaded first.
    AssetHandle LoadSceneAsync(const std::string& key, SceneLoadMode mode);
    // Unloads the scene a scene load produced and releases that load's handle.
    AssetHandle UnloadSceneAsync(const AssetHandle& sceneLoad);
    // An operation already done with `result`.
    static AssetHandle Completed(std::any result);
    // An operation that completes with `step` run on the result of `first`, once that is done; it fails when
    // `first` fails or `step` throws. `first` keeps holding what it loaded until it is released itself.
    AssetHandle Chain(AssetHandle first, std::function<std::any(const std::any&)> step);

    // Drops what the handle holds; the asset stays cached until UnloadUnusedAssets when others hold it too. A load
    // still in flight reads nothing more and ends failed ("the load was released before it completed").
    void Release(const AssetHandle& handle);
    // Frees cached assets that no valid handle holds any longer.
    void UnloadUnusedAssets();
    std::size_t CachedAssetCount() const { return cache.size(); }

    void OnFramePhase(FramePhase phase) override;
    void OnShutdown() override;

private:
    struct Pending {
        AssetHandle handle;
        std::vector<AssetLocation> locations;  // assets still to read, in order
        std::vector<std::any> loaded;
        std::size_t total = 0;
        bool single = false;  // the result is the one asset, not a list
        std::string sceneKey;
        SceneLoadMode sceneMode = SceneLoadMode::Additive;
        Scene* unloadScene = nullptr;
        AssetHandle chainedFrom;  // a chained operation waits for this one, then runs its step
        std::function<std::any(const std::any&)> chainStep;
    };
    struct CachedAsset {
        std::any asset;
        int holders = 0;
    };

    const AssetLocation* Find(const std::string& key) const;
    static void Fail(Pending& pending, const std::string& why);
    void Step(Pending& pending);
    std::any ReadAsset(const AssetLocation& location);

    std::filesystem::path root;
    std::vector<AssetLocation> locations;
    std::map<std::string, Loader> loaders;
    std::vector<Pending> pending;
    std::map<std::string, CachedAsset> cache;
    std::map<const AssetOperation*, std::vector<std::string>> held;  // the cache keys each handle holds
    std::vector<Scene*> loadedScenes;
};

}  // namespace OrcaWorks::Platform
