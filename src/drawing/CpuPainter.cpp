/*
 * Rasterises draw commands into an RGBA image, in list order, so later commands blend over earlier
 * ones. Paint clears the image and sends each command to one of three fillers: glyph bitmaps,
 * axis-aligned rectangles or general shapes. Each filler snaps the clip to whole pixels, works out
 * a coverage per pixel and hands it to a Blender. Commands have y up while image rows run from the
 * top, so each filler flips the row index. FillShape shares the `coverage` row between calls and
 * depends on finding it all zero.
 */
#include "drawing/CpuPainter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "drawing/Font.h"
#include "platform/math/Mathf.h"

namespace OrcaWorks::Drawing {

namespace {

using Platform::Image;

constexpr int SUBSAMPLES = 4;  // sub-rows per pixel row for the vertical coverage; the horizontal one is exact

// Clamping comes first so that out-of-range channels saturate instead of wrapping; 0.5 becomes
// 128.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(Platform::Mathf::Clamp01(channel) * 255.0f));
}

// Pixel columns [left, right) and screen rows [bottom, top) (y up) a clip rectangle lets through.
struct PixelBounds {
    int left = 0, right = 0, bottom = 0, top = 0;
};

int RoundInto(float value, int low, int high) {
    const float rounded = std::round(value);
    // The range is tested on the float, before the cast, because converting a float that does not
    // fit an int is undefined.
    if (!(rounded > static_cast<float>(low))) return low;  // also for NaN
    return rounded < static_cast<float>(high) ? static_cast<int>(rounded) : high;
}

// Clip edges become hard pixel edges, not anti-aliased ones: x from 10.4 to 20.6 lets columns 10
// to 20 through. Clips that share an edge value round it to the same boundary, so they neither
// overlap nor leave a gap.
PixelBounds ClipBounds(Rect clip, const Image& image) {
    return {RoundInto(clip.x, 0, image.Width()), RoundInto(clip.XMax(), 0, image.Width()),
            RoundInto(clip.y, 0, image.Height()), RoundInto(clip.YMax(), 0, image.Height())};
}

// A colour laid over pixels with a coverage.
class Blender {
public:
    // The colour's alpha is kept apart as a weight, and the stored source alpha is 255. Blending
    // thus moves a pixel's alpha towards opaque, and one that is already 255 stays there.
    explicit Blender(Color color)
        : source{ToByte(color.r), ToByte(color.g), ToByte(color.b), 255}, alpha(Platform::Mathf::Clamp01(color.a)) {}

    void Blend(std::uint8_t* pixel, float coverage) const {
        // Coverage is capped because summed sub-row spans can round to slightly more than 1.
        const int a = static_cast<int>(std::lround(std::min(coverage, 1.0f) * alpha * 255.0f));
        if (a <= 0) return;
        if (a >= 255) {
            std::memcpy(pixel, source, 4);
            return;
        }
        // Adding 127 makes the integer division round to the nearest value: 200 over 100 with a =
        // 128 gives 38427 / 255 = 150.
        for (int c = 0; c < 4; ++c)
            pixel[c] = static_cast<std::uint8_t>((source[c] * a + pixel[c] * (255 - a) + 127) / 255);
    }
    bool Opaque() const { return alpha >= 1.0f; }
    const std::uint8_t* Source() const { return source; }

private:
    std::uint8_t source[4];
    float alpha;
};

// The first channel of pixel `x` of a row; the offset is widened before the multiply.
std::uint8_t* PixelAt(std::uint8_t* row, int x) { return row + static_cast<std::ptrdiff_t>(x) * Image::Channels; }

// Every pixel of row `row` from `begin` to `end` set to one colour, by doubling copies.
void FillSpan(std::uint8_t* row, int begin, int end, const std::uint8_t* rgba) {
    // An empty or reversed span must stop here: the unsigned byte count would turn a negative
    // length into a huge one.
    if (begin >= end) return;
    std::uint8_t* start = PixelAt(row, begin);
    const std::size_t total = static_cast<std::size_t>(end - begin) * Image::Channels;
    std::memcpy(start, rgba, Image::Channels);
    // A chunk is never longer than what is already filled, so source and destination do not
    // overlap, as memcpy requires. Five pixels (20 bytes) are filled by copies of 4, 4, 8 and 4
    // bytes.
    for (std::size_t done = Image::Channels; done < total;) {
        const std::size_t chunk = std::min(done, total - done);
        std::memcpy(start + done, start, chunk);
        done += chunk;
    }
}

struct Edge {
    float yLow, yHigh, xAtLow, slope;  // x grows by `slope` a unit of y
};

// Accepts either starting direction, with a horizontal or a vertical first side. The comparison is
// exact, so a rectangle turned even slightly goes through FillShape instead.
bool IsAxisAlignedRect(const DrawCommand& command) {
    if (!command.convex || command.points.size() != 4) return false;
    const auto& p = command.points;
    return (p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x) ||
           (p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y);
}

// How much of the pixel [i, i + 1) the span [a, b] covers.
float Overlap(float a, float b, int i) {
    // The span 2.25 to 5.5 covers 0.75 of pixel 2, all of pixels 3 and 4, and 0.5 of pixel 5.
    return std::max(0.0f, std::min(b, static_cast<float>(i + 1)) - std::max(a, static_cast<float>(i)));
}

}  // namespace

CpuPainter::CpuPainter() = default;
CpuPainter::CpuPainter(const Font& font_) : font(&font_) {}

Image CpuPainter::Render(const DrawList& list) {
    CpuPainter painter;
    painter.Paint(list);
    return painter.TakeResult();
}

void CpuPainter::Paint(const DrawList& list) {
    if (image.Width() != list.width || image.Height() != list.height) image = Image(list.width, list.height);
    const std::uint8_t clear[4] = {ToByte(list.clearColor.r), ToByte(list.clearColor.g), ToByte(list.clearColor.b),
                                   ToByte(list.clearColor.a)};
    for (int y = 0; y < image.Height(); ++y) FillSpan(image.RowData(y), 0, image.Width(), clear);
    // FillShape adds to this row without clearing it first, so it has to start at zero and match
    // the current image width.
    coverage.assign(static_cast<std::size_t>(image.Width()) + 1, 0.0f);
    for (const DrawCommand& command : list.commands) {
        if (command.kind == DrawCommand::Kind::Glyphs)
            DrawGlyphs(command);
        else if (IsAxisAlignedRect(command))
            FillRectFast(command);
        else
            FillShape(command);
    }
}

// Pixel coverage is the horizontal overlap times the vertical one, which is exact for an upright
// rectangle and needs no sub-rows.
void CpuPainter::FillRectFast(const DrawCommand& command) {
    float x0 = command.points[0].x, x1 = x0, y0 = command.points[0].y, y1 = y0;
    for (const Vector2 p : command.points) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    const PixelBounds clip = ClipBounds(command.clip, image);
    // Clipping before the pixel ranges are derived keeps the columns and rows below inside the
    // image.
    x0 = std::max(x0, static_cast<float>(clip.left)), x1 = std::min(x1, static_cast<float>(clip.right));
    y0 = std::max(y0, static_cast<float>(clip.bottom)), y1 = std::min(y1, static_cast<float>(clip.top));
    if (x0 >= x1 || y0 >= y1) return;
    const Blender blender(command.color);
    // For x from 2.25 to 5.5, the touched pixels are 2 to 5 (left 2, right 6) and the fully
    // covered ones 3 and 4 (innerLeft 3, innerRight 5).
    const int left = static_cast<int>(std::floor(x0)), right = static_cast<int>(std::ceil(x1));
    const int innerLeft = static_cast<int>(std::ceil(x0)), innerRight = static_cast<int>(std::floor(x1));
    for (int y = static_cast<int>(std::floor(y0)); y < static_cast<int>(std::ceil(y1)); ++y) {
        const float rowCoverage = Overlap(y0, y1, y);
        std::uint8_t* row = image.RowData(image.Height() - 1 - y);
        // Plain copying is right only where the row is fully covered and the colour opaque; the
        // partly covered end pixels are still blended.
        if (rowCoverage >= 1.0f && blender.Opaque() && innerLeft < innerRight) {
            FillSpan(row, innerLeft, innerRight, blender.Source());
            for (int x = left; x < innerLeft; ++x) blender.Blend(PixelAt(row, x), Overlap(x0, x1, x));
            for (int x = std::max(innerRight, innerLeft); x < right; ++x)
                blender.Blend(PixelAt(row, x), Overlap(x0, x1, x));
            continue;
        }
        for (int x = left; x < right; ++x) blender.Blend(PixelAt(row, x), Overlap(x0, x1, x) * rowCoverage);
    }
}

// Scanline fill by the even-odd rule. Each pixel row is sampled at SUBSAMPLES heights; the edges
// crossed there, sorted by x, bound the filled spans, whose exact widths add up to the row's
// coverage.
void CpuPainter::FillShape(const DrawCommand& command) {
    if (command.points.size() < 3) return;
    std::vector<Edge> edges;
    float minX = command.points[0].x, maxX = minX, minY = command.points[0].y, maxY = minY;
    std::size_t start = 0;
    for (const std::uint32_t end : command.contourEnds) {
        for (std::size_t i = start; i < end; ++i) {
            Vector2 a = command.points[i];
            // The last point of a contour joins back to that contour's own first point, not to the
            // next contour.
            Vector2 b = command.points[i + 1 < end ? i + 1 : start];
            minX = std::min(minX, a.x), maxX = std::max(maxX, a.x), minY = std::min(minY, a.y),
            maxY = std::max(maxY, a.y);
            // A horizontal edge crosses no sample line and would make the slope divide by zero.
            if (a.y == b.y) continue;
            if (a.y > b.y) std::swap(a, b);
            edges.push_back({a.y, b.y, a.x, (b.x - a.x) / (b.y - a.y)});
        }
        start = end;
    }
    const PixelBounds clip = ClipBounds(command.clip, image);
    const int left = std::max(clip.left, static_cast<int>(std::floor(minX)));
    const int right = std::min(clip.right, static_cast<int>(std::ceil(maxX)));
    const int bottom = std::max(clip.bottom, static_cast<int>(std::floor(minY)));
    const int top = std::min(clip.top, static_cast<int>(std::ceil(maxY)));
    if (left >= right || bottom >= top) return;
    const Blender blender(command.color);
    const float fLeft = static_cast<float>(left), fRight = static_cast<float>(right);
    std::vector<float> crossings;
    constexpr float WEIGHT = 1.0f / SUBSAMPLES;
    // Adds a span's coverage of one sub-row to the row's coverage.
    const auto addSpan = [&](float a, float b) {
        // Clamping to the clip turns a span that lies wholly outside it into an empty or reversed
        // one.
        if (b <= a) return;
        const int ia = static_cast<int>(a), ib = static_cast<int>(b);
        if (ia == ib) {
            coverage[ia] += (b - a) * WEIGHT;
            return;
        }
        // The span 2.25 to 5.5 adds 0.1875 to pixel 2, 0.25 to pixels 3 and 4, and 0.125 to pixel
        // 5.
        coverage[ia] += (static_cast<float>(ia + 1) - a) * WEIGHT;
        for (int i = ia + 1; i < ib; ++i) coverage[i] += WEIGHT;
        // A span ending exactly at `right` has nothing to add there, and the end-of-row reset does
        // not reach that entry.
        if (ib < right) coverage[ib] += (b - static_cast<float>(ib)) * WEIGHT;
    };
    float spanLeft[SUBSAMPLES], spanRight[SUBSAMPLES];
    // Only the edges that reach into the row are looked at: they join in order of their lower end.
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.yLow < b.yLow; });
    std::vector<Edge> active;
    std::size_t joining = 0;
    // Rows must go upwards: `joining` only moves forward, and an edge that has ended is dropped
    // for good.
    for (int y = bottom; y < top; ++y) {
        const float rowBottom = static_cast<float>(y), rowTop = rowBottom + 1.0f;
        while (joining < edges.size() && edges[joining].yLow < rowTop) active.push_back(edges[joining++]);
        std::erase_if(active, [rowBottom](const Edge& e) { return e.yHigh <= rowBottom; });
        // A row where every sub-row crosses the shape once has a solid middle that needs no coverage sums.
        bool single = true;
        for (int s = 0; s < SUBSAMPLES; ++s) {
            // Samples lie at the middle of each sub-row: y + 0.125, 0.375, 0.625 and 0.875.
            const float sy = static_cast<float>(y) + (static_cast<float>(s) + 0.5f) * WEIGHT;
            crossings.clear();
            // The lower end counts and the upper one does not, so a corner where one edge ends and
            // the next begins gives one crossing, and the pairing below holds.
            for (const Edge& e : active)
                if (e.yLow <= sy && sy < e.yHigh) crossings.push_back(e.xAtLow + (sy - e.yLow) * e.slope);
            std::sort(crossings.begin(), crossings.end());
            if (crossings.size() == 2 && single) {
                spanLeft[s] = std::max(crossings[0], fLeft);
                spanRight[s] = std::min(crossings[1], fRight);
                continue;
            }
            // The first sub-row without exactly two crossings ends the shortcut: the spans held
            // back so far are added now, and the rest of the row adds its spans directly.
            if (single) {
                for (int k = 0; k < s; ++k) addSpan(spanLeft[k], spanRight[k]);
                single = false;
            }
            // Crossings at 2, 5, 8 and 11 fill 2 to 5 and 8 to 11, leaving the hole between them.
            for (std::size_t k = 0; k + 1 < crossings.size(); k += 2)
                addSpan(std::max(crossings[k], fLeft), std::min(crossings[k + 1], fRight));
        }
        std::uint8_t* row = image.RowData(image.Height() - 1 - y);
        int solidBegin = right, solidEnd = right;
        if (single) {
            // The solid run is what the sub-rows have in common. If the left ends reach at most
            // 2.8 and the right ends at least 9.1, pixels 3 to 8 are solid.
            float innerLeft = fLeft, innerRight = fRight;
            for (int s = 0; s < SUBSAMPLES; ++s)
                innerLeft = std::max(innerLeft, spanLeft[s]), innerRight = std::min(innerRight, spanRight[s]);
            solidBegin = static_cast<int>(std::ceil(innerLeft));
            solidEnd = static_cast<int>(std::floor(innerRight));
            if (solidBegin >= solidEnd) {
                // No whole pixel is common to the sub-rows. Setting both to `right` keeps the loop
                // below from skipping anything.
                solidBegin = solidEnd = right;
                for (int s = 0; s < SUBSAMPLES; ++s) addSpan(spanLeft[s], spanRight[s]);
            } else {
                const float solidLeft = static_cast<float>(solidBegin), solidRight = static_cast<float>(solidEnd);
                for (int s = 0; s < SUBSAMPLES; ++s) {
                    // Only the ragged parts to the left and right of the solid run go through the
                    // coverage sums.
                    addSpan(spanLeft[s], std::min(spanRight[s], solidLeft));
                    addSpan(std::max(spanLeft[s], solidRight), spanRight[s]);
                }
                if (blender.Opaque())
                    FillSpan(row, solidBegin, solidEnd, blender.Source());
                else
                    for (int x = solidBegin; x < solidEnd; ++x) blender.Blend(PixelAt(row, x), 1.0f);
            }
        }
        for (int x = left; x < right; ++x) {
            // The solid run is already painted and holds no coverage. It may reach `right`, hence
            // the check that follows.
            if (x == solidBegin) x = solidEnd;
            if (x >= right) break;
            if (coverage[x] > 0.0f) blender.Blend(PixelAt(row, x), coverage[x]);
            // Leaves the buffer at zero for the next row and the next shape.
            coverage[x] = 0.0f;
        }
    }
}

void CpuPainter::DrawGlyphs(const DrawCommand& command) {
    if (font == nullptr) font = &Font::Default();
    const PixelBounds clip = ClipBounds(command.clip, image);
    const Blender blender(command.color);
    for (const PlacedGlyph& placed : command.glyphs) {
        // The reference lasts only until the next GlyphBitmap call, so it is used up within this
        // pass.
        const Font::Bitmap& bitmap = font->GlyphBitmap(placed.glyph, command.pixelHeight);
        const int columnStart = placed.x + bitmap.left;
        const int rowTop = placed.y - bitmap.top;  // screen y of the bitmap's upper edge
        for (int r = 0; r < bitmap.height; ++r) {
            // Bitmap rows go down while y goes up: with the pen at y = 100 and top = -20, row 0
            // lands on y = 119.
            const int y = rowTop - r - 1;
            if (y < clip.bottom || y >= clip.top) continue;
            std::uint8_t* row = image.RowData(image.Height() - 1 - y);
            const std::uint8_t* source = bitmap.coverage.data() + static_cast<std::ptrdiff_t>(r) * bitmap.width;
            // Starts at the first column inside the clip: with columnStart at -3 and clip.left at
            // 0, c begins at 3.
            for (int c = std::max(0, clip.left - columnStart); c < bitmap.width && columnStart + c < clip.right; ++c)
                if (source[c] != 0)
                    blender.Blend(PixelAt(row, columnStart + c), static_cast<float>(source[c]) / 255.0f);
        }
    }
}

}  // namespace OrcaWorks::Drawing
