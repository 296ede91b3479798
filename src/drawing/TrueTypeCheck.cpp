/*
 * Reads a font's bytes the way a rasteriser would but keeps no result: each helper follows the
 * offsets and counts it finds and throws through Fail once one leads out of its table. Check
 * builds a map of tables from the directory, takes the counts and formats that later steps need
 * from head, hhea and maxp, then hands the other tables to their own checkers. Span carries the
 * bounds, since each narrower view is cut from a checked one. Glyphs take two passes, first each
 * glyph alone, then point totals across composites. Spans only point into the caller's vector,
 * which must stay unchanged meanwhile.
 */
#include "drawing/TrueTypeCheck.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

namespace OrcaWorks::Drawing {

namespace {

constexpr std::uint32_t TRUETYPE_VERSION = 0x00010000;
constexpr std::uint32_t APPLE_TRUETYPE_VERSION = 0x74727565;  // "true"
// Deepest level at which one descent of ExpandedPoints may total a glyph, the starting glyph being
// level 0.
constexpr int MAX_COMPOSITE_DEPTH = 16;
// Far above any real glyph; a few nested composites could otherwise ask for gigabytes of outline.
constexpr std::uint64_t MAX_GLYPH_POINTS = 1u << 20;

[[noreturn]] void Fail(const std::string& reason) { throw std::runtime_error(reason); }

// Bytes of one table, or of a part of it up to the table's end; every read is checked against that end.
class Span {
public:
    Span(const std::uint8_t* data_, std::size_t size_, std::string name_)
        : data(data_), size(size_), name(std::move(name_)) {}

    std::size_t Size() const { return size; }
    const std::string& Name() const { return name; }

    // Testing `at` first keeps size - at from wrapping, and comparing count with that remainder
    // avoids an overflowing at + count. With size 10 and at 8, a count of 2 passes and 3 throws. A
    // count of 0 at the very end passes.
    void Need(std::size_t at, std::size_t count) const {
        if (at > size || count > size - at) Fail("the " + name + " table is cut short");
    }
    std::uint8_t U8(std::size_t at) const {
        Need(at, 1);
        return data[at];
    }
    std::uint16_t U16(std::size_t at) const {
        Need(at, 2);
        // TrueType numbers are big-endian: bytes 0x01 0x02 give 0x0102, which is 258.
        return static_cast<std::uint16_t>(data[at] << 8 | data[at + 1]);
    }
    std::int16_t S16(std::size_t at) const { return static_cast<std::int16_t>(U16(at)); }
    std::uint32_t U32(std::size_t at) const {
        Need(at, 4);
        // The casts come before the shifts because a byte promoted to int could be shifted into
        // the sign bit by 24.
        return static_cast<std::uint32_t>(data[at]) << 24 | static_cast<std::uint32_t>(data[at + 1]) << 16 |
               static_cast<std::uint32_t>(data[at + 2]) << 8 | data[at + 3];
    }
    // From `at` to this span's end.
    Span From(std::size_t at) const {
        // An offset equal to the size is accepted and gives an empty span, whose first read then
        // throws.
        Need(at, 0);
        return {data + at, size - at, name};
    }
    Span Part(std::size_t at, std::size_t count) const {
        Need(at, count);
        return {data + at, count, name};
    }
    Span Renamed(std::string newName) const { return {data, size, std::move(newName)}; }

private:
    const std::uint8_t* data;
    std::size_t size;
    std::string name;
};

// A tag as text for a message; a hostile file's bytes are not printed as they are.
std::string TagText(const Span& file, std::size_t at) {
    std::string tag;
    for (std::size_t i = 0; i < 4; ++i) {
        const char c = static_cast<char>(file.U8(at + i));
        tag += c >= 0x20 && c < 0x7F ? c : '?';
    }
    return tag;
}

// The tables by tag, each within the file; the first of a repeated tag counts, as it does for the rasteriser.
std::map<std::string, Span> ReadDirectory(const Span& file) {
    if (file.Size() < 12) Fail("it is " + std::to_string(file.Size()) + " bytes, too short for a font");
    const std::uint32_t version = file.U32(0);
    if (version != TRUETYPE_VERSION && version != APPLE_TRUETYPE_VERSION) Fail("it does not start as a TrueType font");
    const std::uint16_t count = file.U16(4);
    // The 12 header bytes were checked above, so the subtraction cannot wrap. Records take 16
    // bytes each: 10 tables need a file of at least 172 bytes.
    if (file.Size() - 12 < std::size_t{16} * count) Fail("its table directory is cut short");
    std::map<std::string, Span> tables;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t record = 12 + 16 * i;
        const std::string tag = TagText(file, record);
        const std::uint32_t offset = file.U32(record + 8);
        const std::uint32_t length = file.U32(record + 12);
        // The same order of tests as in Span::Need, done here so that the message can give the
        // numbers.
        if (offset > file.Size() || length > file.Size() - offset)
            Fail("the " + tag + " table lies past the end of the file (" + std::to_string(offset) + " + " +
                 std::to_string(length) + " bytes of " + std::to_string(file.Size()) + ")");
        // emplace leaves an existing key alone, which is what keeps the first of two equal tags.
        // Renaming makes later messages name the table instead of the file.
        tables.emplace(tag, file.Part(offset, length).Renamed(tag));
    }
    return tables;
}

// The reference points into the map, so the map has to outlive its use.
const Span& Required(const std::map<std::string, Span>& tables, const char* tag) {
    const auto found = tables.find(tag);
    if (found == tables.end()) Fail(std::string("it has no ") + tag + " table");
    return found->second;
}

// The character map subtables the rasteriser would pick: Unicode ones.
void CheckCharacterMap(const Span& cmap) {
    const std::uint16_t count = cmap.U16(2);
    // Records of 8 bytes follow from byte 4: platform, encoding, then a 32-bit offset counted from
    // the start of cmap.
    cmap.Need(4, std::size_t{8} * count);
    bool usable = false;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint16_t platform = cmap.U16(4 + 8 * i);
        const std::uint16_t encoding = cmap.U16(6 + 8 * i);
        // Platform 0 is Unicode itself; platform 3 is Windows, where encoding 1 covers the basic
        // plane and 10 the full range. Other records are passed over and do not count as usable.
        if (!(platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10)))) continue;
        usable = true;
        const Span map = cmap.From(cmap.U32(8 + 8 * i));
        switch (const std::uint16_t format = map.U16(0)) {
            // The stored length includes the 6-byte header, so a smaller value is raised to 6.
            case 0: map.Need(0, std::max<std::size_t>(map.U16(2), 6)); break;
            case 4: {
                // The file stores twice the number of segments.
                const std::size_t segments = map.U16(6) >> 1;
                if (segments == 0) Fail("a cmap subtable has no segments");
                // The binary search trusts these three to match the segment count.
                std::size_t power = 1;
                std::uint16_t selector = 0;
                // Finds the largest power of two not above the segment count, and its exponent.
                // For 39 segments that is 32 and 5, leaving a remainder of 7; the file holds 64, 5
                // and 14, as the first and last are stored doubled.
                while (power * 2 <= segments) {
                    power *= 2;
                    ++selector;
                }
                if (map.U16(8) >> 1 != power || map.U16(10) != selector || map.U16(12) >> 1 != segments - power)
                    Fail("a cmap subtable's search fields do not match its segments");
                // Four arrays of 2 bytes per segment (ends, starts, deltas, range offsets) plus 14
                // header bytes and 2 bytes of padding after the ends.
                map.Need(0, 16 + 8 * segments);
                for (std::size_t item = 0; item < segments; ++item) {
                    const std::size_t rangeOffsetAt = 16 + 6 * segments + 2 * item;
                    const std::uint16_t rangeOffset = map.U16(rangeOffsetAt);
                    const std::uint16_t start = map.U16(16 + 2 * segments + 2 * item);
                    const std::uint16_t end = map.U16(14 + 2 * item);
                    // A range offset counts bytes from its own position to the glyph entry of the
                    // segment's first character. Checking the last character's entry covers those
                    // before it: for characters 65 to 90 it lies 50 bytes further on.
                    if (rangeOffset != 0 && end >= start)
                        map.Need(rangeOffsetAt + rangeOffset + std::size_t{2} * (end - start), 2);
                }
                break;
            }
            case 6: map.Need(10, std::size_t{2} * map.U16(8)); break;
            // Both formats share one layout: a 32-bit group count at byte 12, then groups of 12
            // bytes.
            case 12:
            case 13: map.Need(16, std::size_t{12} * map.U32(12)); break;
            default: Fail("a cmap subtable has format " + std::to_string(format) + ", which is not read");
        }
    }
    if (!usable) Fail("it has no Unicode character map");
}

// Filled glyph by glyph in the first pass; ExpandedPoints then replaces each entry of points by
// the total with all parts.
struct Outlines {
    std::uint16_t glyphCount = 0;
    std::vector<std::vector<std::uint16_t>> parts;  // the glyphs each composite glyph is made of
    std::vector<std::uint64_t> points;              // a simple glyph's points
};

// Needs at least one contour, as the point count is taken from the last contour's end.
void CheckSimpleGlyph(const Span& glyph, int contours, std::size_t index, Outlines& outlines) {
    const std::string where = "glyph " + std::to_string(index);
    int previousEnd = -1;
    for (int j = 0; j < contours; ++j) {
        const int end = glyph.U16(10 + 2 * static_cast<std::size_t>(j));
        // Strictly rising ends give every contour at least one point; starting from -1 lets the
        // first one end at point 0. Ends of 3 and 7 mean 8 points.
        if (end <= previousEnd) Fail(where + "'s contours are out of order");
        previousEnd = end;
    }
    const std::size_t pointCount = static_cast<std::size_t>(previousEnd) + 1;
    std::size_t at = 10 + 2 * static_cast<std::size_t>(contours);
    // Skips the instructions, whose length stands in the 2 bytes before them.
    at += 2 + glyph.U16(at);
    std::vector<std::uint8_t> flags(pointCount);
    std::uint8_t flag = 0;
    std::uint8_t repeats = 0;
    for (std::size_t i = 0; i < pointCount; ++i) {
        if (repeats == 0) {
            flag = glyph.U8(at++);
            // Bit 8 announces a byte telling how many further points share this flag: a repeat
            // byte of 3 makes the flag serve four points.
            if ((flag & 8) != 0) repeats = glyph.U8(at++);
        } else {
            --repeats;
        }
        flags[i] = flag;
    }
    // All x coordinates come before all y ones. A short coordinate takes 1 byte, one equal to the
    // previous takes none and any other 2. The short bit is tested first because the second bit
    // then holds the sign instead.
    for (const std::uint8_t f : flags) at += (f & 2) != 0 ? 1 : (f & 16) != 0 ? 0 : 2;
    for (const std::uint8_t f : flags) at += (f & 4) != 0 ? 1 : (f & 32) != 0 ? 0 : 2;
    glyph.Need(0, at);
    // A contour that starts off the curve is closed through its next point, which the last point has not.
    const std::size_t lastStart = contours > 1 ? glyph.U16(10 + 2 * static_cast<std::size_t>(contours - 2)) + 1u : 0;
    // Bit 1 marks a point on the curve. With contour ends 3 and 4, the last contour is point 4
    // alone, and it must have that bit.
    if (lastStart == pointCount - 1 && (flags.back() & 1) == 0) Fail(where + " ends in a lone point off its curve");
    outlines.points[index] = pointCount;
}

// Walks the part records, each made of flags, a glyph index, two placement arguments and an
// optional scale. Every round moves on by at least 6 bytes, so the loop ends at the last record or
// throws at the glyph's end.
void CheckCompositeGlyph(const Span& glyph, std::size_t index, Outlines& outlines) {
    std::size_t at = 10;
    bool more = true;
    while (more) {
        const std::uint16_t flags = glyph.U16(at);
        const std::uint16_t part = glyph.U16(at + 2);
        at += 4;
        // Bit 2 says that the arguments are x and y distances; without it they are numbers of
        // points to be matched.
        if ((flags & 2) == 0) Fail("glyph " + std::to_string(index) + " places a part by its points");
        at += (flags & 1) != 0 ? 4 : 2;
        // The scale is one 2-byte number, one for each axis, or a matrix of four.
        at += (flags & 8) != 0 ? 2 : (flags & 64) != 0 ? 4 : (flags & 128) != 0 ? 8 : 0;
        glyph.Need(0, at);
        // Keeping out indices from glyphCount up lets ExpandedPoints use each part as an index
        // into its vectors.
        if (part < outlines.glyphCount) outlines.parts[index].push_back(part);
        more = (flags & 32) != 0;
    }
}

// The points a glyph's outline expands to, its parts' included; refuses a glyph made of itself.
std::uint64_t ExpandedPoints(Outlines& outlines, std::size_t index, std::vector<std::uint8_t>& state, int depth) {
    // A state of 0 means not visited, 1 on the current descent and 2 finished. A finished glyph's
    // entry already holds its total, so a part shared by many composites is added up once.
    if (state[index] == 2) return outlines.points[index];
    if (state[index] == 1 || depth > MAX_COMPOSITE_DEPTH)
        Fail("glyph " + std::to_string(index) + " is made of itself or nested too deep");
    // Set before descending, so that a chain of parts leading back to this glyph meets it and
    // throws.
    state[index] = 1;
    std::uint64_t total = outlines.points[index];
    for (const std::uint16_t part : outlines.parts[index]) {
        total += ExpandedPoints(outlines, part, state, depth + 1);
        // Tested after each part, so the sum stops soon after the limit and cannot overflow. Parts
        // of 40 and 12 points make a composite of 52.
        if (total > MAX_GLYPH_POINTS) Fail("glyph " + std::to_string(index) + " has too many points");
    }
    outlines.points[index] = total;
    state[index] = 2;
    return total;
}

void CheckGlyphs(const Span& loca, const Span& glyf, int locaFormat, std::uint16_t glyphCount) {
    const std::size_t entry = locaFormat == 0 ? 2 : 4;
    // One entry more than there are glyphs, because a glyph ends where the next one starts.
    loca.Need(0, entry * (glyphCount + 1u));
    const auto offsetOf = [&](std::size_t glyph) -> std::size_t {
        // The short format stores half the offset: an entry of 256 means byte 512.
        return locaFormat == 0 ? std::size_t{2} * loca.U16(glyph * 2) : loca.U32(glyph * 4);
    };
    Outlines outlines{glyphCount, std::vector<std::vector<std::uint16_t>>(glyphCount),
                      std::vector<std::uint64_t>(glyphCount)};
    for (std::size_t index = 0; index < glyphCount; ++index) {
        const std::size_t start = offsetOf(index);
        const std::size_t end = offsetOf(index + 1);
        if (end < start || end > glyf.Size())
            Fail("the loca table places glyph " + std::to_string(index) + " outside glyf");
        // A glyph without an outline, such as a space, has no bytes at all; its points stay 0.
        if (end == start) continue;
        const Span glyph = glyf.Part(start, end - start);
        glyph.Need(0, 10);
        const int contours = glyph.S16(0);
        if (contours > 0) CheckSimpleGlyph(glyph, contours, index, outlines);
        if (contours < 0) CheckCompositeGlyph(glyph, index, outlines);
    }
    std::vector<std::uint8_t> state(glyphCount);
    // Runs only after every glyph's parts are listed, since a composite may name a glyph with a
    // higher index. The shared state makes each glyph be totalled once.
    for (std::size_t index = 0; index < glyphCount; ++index) ExpandedPoints(outlines, index, state, 0);
}

void CheckKerning(const Span& kern) {
    if (kern.U16(2) == 0) return;
    // Looks at the first subtable alone, and only if its coverage field says horizontal kerning in
    // format 0. Its pairs take 6 bytes each from byte 18.
    if (kern.U16(8) == 1) kern.Need(18, std::size_t{6} * kern.U16(10));
}

// The largest index a coverage table can give, or -1 when it gives none (or has a form that is not read).
long CoverageMaxIndex(const Span& coverage) {
    const std::uint16_t format = coverage.U16(0);
    const std::uint16_t count = coverage.U16(2);
    if (format == 1) {
        coverage.Need(4, std::size_t{2} * count);
        // A list's indices are positions, so 5 glyphs give at most 4, and an empty list gives -1.
        return static_cast<long>(count) - 1;
    }
    if (format != 2) return -1;
    coverage.Need(4, std::size_t{6} * count);
    long largest = -1;
    for (std::size_t r = 0; r < count; ++r) {
        const std::uint16_t start = coverage.U16(4 + 6 * r);
        const std::uint16_t end = coverage.U16(6 + 6 * r);
        // A range numbers its glyphs onward from its first index: glyphs 10 to 14 starting at
        // index 3 reach 7. A range that ends before it starts covers nothing.
        if (end >= start) largest = std::max(largest, static_cast<long>(coverage.U16(8 + 6 * r)) + (end - start));
    }
    return largest;
}

void CheckClassDefinition(const Span& classes) {
    const std::uint16_t format = classes.U16(0);
    // Format 1 lists one class per glyph in a row; format 2 lists ranges of 6 bytes.
    if (format == 1) classes.Need(6, std::size_t{2} * classes.U16(4));
    if (format == 2) classes.Need(4, std::size_t{6} * classes.U16(2));
}

// The pair adjustments of GPOS, which the rasteriser reads for kerning.
void CheckPairPositioning(const Span& gpos) {
    if (gpos.U16(0) != 1 || gpos.U16(2) != 0) return;  // another version: not read
    const Span lookups = gpos.From(gpos.U16(8));
    const std::uint16_t lookupCount = lookups.U16(0);
    for (std::size_t i = 0; i < lookupCount; ++i) {
        // Offsets nest: a lookup's counts from the lookup list, a subtable's from its lookup, and
        // coverage, pair sets and classes from the subtable. Each From therefore starts at the
        // matching parent.
        const Span lookup = lookups.From(lookups.U16(2 + 2 * i));
        const std::uint16_t subtableCount = lookup.U16(4);
        if (lookup.U16(0) != 2) continue;
        for (std::size_t s = 0; s < subtableCount; ++s) {
            const Span table = lookup.From(lookup.U16(6 + 2 * s));
            const std::uint16_t format = table.U16(0);
            const long maxIndex = CoverageMaxIndex(table.From(table.U16(2)));
            if (maxIndex < 0 || (format != 1 && format != 2)) continue;
            // Value format 4 is the first glyph's horizontal advance and 0 is nothing for the
            // second, which makes a pair record 4 bytes and a class entry 2.
            if (table.U16(4) != 4 || table.U16(6) != 0) continue;  // value forms that are not read
            if (format == 1) {
                // Every pair set a covered glyph can reach is read before its index is checked.
                for (std::size_t index = 0; index <= static_cast<std::size_t>(maxIndex); ++index) {
                    const Span pairs = table.From(table.U16(10 + 2 * index));
                    pairs.Need(2, std::size_t{4} * pairs.U16(0));
                }
            } else {
                CheckClassDefinition(table.From(table.U16(8)));
                CheckClassDefinition(table.From(table.U16(10)));
                // One value for each pair of classes: 20 by 30 classes need 1200 bytes. Starting
                // the product with a size_t keeps it from overflowing int.
                table.Need(16, std::size_t{2} * table.U16(12) * table.U16(14));
            }
        }
    }
}

}  // namespace

void TrueTypeCheck::Check(const std::vector<std::uint8_t>& bytes) {
    const Span file(bytes.data(), bytes.size(), "file");
    const std::map<std::string, Span> tables = ReadDirectory(file);
    const Span& head = Required(tables, "head");
    const Span& hhea = Required(tables, "hhea");
    const Span& maxp = Required(tables, "maxp");
    const Span& hmtx = Required(tables, "hmtx");
    head.Need(0, 54);
    const int locaFormat = head.S16(50);
    if (locaFormat != 0 && locaFormat != 1) Fail("its head table gives an unknown loca format");
    hhea.Need(0, 36);
    // Both are signed, and the descent is usually negative: 1900 and -500 leave a height of 2400.
    if (hhea.S16(4) <= hhea.S16(6)) Fail("its ascent is not above its descent");
    const std::uint16_t glyphCount = maxp.U16(4);
    if (glyphCount == 0) Fail("it has no glyphs");
    const std::uint16_t longMetrics = hhea.U16(34);
    if (longMetrics == 0) Fail("its hhea table gives no horizontal metrics");
    // The first longMetrics glyphs have an advance and a bearing, 4 bytes together; the rest have
    // a bearing only. For 100 glyphs with 90 long entries that is 360 + 20 = 380 bytes.
    hmtx.Need(
        0, std::size_t{4} * longMetrics + std::size_t{2} * (glyphCount > longMetrics ? glyphCount - longMetrics : 0u));
    CheckCharacterMap(Required(tables, "cmap"));
    CheckGlyphs(Required(tables, "loca"), Required(tables, "glyf"), locaFormat, glyphCount);
    // Kerning is optional, so a font without these two tables passes.
    if (const auto kern = tables.find("kern"); kern != tables.end()) CheckKerning(kern->second);
    if (const auto gpos = tables.find("GPOS"); gpos != tables.end()) CheckPairPositioning(gpos->second);
}

}  // namespace OrcaWorks::Drawing
