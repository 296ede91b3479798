/*
 * Runs the asset loading system against a small catalogue of files in a temporary folder, with
 * loaders and scene builders registered by the tests. A load is only started by the call and
 * completes through a callback or a coroutine while frames run, so most results are checked after
 * Frames. Assets stay in the catalogue's cache while a load holds them; the tests release those
 * holds and read the cache count to see that none was dropped early or left behind. The scene
 * tests load scenes beside the main one and check which of them remain after unloading.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "flow/AssetLoadingSystem.h"
#include "flow/AtlasReference.h"
#include "flow/CatalogAssetManager.h"
#include "flow/ComponentReference.h"
#include "flow/MaterialReference.h"
#include "flow/ReferenceHandleHolder.h"
#include "framework/Orca.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/assets/AssetReference.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/objects/Template.h"
#include "platform/rendering/Material.h"
#include "platform/storage/SpriteAtlas.h"
#include "support/FrameworkTest.h"
#include "ui/WindowTemplate.h"

namespace OrcaWorks::Systems {
namespace {

using namespace Platform;

// The flag is set only when OnCreated runs, so a Marker that exists with the flag still false sits
// on a copy that was never started.
class Marker : public Component {
public:
    void OnCreated() override { created = true; }
    bool created = false;
};

// A window template whose root carries a Marker when it is named "marked".
UI::WindowTemplate WindowOf(const std::string& name) {
    // The name is captured by value because the template keeps this function and runs it later,
    // when the parameter is gone.
    return {"Window", Template(name, [name](GameObject& root) {
                if (name == "marked") root.AddComponent<Marker>();
            })};
}

// A catalogue of three text assets (one broken), two window templates (one carrying a Marker) and two scenes,
// set as the catalogue's locations.
class AssetLoadingSystemTest : public Testing::FrameworkTest {
protected:
    // The order matters: the files, loaders and locations are in place before a test can start a
    // load, and the system is fetched only after CreateRegistry has run.
    void SetUp() override {
        FrameworkTest::SetUp();
        CreateRegistry();
        // The unnamed stream is closed at the end of the statement, so the text is on disk before
        // any loader opens the file.
        std::ofstream(TempDir() / "a.txt") << "alpha";
        std::ofstream(TempDir() / "b.txt") << "beta";
        // The content of these files is not read: the window loader works from the file name
        // alone, so marked.window gives the stem "marked" and with it a Marker.
        for (const char* window : {"marked.window", "plain.window"}) std::ofstream(TempDir() / window) << "{}";
        AssetCatalog& catalog = AssetCatalog::Current();
        // The loader reports a failure by throwing; the text of the exception is what the tests
        // later look for in the error log.
        catalog.RegisterLoader("text", [](const std::filesystem::path& file) -> std::any {
            std::ifstream in(file);
            if (!in) throw std::runtime_error(file.string() + ": cannot read the file");
            return std::make_shared<std::string>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        });
        catalog.RegisterLoader("window", [](const std::filesystem::path& file) -> std::any {
            return std::make_shared<UI::WindowTemplate>(WindowOf(file.stem().string()));
        });
        // The entry "gone" names a file that SetUp does not write, so a load by the label
        // "letters" meets two readable files and one failure. The windows and scenes carry no
        // label and stay out of that load.
        catalog.SetLocations(TempDir(), {{"a", "a.txt", "text", {"letters"}},
                                         {"b", "b.txt", "text", {"letters"}},
                                         {"gone", "missing.txt", "text", {"letters"}},
                                         {"window/marked", "marked.window", "window", {}},
                                         {"window/plain", "plain.window", "window", {}},
                                         {"Bonus", "Scenes/Bonus.scene", AssetCatalog::SCENE_TYPE, {}},
                                         {"Shop", "Scenes/Shop.scene", AssetCatalog::SCENE_TYPE, {}}});
        // The scenes have no files either: an empty builder registered under the same path as in
        // the catalogue is enough to make them loadable.
        for (const char* path : {"Scenes/Bonus.scene", "Scenes/Shop.scene"})
            Engine::Current().Scenes().RegisterSceneBuilder(path, [](Scene&) {});
        assets = Orca::GetSystem<AssetLoadingSystem>();
    }

    static void Frames(int count) { Engine::Current().RunFrames(count); }

    // Coroutines take their arguments into their frame; a capturing lambda's captures would die with it.
    static Task<void> LoadInto(AssetLoadingSystem* assets, std::string key, Scene** scene) {
        *scene = co_await assets->LoadSceneAsync(std::move(key), SceneLoadMode::Additive);
    }
    // The keys are unloaded one after the other and the flag is set last, so it stays false if any
    // of the awaits does not finish.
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
    // The label matches "a", "b" and "gone", and Union asks for whatever matches any given key, so
    // a single load covers all three.
    assets->LoadAssetAsync(
        {"letters"},
        [&](const std::vector<std::any>& loaded) {
            letters = loaded;
            lettersDone = true;
        },
        MergeMode::Union, [&](float p) { progress.push_back(p); });
    // Operations are counted per call, not per asset: one load by key and one by label make 2,
    // although the label covers three assets.
    EXPECT_EQ(assets->CurrentOperationCount(), 2u);
    Frames(6);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(*a, "alpha");
    ASSERT_TRUE(lettersDone);
    EXPECT_EQ(letters.size(), 2u) << "the broken file is left out, the rest load";
    EXPECT_TRUE(log.Contains(LogLevel::Error, (TempDir() / "missing.txt").string() + ": cannot read the file"));
    ASSERT_GE(progress.size(), 2u);
    EXPECT_FLOAT_EQ(progress.front(), 0.0f);
    // Progress may repeat a value but must not fall, which is what sorted order in the list of
    // reports means.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(assets->CurrentOperationCount(), 0u);

    AssetCatalog& catalog = AssetCatalog::Current();
    EXPECT_EQ(catalog.CachedAssetCount(), 2u);
    // At this point "a" is held twice, by its own load and by the label load; this drops only the
    // first hold.
    assets->ReleaseLoadedTargetAsset(AssetReference("a"));
    assets->ReleaseLoadedTargetAsset(AssetReference("never-loaded"));  // nothing held: nothing happens
    catalog.UnloadUnusedAssets();
    EXPECT_EQ(catalog.CachedAssetCount(), 2u) << "the letters load still holds 'a'";
    // No call to UnloadUnusedAssets follows here: after everything is released, the cache has to
    // empty by itself within the next frames.
    assets->ReleaseAllLoadedAssets();
    Frames(2);
    EXPECT_EQ(catalog.CachedAssetCount(), 0u);
}

TEST_F(AssetLoadingSystemTest, AMissingKeyIsAnErrorNamingIt) {
    bool called = false;
    // The result starts out non-null, so finding null afterwards proves that the callback was
    // handed null and not merely left out.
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

TEST_F(AssetLoadingSystemTest, AHolderIsMadePerTypeOnFirstUseAndASecondLoadReplacesTheFirst) {
    assets->ReleaseLoadedTargetAsset(MaterialReference("a"));  // never loaded: no holder is made for it
    EXPECT_FALSE(ReferenceHandleHolder<MaterialReference>::HasInstance());
    int called = 0;
    // Both callbacks must run with the text "alpha", each adding 1, even though the second load
    // takes the place of the first under the same reference.
    for (int i = 0; i < 2; ++i)
        assets->LoadAssetAsync<std::string>(
            AssetReference("a"), [&](std::shared_ptr<std::string> a) { called += a != nullptr && *a == "alpha"; });
    assets->LoadAssetAsync(
        {"letters"}, [](const std::vector<std::any>&) {}, MergeMode::Union);
    std::vector<std::string> located;
    // This asks only where "b" is, not for the asset itself, but it still brings the holder for
    // atlas references into being.
    assets->LoadResourceLocationsAsync(AtlasReference("b"), [&](const AssetLoadingSystem::Locations& found) {
        for (const AssetLocation& location : found) located.push_back(location.key);
    });
    Frames(6);
    EXPECT_EQ(located, std::vector<std::string>{"b"});
    EXPECT_EQ(called, 2);
    EXPECT_EQ(assets->CurrentOperationCount(), 0u) << "the second load of 'a' is not left in flight";
    const CatalogAssetManager& manager = CatalogAssetManager::Current();
    EXPECT_EQ(manager.ReferenceHolders().size(), 2u) << "one for plain references, one for atlas references";
    EXPECT_EQ(manager.KeyListHolders().size(), 1u);
    EXPECT_FALSE(ReferenceHandleHolder<MaterialReference>::HasInstance());

    AssetCatalog& catalog = AssetCatalog::Current();
    // The label load and the remaining load of "a" are released here. Had the replaced load kept
    // its hold, "a" would stay in the cache and the count would be 1 instead of 0.
    assets->ReleaseLoadedTargetAssets(AssetLoadingSystem::Keys{"letters"});
    assets->ReleaseLoadedTargetAsset(AssetReference("a"));
    catalog.UnloadUnusedAssets();
    EXPECT_EQ(catalog.CachedAssetCount(), 0u) << "the replaced load of 'a' was released, not lost";
}

TEST_F(AssetLoadingSystemTest, AComponentReferenceCompletesWithTheComponentOfAnInactiveCopyUntilReleased) {
    std::shared_ptr<Marker> marker;
    assets->LoadAssetAsync<Marker>(ComponentReference<Marker>("window/marked"),
                                   [&](std::shared_ptr<Marker> loaded) { marker = std::move(loaded); });
    std::vector<std::shared_ptr<Marker>> others;
    // Two ways to fail: the plain window loads but has no Marker on its root, and "zebra" is not
    // in the catalogue at all. Both still call back, with null.
    for (const char* key : {"window/plain", "zebra"})
        assets->LoadAssetAsync<Marker>(ComponentReference<Marker>(key),
                                       [&](std::shared_ptr<Marker> loaded) { others.push_back(std::move(loaded)); });
    Frames(3);
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(marker->created) << "the copy never runs";
    EXPECT_FALSE(marker->GetGameObject().IsActiveInHierarchy());
    EXPECT_EQ(others, (std::vector<std::shared_ptr<Marker>>{nullptr, nullptr})) << "no Marker, no asset";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the asset catalogue has no asset with the key 'zebra'"));
    // The search includes inactive objects, since the one Marker it finds sits on the inactive
    // copy; the failed loads have added no other.
    EXPECT_EQ(engine().Scenes().FindComponents<Marker>(true).size(), 1u);

    // The systems are kept, as the game keeps them; the scene they stood in goes.
    Scene& active = engine().Scenes().GetActiveScene();
    // The loop walks a copy of the root list, so that marking a root to outlive the scene cannot
    // disturb the list being walked.
    for (const auto& root : std::vector(active.GetRootObjects())) root->DontDestroyOnLoad();
    engine().Scenes().UnloadScene(active);
    EXPECT_FALSE(marker->IsDestroyed()) << "the copy outlives scene loads";
    // A newly made reference with the same key and component type is enough to find the load; it
    // need not be the object used to start it.
    assets->ReleaseLoadedTargetAsset(ComponentReference<Marker>("window/marked"));
    // The test still owns a pointer to the Marker, so it is the release, not the loss of the last
    // pointer, that destroys the copy.
    EXPECT_TRUE(marker->IsDestroyed());
    AssetCatalog::Current().UnloadUnusedAssets();
    // The load of the plain window ended with null for its caller but was not released, so its
    // template keeps a place in the cache.
    EXPECT_EQ(AssetCatalog::Current().CachedAssetCount(), 1u) << "only the plain template is still held";
}

TEST_F(AssetLoadingSystemTest, EachKindOfReferenceTakesOnlyItsAssets) {
    struct Case {
        const char* asset;
        // Loaders hand over a shared pointer inside std::any, so the cases wrap their values the
        // same way; the last case is an empty std::any.
        std::any value;
        bool plain, atlas, material, component;
    };
    const std::vector<Case> cases = {
        {"atlas", std::make_shared<SpriteAtlas>(), true, true, false, false},
        {"material", std::make_shared<Material>(), true, false, true, false},
        {"template with the component", std::make_shared<UI::WindowTemplate>(WindowOf("marked")), true, false, false,
         true},
        {"template without it", std::make_shared<UI::WindowTemplate>(WindowOf("plain")), true, false, false, false},
        {"nothing", std::any(), false, false, false, false},
    };
    for (const Case& c : cases) {
        // The plain reference accepts every case except the empty value, while the others look at
        // the type, and the component reference also at what the template builds.
        EXPECT_EQ(AssetReference("k").ValidateAsset(c.value), c.plain) << c.asset;
        EXPECT_EQ(AtlasReference("k").ValidateAsset(c.value), c.atlas) << c.asset;
        EXPECT_EQ(MaterialReference("k").ValidateAsset(c.value), c.material) << c.asset;
        EXPECT_EQ(ComponentReference<Marker>("k").ValidateAsset(c.value), c.component) << c.asset;
    }
    // A string is not a window template, even when it spells the name of a window file that would
    // give a Marker.
    EXPECT_FALSE(ComponentReference<Marker>("k").ValidateAsset(std::string("marked.window")));
    EXPECT_TRUE(engine().Scenes().FindComponents<Marker>(true).empty()) << "checking leaves no copy behind";
}

TEST_F(AssetLoadingSystemTest, ASceneRequestedTwiceIsRefused) {
    Scene* first = nullptr;
    // The made-up address is never followed; it is only a non-null start value, so null afterwards
    // shows that the refused load did return.
    Scene* second = reinterpret_cast<Scene*>(1);
    LoadInto(assets, "Bonus", &first).Forget();
    LoadInto(assets, "Bonus", &second).Forget();
    // No frame has run yet: the refusal comes at once, while the first load is still under way, so
    // a scene counts as taken from the moment it is requested.
    EXPECT_EQ(second, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Tried to load, loaded scene!"));
    Frames(3);
    ASSERT_NE(first, nullptr);
    // The scene was loaded additively, and yet it becomes the active one.
    EXPECT_EQ(&Engine::Current().Scenes().GetActiveScene(), first);
}

// Only the engine's last scene is kept: the scenes loaded here all go while the main scene stands beside them,
// and a key never loaded here is passed over at once.
struct UnloadCase {
    const char* name;
    std::vector<std::string> loaded;
    // When false, only the last entry of the loaded list is unloaded by key, followed by a key
    // that was not loaded.
    bool unloadAll;
    bool onlyScene;  // the main scene is gone first, so the last scene loaded here is the engine's only one
    // The keys expected to remain, in the order they were loaded, because the test collects them
    // in that order.
    std::vector<std::string> left;
};

// GoogleTest finds this function through the type's namespace and prints the case's name in its
// messages instead of raw bytes.
void PrintTo(const UnloadCase& c, std::ostream* os) { *os << c.name; }

class SceneUnloadTest : public AssetLoadingSystemTest, public ::testing::WithParamInterface<UnloadCase> {};

TEST_P(SceneUnloadTest, OnlyTheEnginesLastSceneStays) {
    const UnloadCase& c = GetParam();
    SceneManager& sceneManager = Engine::Current().Scenes();
    Scene& main = sceneManager.GetActiveScene();
    const std::string mainPath = main.GetPath();  // the scene itself is gone once unloaded
    for (const std::string& key : c.loaded) {
        Scene* scene = nullptr;
        LoadInto(assets, key, &scene).Forget();
        // The frames run while the local pointer is still in scope, since the coroutine writes the
        // scene through its address.
        Frames(3);
        ASSERT_NE(scene, nullptr) << key;
    }
    if (c.onlyScene) {
        // The roots of the main scene are kept alive first, as the systems under test stand there
        // and would go down with it.
        for (const auto& root : std::vector(main.GetRootObjects())) root->DontDestroyOnLoad();
        sceneManager.UnloadScene(main);
    }
    bool done = false;
    if (c.unloadAll) {
        UnloadAll(assets, &done).Forget();
    } else {
        // The unknown key comes second, so the flag is set only if waiting for it ends as well.
        Unload(assets, {c.loaded.back(), "never"}, &done).Forget();
    }
    Frames(6);
    EXPECT_TRUE(done);
    std::vector<std::string> left;
    // The path is rebuilt from the key just as the catalogue has it: "Bonus" becomes
    // "Scenes/Bonus.scene".
    for (const std::string& key : c.loaded)
        if (sceneManager.FindSceneByPath("Scenes/" + key + ".scene") != nullptr) left.push_back(key);
    EXPECT_EQ(left, c.left);
    // The main scene must be untouched by the unloading: it is missing only in the cases where the
    // test itself removed it.
    EXPECT_EQ(sceneManager.FindSceneByPath(mainPath) != nullptr, !c.onlyScene);
}

// In the last case Bonus and Shop are loaded and the main scene is removed; unloading all takes
// Bonus, which leaves Shop as the engine's only scene, so Shop stays. The names become part of the
// test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneUnloadTest,
    ::testing::Values(UnloadCase{"OneBesideTheMainScene", {"Bonus"}, false, false, {}},
                      UnloadCase{"AllBesideTheMainScene", {"Bonus", "Shop"}, true, false, {}},
                      UnloadCase{"TheEnginesOnlyScene", {"Bonus"}, false, true, {"Bonus"}},
                      UnloadCase{"AllDownToTheEnginesOnlyScene", {"Bonus", "Shop"}, true, true, {"Shop"}}),
    [](const ::testing::TestParamInfo<UnloadCase>& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace OrcaWorks::Systems
