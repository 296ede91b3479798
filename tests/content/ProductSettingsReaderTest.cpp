/*
 * Checks how product settings are loaded from JSON, first from the file in the source tree, then
 * from files written to a temporary directory. A bad address or file must give an empty value and
 * one log entry, while a good address beside a bad one still loads. The log belongs to the fixture
 * and gathers entries across loads, so it is cleared before each new count.
 */
#include "content/ProductSettingsReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/EngineTest.h"

namespace OrcaWorks::TrailKnot::Content {
namespace {

namespace fs = std::filesystem;

class ProductSettingsReaderTest : public Testing::EngineTest {};

TEST_F(ProductSettingsReaderTest, ShippedSettingsNameBothPages) {
    const Systems::ProductSettings settings =
        ProductSettingsReader::Load(fs::path(TRAILKNOT_SOURCE_DIR) / "content" / ProductSettingsReader::FILE_NAME);
    EXPECT_TRUE(settings.privacyPolicyUrl.starts_with("https://"));
    EXPECT_TRUE(settings.storeReviewUrl.starts_with("https://"));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ProductSettingsReaderTest, AddressesThatAreNotWebPagesAndBrokenFilesAreLocatedWarnings) {
    const fs::path path = TempDir() / "product.json";
    std::ofstream(path) << R"({"privacyPolicyUrl": "file:///etc/passwd", "storeReviewUrl": "https://example.com/r"})";
    const Systems::ProductSettings settings = ProductSettingsReader::Load(path);
    EXPECT_EQ(settings.privacyPolicyUrl, "");
    EXPECT_EQ(settings.storeReviewUrl, "https://example.com/r");
    ASSERT_EQ(log.Entries().size(), 1u);
    // Column 22 is the opening quote of the value: the brace, the 18 characters of the quoted key,
    // the colon and a space fill columns 1 to 21.
    EXPECT_NE(log.Entries()[0].message.find(path.string() + ":1:22: 'privacyPolicyUrl' must be an http or https"),
              std::string::npos)
        << log.Entries()[0].message;

    struct Case {
        const char* name;
        std::string text;
        std::string warning;
    };
    // The object is level 1 and its first bracket stands at column 20, so bracket 32 opens level
    // 33 at column 51. The large text is 1048576 spaces and two braces, two bytes over the limit.
    const std::vector<Case> cases = {
        {"broken", "{ broken", ":1:3: invalid JSON"},
        {"nested", R"({"storeReviewUrl": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
         ":1:51: invalid JSON: nested deeper than 32 levels"},
        {"not an object", "\"https://example.com\"", ":1:1: the product settings are one JSON object"},
        {"too large", "{" + std::string(1 << 20, ' ') + "}", ": the file is larger than 1024 KiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        std::ofstream(path, std::ios::trunc) << c.text;
        EXPECT_EQ(ProductSettingsReader::Load(path).storeReviewUrl, "");
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_NE(log.Entries()[0].message.find(path.string() + c.warning), std::string::npos)
            << log.Entries()[0].message;
    }
    log.Clear();
    EXPECT_EQ(ProductSettingsReader::Load(TempDir() / "none.json").storeReviewUrl, "");
    EXPECT_EQ(log.Entries().size(), 1u);
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Content
