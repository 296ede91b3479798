// Font files that cannot be used are refused with their name before the rasteriser reads a byte of them.
#include "drawing/Font.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/storage/FileSystem.h"

namespace OrcaWorks::Drawing {
namespace {

using Bytes = std::vector<std::uint8_t>;
using ::testing::HasSubstr;

const std::string SHIPPED = TRAILKNOT_SOURCE_DIR "/content/fonts/DejaVuSans.ttf";

// Numbers in a font file have their high byte first: 00 01 00 00 reads as 65536. The first byte is
// widened to unsigned before the shift, because 0x80 or more shifted by 24 does not fit an int.
// The caller has to keep at + 3 inside the bytes, as nothing checks it.
std::uint32_t Read32(const Bytes& bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 |
           bytes[at + 3];
}
std::uint16_t Read16(const Bytes& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] << 8 | bytes[at + 1]);
}
void Write16(Bytes& bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<std::uint8_t>(value >> 8);
    bytes[at + 1] = static_cast<std::uint8_t>(value);
}
// Stores the high half first, in the same byte order that Read32 expects.
void Write32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    Write16(bytes, at, static_cast<std::uint16_t>(value >> 16));
    Write16(bytes, at + 2, static_cast<std::uint16_t>(value));
}

// The table directory's record of `tag`: its offset in the file is at +8, its length at +12.
std::size_t RecordOf(const Bytes& font, const char* tag) {
    // The directory starts after a header of 12 bytes, has 16 bytes for each table, and the header
    // gives their number at offset 4. With two tables the records are at 12 and 28, and the loop
    // ends at 44.
    for (std::size_t record = 12; record < 12 + 16u * Read16(font, 4); record += 16)
        if (std::string(font.begin() + static_cast<std::ptrdiff_t>(record),
                        font.begin() + static_cast<std::ptrdiff_t>(record) + 4) == tag)
            return record;
    // Marks the test as failed but does not stop it; the caller goes on with record 0.
    ADD_FAILURE() << "no " << tag;
    return 0;
}
std::size_t TableOf(const Bytes& font, const char* tag) { return Read32(font, RecordOf(font, tag) + 8); }

// Where glyph `glyph` starts in glyf (the shipped font has long loca offsets).
std::size_t GlyphStart(const Bytes& font, std::size_t glyph) {
    // Each loca entry takes 4 bytes and counts from the start of glyf, not of the file. For glyph
    // 126 the entry is 504 bytes into loca.
    return TableOf(font, "glyf") + Read32(font, TableOf(font, "loca") + 4 * glyph);
}
constexpr std::size_t COMPOSITE_GLYPH = 126;

// Font bytes in a file of their own, removed afterwards.
class FontFile {
public:
    // The process number keeps test programs that run side by side apart, and the counter keeps
    // the files of one process apart. The stream is closed when its statement ends, so the font
    // can be read as soon as the object exists.
    explicit FontFile(const Bytes& bytes)
        : path(std::filesystem::temp_directory_path() /
               ("trailknot-font-test-" + std::to_string(::getpid()) + "-" + std::to_string(count++) + ".ttf")) {
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    ~FontFile() { std::filesystem::remove(path); }
    // A copy would share the path, and whichever object went first would remove the file under the
    // other.
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    const std::filesystem::path path;

private:
    static inline int count = 0;
};  // an accented letter: a base and an accent

struct Case {
    const char* name;
    // Takes the font by value, so a case spoils its own copy and the shipped bytes stay whole for
    // the next one.
    std::function<Bytes(Bytes)> spoil;
    const char* fault;
};

TEST(FontTest, AFontWhoseStructureDoesNotFitItsSizeIsRefusedNamingTheFile) {
    const Bytes shipped = Platform::FileSystem::ReadAllBytes(SHIPPED);
    // The text is 12 bytes long, as much as a font header, so it is refused for how it starts and
    // not for its length. The cut at 100 bytes leaves room for five whole records, (100 - 12) /
    // 16, fewer than the tables the other cases look up.
    const Case cases[] = {
        {"empty", [](Bytes) { return Bytes{}; }, "0 bytes, too short for a font"},
        {"text", [](Bytes) { return Bytes{'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't', '!', '!'}; },
         "does not start as a TrueType font"},
        {"cut in its directory", [](Bytes f) { return Bytes(f.begin(), f.begin() + 100); },
         "table directory is cut short"},
        {"cut in half",
         [](Bytes f) {
             // The directory stands at the front and survives the cut, but it still describes
             // tables in the half that is gone.
             f.resize(f.size() / 2);
             return f;
         },
         "table lies past the end of the file"},
        {"short head",
         [](Bytes f) {
             // Changes only the length in the directory record; the table itself stays as it was.
             Write32(f, RecordOf(f, "head") + 12, 20);
             return f;
         },
         "the head table is cut short"},
        {"no horizontal metrics",
         [](Bytes f) {
             Write16(f, TableOf(f, "hhea") + 34, 0);
             return f;
         },
         "gives no horizontal metrics"},
        {"character map past its table",
         [](Bytes f) {
             Write32(f, TableOf(f, "cmap") + 8, 0x00FFFFFF);
             return f;
         },
         "the cmap table is cut short"},
        {"glyph outside glyf",
         [](Bytes f) {
             // Entry 40 is where glyph 40 starts and also where glyph 39 ends, which is why the
             // error names glyph 39.
             Write32(f, TableOf(f, "loca") + 4 * 40, 0x7FFFFFFF);
             return f;
         },
         "places glyph 39 outside glyf"},
        {"glyph made of itself",
         [](Bytes f) {
             // A glyph starts with 10 bytes of header. In a composite the flags of the first part
             // follow, then at +12 the number of the glyph to use, here made to point back at
             // itself.
             Write16(f, GlyphStart(f, COMPOSITE_GLYPH) + 12, COMPOSITE_GLYPH);
             return f;
         },
         "glyph 126 is made of itself"},
        {"kerning past its table",
         [](Bytes f) {
             Write16(f, TableOf(f, "GPOS") + 8, 0xFFF0);
             return f;
         },
         "the GPOS table is cut short"},
    };
    for (const Case& c : cases) {
        // Lives until the end of the round, so the file is still there while the font is loaded
        // from it.
        const FontFile file(c.spoil(shipped));
        try {
            const Font font(file.path);
            ADD_FAILURE() << "accepted the font " << c.name;
        } catch (const Font::Error& e) {
            EXPECT_THAT(e.what(), HasSubstr(file.path.string() + ": not a usable TrueType font: ")) << c.name;
            EXPECT_THAT(e.what(), HasSubstr(c.fault)) << c.name;
        }
    }
    EXPECT_THROW(Font(TRAILKNOT_SOURCE_DIR "/no/such/font.ttf"), Font::Error);
}

TEST(FontTest, TheShippedFontDrawsItsLettersAndKerns) {
    const Font font(SHIPPED);
    const int a = font.GlyphIndex(U'A');
    const int v = font.GlyphIndex(U'V');
    EXPECT_NE(a, 0);
    EXPECT_LT(font.Kerning(a, v, 100.0f), 0.0f) << "A and V sit closer";
    EXPECT_GT(font.GlyphBitmap(font.GlyphIndex(U'\u00e9'), 30).width, 0) << "a composite letter";
    // Glyph numbers in a TrueType font have 16 bits, so a million is beyond any font.
    EXPECT_EQ(font.GlyphBitmap(1'000'000, 30).width, font.GlyphBitmap(0, 30).width) << "an unknown glyph is glyph 0";
}

// An ascent of one unit over the shipped outlines: at 200 pixels, an "A" would be a bitmap of some 300,000 pixels a
// side.
TEST(FontTest, AGlyphLargerThanAnyScreenIsLeftOutRatherThanExhaustingMemory) {
    Bytes spoiled = Platform::FileSystem::ReadAllBytes(SHIPPED);
    // Offsets 4 and 6 of hhea hold the ascent and descent. With 1 and 0 the font is one unit high,
    // so a size of 200 pixels means 200 pixels for each unit, and an outline 1,500 units high
    // would need 300,000.
    Write16(spoiled, TableOf(spoiled, "hhea") + 4, 1);
    Write16(spoiled, TableOf(spoiled, "hhea") + 6, 0);
    const FontFile file(spoiled);
    const Font font(file.path);
    const Font::Bitmap& bitmap = font.GlyphBitmap(font.GlyphIndex(U'A'), 200);
    EXPECT_EQ(bitmap.width, 0);
    EXPECT_TRUE(bitmap.coverage.empty());
}

}  // namespace
}  // namespace OrcaWorks::Drawing
