/*
 * Checks how the asset catalogue finds, loads, shares and frees assets, using a small index and a
 * loader that needs no real files. Loads are asynchronous: a request returns a handle at once, and
 * the tests step frames with RunFrames before they look at its status, result or error. The
 * fixture's read counter shows when the catalogue went to the loader and when it served an asset
 * it already held. Freeing takes two steps, releasing the handles and then calling
 * UnloadUnusedAssets.
 */
#include "platform/assets/AssetCatalog.h"

#include <gtest/gtest.h>

#include <any>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/EngineTest.h"

namespace OrcaWorks::Platform {
namespace {

// A catalogue of four "word" assets whose loader counts its reads; "broken" throws.
class AssetCatalogTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        catalog().RegisterLoader("word", [this](const std::filesystem::path& file) -> std::any {
            // Counted before the throw, so an attempt to read "broken" counts as a read as well.
            ++reads[file.filename().string()];
            if (file.filename() == "broken") throw std::runtime_error("broken: not a word");
            return file.filename().string();
        });
        // An entry holds key, file, type and labels. Two of them are there for the edge cases: "n"
        // has a type without a registered loader, and "Shop" is a scene that shares the label
        // "letters" with the words.
        catalog().SetLocations(TempDir(), {{"a", "a", "word", {"letters", "vowels"}},
                                           {"b", "b", "word", {"letters"}},
                                           {"broken", "broken", "word", {"letters"}},
                                           {"n", "n", "number", {"vowels"}},
                                           {"Shop", "Scenes/Shop.scene", AssetCatalog::SCENE_TYPE, {"letters"}}});
    }

    static AssetCatalog& catalog() { return AssetCatalog::Current(); }

    static std::vector<std::string> Keys(const std::vector<AssetLocation>& locations) {
        std::vector<std::string> keys;
        for (const AssetLocation& location : locations) keys.push_back(location.key);
        return keys;
    }

    // The cast by reference throws std::bad_any_cast when the result is empty or not a list, so
    // check that the load succeeded before calling this.
    static std::vector<std::string> Words(const AssetHandle& handle) {
        std::vector<std::string> words;
        for (const std::any& asset : std::any_cast<const std::vector<std::any>&>(handle->Result()))
            words.push_back(std::any_cast<std::string>(asset));
        return words;
    }

    std::map<std::string, int> reads;
};

// Keys and labels are looked up alike, so "letters" with "a" intersects to "a". Asking for "b",
// "a" gives "a", "b", the order of the index and not of the request. An empty type accepts every
// type, and an empty key list finds nothing, even as an intersection.
TEST_F(AssetCatalogTest, KeysAndLabelsLocateByUnionOrIntersectionInIndexOrder) {
    const struct {
        std::vector<std::string> keys;
        MergeMode mode;
        std::string type;
        std::vector<std::string> found;
    } cases[] = {
        {{"b", "a"}, MergeMode::Union, "", {"a", "b"}},
        {{"vowels"}, MergeMode::Union, "", {"a", "n"}},
        {{"letters", "vowels"}, MergeMode::Intersection, "", {"a"}},
        {{"letters", "a"}, MergeMode::Intersection, "", {"a"}},
        {{"letters"}, MergeMode::Union, "word", {"a", "b", "broken"}},
        {{"letters"}, MergeMode::Union, AssetCatalog::SCENE_TYPE, {"Shop"}},
        {{}, MergeMode::Intersection, "", {}},
        {{"nothing"}, MergeMode::Union, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.keys) + " " + c.type);
        EXPECT_EQ(Keys(catalog().Locate(c.keys, c.mode, c.type)), c.found);
    }
}

TEST_F(AssetCatalogTest, AListLoadsOneFileAFrameAndLeavesOutAFileThatDoesNotLoad) {
    const AssetHandle load = catalog().LoadAssetsAsync({"letters"}, MergeMode::Union);
    std::vector<float> progress;
    // The label covers three words, a, b and broken, so three frames are needed. The load must
    // still be unfinished at the start of the third.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_FALSE(load->IsDone());
        RunFrames(1);
        progress.push_back(load->PercentComplete());
    }
    // Progress moves in thirds: the scene is not counted, whereas the file that throws uses up its
    // frame and its share like the others.
    EXPECT_EQ(progress, (std::vector<float>{1.0f / 3.0f, 2.0f / 3.0f, 1.0f}));
    ASSERT_EQ(load->Status(), AssetOperationStatus::Succeeded);
    EXPECT_EQ(Words(load), (std::vector<std::string>{"a", "b"}));  // the scene is not an asset
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken: not a word"));
}

// Unlike a list, a single load fails as a whole when its file does not load. A scene's key gets
// the same error as an unknown key, although the index contains it.
TEST_F(AssetCatalogTest, OneAssetFailsWithItsCause) {
    const struct {
        std::string key;
        std::string error;
    } cases[] = {
        {"nothing", "the asset catalogue has no asset with the key 'nothing'"},
        {"Shop", "the asset catalogue has no asset with the key 'Shop'"},
        {"broken", "broken: not a word"},
        {"n", "no loader for assets of type 'number' (key 'n')"},
    };
    for (const auto& c : cases) {
        const AssetHandle load = catalog().LoadAssetAsync(c.key);
        RunFrames(1);
        ASSERT_TRUE(load->IsDone()) << c.key;
        EXPECT_EQ(load->Status(), AssetOperationStatus::Failed) << c.key;
        EXPECT_EQ(load->Error(), c.error);
        EXPECT_FALSE(load->Result().has_value()) << c.key;
    }
    // Failed loads must leave no entry behind in the cache.
    EXPECT_EQ(catalog().CachedAssetCount(), 0u);
}

TEST_F(AssetCatalogTest, AnAssetIsReadOnceWhileHeldAndFreedOnceNoHandleHoldsIt) {
    const AssetHandle first = catalog().LoadAssetAsync("a");
    // Requested before the first load has run, so both handles have to share one read, not start
    // two.
    const AssetHandle second = catalog().LoadAssetAsync("a");
    RunFrames(1);
    EXPECT_EQ(std::any_cast<std::string>(second->Result()), "a");
    EXPECT_EQ(reads["a"], 1);

    // Releasing empties this handle at once, but the asset stays cached for as long as another
    // handle holds it.
    catalog().Release(first);
    EXPECT_FALSE(first->IsValid());
    EXPECT_FALSE(first->Result().has_value());
    catalog().UnloadUnusedAssets();
    EXPECT_EQ(catalog().CachedAssetCount(), 1u) << "the second handle still holds it";
    catalog().Release(second);
    catalog().Release(second);  // a second release changes nothing
    catalog().UnloadUnusedAssets();
    EXPECT_EQ(catalog().CachedAssetCount(), 0u);

    RunFrames(1);
    const AssetHandle again = catalog().LoadAssetAsync("a");
    RunFrames(1);
    // A second read proves that the asset had really been dropped; a cached one would have left
    // the count at 1.
    EXPECT_EQ(reads["a"], 2);
}

TEST_F(AssetCatalogTest, ALoadReleasedWhileInFlightHoldsNothingOnceItEnds) {
    const AssetHandle load = catalog().LoadAssetsAsync({"letters"}, MergeMode::Union);
    // One frame reads only "a". The three frames after the release would be enough for "b" and
    // "broken", so a count of 0 for "b" shows that the load stopped early, though it still reports
    // itself done.
    RunFrames(1);
    catalog().Release(load);
    RunFrames(3);
    EXPECT_TRUE(load->IsDone());
    EXPECT_FALSE(load->Result().has_value());
    EXPECT_EQ(reads["b"], 0) << "nothing more is read for a released load";
    catalog().UnloadUnusedAssets();
    EXPECT_EQ(catalog().CachedAssetCount(), 0u);
}

TEST_F(AssetCatalogTest, AChainRunsItsStepOnTheFirstResultAndFailsWithTheFirst) {
    const AssetHandle word = catalog().Chain(catalog().LoadAssetAsync("b"), [](const std::any& asset) -> std::any {
        return std::any_cast<std::string>(asset) + "!";
    });
    // The step must be skipped when its source fails, and the chain's handle takes over the
    // source's error unchanged.
    const AssetHandle broken = catalog().Chain(catalog().LoadAssetAsync("broken"), [](const std::any&) -> std::any {
        ADD_FAILURE() << "the step of a failed load runs";
        return {};
    });
    // The source has already succeeded here, so the failure can only come from the step. Its
    // exception has to end up as the handle's error and not escape from the frame.
    const AssetHandle throwing = catalog().Chain(
        AssetCatalog::Completed(1), [](const std::any&) -> std::any { throw std::runtime_error("the step failed"); });
    RunFrames(3);
    EXPECT_EQ(std::any_cast<std::string>(word->Result()), "b!");
    EXPECT_EQ(broken->Status(), AssetOperationStatus::Failed);
    EXPECT_EQ(broken->Error(), "broken: not a word");
    EXPECT_EQ(throwing->Status(), AssetOperationStatus::Failed);
    EXPECT_EQ(throwing->Error(), "the step failed");
}

}  // namespace
}  // namespace OrcaWorks::Platform
