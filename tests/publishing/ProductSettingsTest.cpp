/*
 * Loads product settings from the shipped file and from files written on the spot, and checks
 * which addresses are accepted and how many log entries each load adds.
 */
#include "publishing/ProductSettings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/EngineTest.h"

namespace OrcaWorks::Systems {
namespace {

class ProductSettingsTest : public Testing::EngineTest {};

TEST_F(ProductSettingsTest, ShippedSettingsNameBothPages) {
    const ProductSettings settings = ProductSettings::Load(std::string(TRAILKNOT_SOURCE_DIR) + "/content/product.json");
    EXPECT_TRUE(settings.privacyPolicyUrl.starts_with("https://"));
    EXPECT_TRUE(settings.storeReviewUrl.starts_with("https://"));
    EXPECT_EQ(ProductSettings::Shipped().privacyPolicyUrl, settings.privacyPolicyUrl);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ProductSettingsTest, AddressesThatAreNotWebPagesAndBrokenFilesLeaveThePagesUnopened) {
    const std::string path = (TempDir() / "product.json").string();
    // The temporary stream closes at the end of the statement, so the text is on disk before Load
    // reads it.
    std::ofstream(path) << R"({"privacyPolicyUrl": "file:///etc/passwd", "storeReviewUrl": "https://example.com/r"})";
    const ProductSettings settings = ProductSettings::Load(path);
    // Addresses are judged one by one: the file address is dropped with one log entry, while the
    // web address beside it is kept.
    EXPECT_EQ(settings.privacyPolicyUrl, "");
    EXPECT_EQ(settings.storeReviewUrl, "https://example.com/r");
    EXPECT_EQ(log.Entries().size(), 1u);

    // Opening the stream again truncates the file, so nothing of the valid JSON remains.
    std::ofstream(path) << "{ broken";
    EXPECT_EQ(ProductSettings::Load(path).storeReviewUrl, "");
    EXPECT_EQ(ProductSettings::Load((TempDir() / "none.json").string()).storeReviewUrl, "");
    // The unreadable JSON and the missing file add one entry each: 1 + 1 + 1 = 3. Neither makes
    // Load throw.
    EXPECT_EQ(log.Entries().size(), 3u);
}

}  // namespace
}  // namespace OrcaWorks::Systems
