#include <gtest/gtest.h>

#include <fstream>
#include <memory>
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

// A catalogue of three text assets (one broken) and one scene.
class AssetLoadingSystemTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        CreateRegistry();
        std::ofstream(TempDir() / "a.txt") << "alpha";
        std::ofstream(TempDir() / "b.txt") << "beta";
        AssetCatalog& catalog = AssetCatalog::Current();
        catalog.RegisterLoader("text", [](const std::filesystem::path& file) -> std::any {
            std::ifstream in(file);
            if (!in) throw std::runtime_error(file.string() + ": cannot read the file");
            return std::make_shared<std::string>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        });
        catalog.SetLocations(TempDir(), {{"a", "a.txt", "text", {"letters"}},
                                         {"b", "b.txt", "text", {"letters"}},
                                         {"gone", "missing.txt", "text", {"letters"}},
                                         {"Bonus", "Scenes/Bonus.scene", AssetCatalog::SCENE_TYPE, {}}});
        Engine::Current().Scenes().RegisterSceneBuilder("Scenes/Bonus.scene", [](Scene&) {});
        assets = Orca::GetSystem<AssetLoadingSystem>();
    }

    static void Frames(int count) { Engine::Current().RunFrames(count); }

    // Coroutines take their arguments into their frame; a capturing lambda's captures would die with it.
    static Task<void> LoadInto(AssetLoadingSystem* assets, Scene** scene) {
        *scene = co_await assets->LoadSceneAsync("Bonus", SceneLoadMode::Additive);
    }
    static Task<void> UnloadBoth(AssetLoadingSystem* assets, bool* done) {
        co_await assets->UnloadSceneAsync("Bonus");  // the only scene loaded here: left alone
        co_await assets->UnloadSceneAsync("never");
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

TEST_F(AssetLoadingSystemTest, ASceneRequestedTwiceIsRefusedAndOnlyAnotherLoadedSceneCanBeUnloaded) {
    Scene* first = nullptr;
    Scene* second = reinterpret_cast<Scene*>(1);
    LoadInto(assets, &first).Forget();
    LoadInto(assets, &second).Forget();
    EXPECT_EQ(second, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Tried to load, loaded scene!"));
    Frames(3);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(&Engine::Current().Scenes().GetActiveScene(), first);

    bool unloaded = false;
    [&]() -> Task<void> {
        co_await assets->UnloadSceneAsync("Bonus");  // the only scene loaded here: left alone
        co_await assets->UnloadSceneAsync("never");
        unloaded = true;
    }()
                 .Forget();
    EXPECT_TRUE(unloaded);
    EXPECT_NE(Engine::Current().Scenes().FindSceneByPath("Scenes/Bonus.scene"), nullptr);
}

}  // namespace
}  // namespace OrcaWorks::Systems
