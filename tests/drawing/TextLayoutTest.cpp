#include "drawing/TextLayout.h"

#include <gtest/gtest.h>

namespace OrcaWorks::Drawing {
namespace {

TEST(TextLayoutTest, DecodesUtf8AndReadsStrayBytesAsLatin1) {
    EXPECT_EQ(DecodeText("a\xC3\xA9%"), U"a\u00E9%");
    EXPECT_EQ(DecodeText("caf\xE9"), U"caf\u00E9");      // Latin-1 é
    EXPECT_EQ(DecodeText("\xC0\xAF"), U"\u00C0\u00AF");  // an overlong form is not UTF-8
}

}  // namespace
}  // namespace OrcaWorks::Drawing
