#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "flow/AssetLoadingSystem.h"
#include "framework/Orca.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/objects/Scene.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::Systems {
namespace {

using namespace Platform;

// A catalogue of three text assets (one broken) and two scenes, read from an index file.
class AssetLoadingSystemTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        CreateRegistry();
        std::ofstream(TempDir() / "a.txt") << "alpha";
        std::ofstream(TempDir() / "b.txt") << "beta";
        std::ofstream(TempDir() / "index.json") << R"({"assets": [
            {"key": "a", "path": "a.txt", "type": "text", "labels": ["letters"]},
            {"key": "b", "path": "b.txt", "type": "text", "labels": ["letters"]},
            {"key": "gone", "path": "missing.txt", "type": "text", "labels": ["letters"]}],
          "scenes": [{"key": "Bonus", "path": "Scenes/Bonus.scene"}, {"key": "Shop", "path": "Scenes/Shop.scene"}]})";
        AssetCatalog& catalog = AssetCatalog::Current();
        catalog.RegisterLoader("text", [](const std::filesystem::path& file) -> std::any {
            std::ifstream in(file);
            if (!in) throw std::runtime_error(file.string() + ": cannot read the file");
            return std::make_shared<std::string>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        });
        catalog.LoadIndex(TempDir() / "index.json");
        for (const char* path : {"Scenes/Bonus.scene", "Scenes/Shop.scene"})
            Engine::Current().Scenes().RegisterSceneBuilder(path, [](Scene&) {});
        assets = Orca::GetSystem<AssetLoadingSystem>();
    }

    static void Frames(int count) { Engine::Current().RunFrames(count); }

    // Coroutines take their arguments into their frame; a capturing lambda's captures would die with it.
    static Task<void> LoadInto(AssetLoadingSystem* assets, std::string key, Scene** scene) {
        *scene = co_await assets->LoadSceneAsync(std::move(key), SceneLoadMode::Additive);
    }
    static Task<void> Unload(AssetLoadingSystem* assets, std::vector<std::string> keys, bool* done) {
        for (std::string& key : keys) co_await assets->UnloadSceneAsync(std::move(key));
        *done = true;
    }
    static Task<void> UnloadAll(AssetLoadingSystem* assets, bool* done) {
        co_await assets->UnloadAllAddtiveScenesAsync();
        *done = true;
    }

    AssetLoadingSystem* assets = nullptr;
};

TEST_F(AssetLoadingSystemTest, AssetsLoadByKeyOrLabelOverFramesReportingProgressAndReleaseOneByOneOrAll) {
    std::shared_ptr<std::string> a;
    std::vector<float> progress;
    assets->LoadAssetAsync<std::string>("a", [&](std::shared_ptr<std::string> loaded) { a = loaded; });
    std::vector<std::any> letters;
    bool lettersDone = false;
    assets->LoadAssetAsync(
        {"letters"},
        [&](const std::vector<std::any>& loaded) {
            letters = loaded;
            lettersDone = true;
        },
        MergeMode::Union, [&](float p) { progress.push_back(p); });
    EXPECT_EQ(assets->CurrentOperationCount(), 2u);
    Frames(6);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(*a, "alpha");
    ASSERT_TRUE(lettersDone);
    EXPECT_EQ(letters.size(), 2u) << "the broken file is left out, the rest load";
    EXPECT_TRUE(log.Contains(LogLevel::Error, (TempDir() / "missing.txt").string() + ": cannot read the file"));
    ASSERT_GE(progress.size(), 2u);
    EXPECT_FLOAT_EQ(progress.front(), 0.0f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(assets->CurrentOperationCount(), 0u);

    AssetCatalog& catalog = AssetCatalog::Current();
    EXPECT_EQ(catalog.CachedAssetCount(), 2u);
    assets->ReleaseLoadedTargetAsset("a");
    assets->ReleaseLoadedTargetAsset("never-loaded");  // nothing held: nothing happens
    catalog.UnloadUnusedAssets();
    EXPECT_EQ(catalog.CachedAssetCount(), 2u) << "the letters load still holds 'a'";
    assets->ReleaseAllLoadedAssets();
    Frames(2);
    EXPECT_EQ(catalog.CachedAssetCount(), 0u);
}

TEST_F(AssetLoadingSystemTest, AMissingKeyIsAnErrorNamingIt) {
    bool called = false;
    std::shared_ptr<std::string> result = std::make_shared<std::string>("x");
    assets->LoadAssetAsync<std::string>("zebra", [&](std::shared_ptr<std::string> loaded) {
        called = true;
        result = loaded;
    });
    Frames(2);
    EXPECT_TRUE(called);
    EXPECT_EQ(result, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the asset catalogue has no asset with the key 'zebra'"));
}

TEST_F(AssetLoadingSystemTest, ASceneRequestedTwiceIsRefused) {
    Scene* first = nullptr;
    Scene* second = reinterpret_cast<Scene*>(1);
    LoadInto(assets, "Bonus", &first).Forget();
    LoadInto(assets, "Bonus", &second).Forget();
    EXPECT_EQ(second, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Tried to load, loaded scene!"));
    Frames(3);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(&Engine::Current().Scenes().GetActiveScene(), first);
}

// Only the engine's last scene is kept: the scenes loaded here all go while the main scene stands beside them,
// and a key never loaded here is passed over at once.
struct UnloadCase {
    const char* name;
    std::vector<std::string> loaded;
    bool unloadAll;
    bool onlyScene;  // the main scene is gone first, so the last scene loaded here is the engine's only one
    std::vector<std::string> left;
};

void PrintTo(const UnloadCase& c, std::ostream* os) { *os << c.name; }

class SceneUnloadTest : public AssetLoadingSystemTest, public ::testing::WithParamInterface<UnloadCase> {};

TEST_P(SceneUnloadTest, OnlyTheEnginesLastSceneStays) {
    const UnloadCase& c = GetParam();
    SceneManager& sceneManager = Engine::Current().Scenes();
    Scene& main = sceneManager.GetActiveScene();
    for (const std::string& key : c.loaded) {
        Scene* scene = nullptr;
        LoadInto(assets, key, &scene).Forget();
        Frames(3);
        ASSERT_NE(scene, nullptr) << key;
    }
    if (c.onlyScene) {
        for (const auto& root : std::vector(main.GetRootObjects())) root->DontDestroyOnLoad();
        sceneManager.UnloadScene(main);
    }
    bool done = false;
    if (c.unloadAll) {
        UnloadAll(assets, &done).Forget();
    } else {
        Unload(assets, {c.loaded.back(), "never"}, &done).Forget();
    }
    Frames(6);
    EXPECT_TRUE(done);
    std::vector<std::string> left;
    for (const std::string& key : c.loaded)
        if (sceneManager.FindSceneByPath("Scenes/" + key + ".scene") != nullptr) left.push_back(key);
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(sceneManager.FindSceneByPath(main.GetPath()) != nullptr, !c.onlyScene);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneUnloadTest,
    ::testing::Values(UnloadCase{"OneBesideTheMainScene", {"Bonus"}, false, false, {}},
                      UnloadCase{"AllBesideTheMainScene", {"Bonus", "Shop"}, true, false, {}},
                      UnloadCase{"TheEnginesOnlyScene", {"Bonus"}, false, true, {"Bonus"}},
                      UnloadCase{"AllDownToTheEnginesOnlyScene", {"Bonus", "Shop"}, true, true, {"Shop"}}),
    [](const ::testing::TestParamInfo<UnloadCase>& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace OrcaWorks::Systems
