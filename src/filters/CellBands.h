#pragma once
// The band walk shared by the cell mosaics (beads, circles, crystals, weaves): a layer is
// a set of bands (rows of cells with one centre row y0), each band a row of cells 2r apart.
// A cell covers the offsets -r..r in both directions around its centre; each cell is
// finished, its mean first and then its pixels, before the next one begins, so later cells
// overwrite earlier ones. Offsets outside the picture are skipped everywhere. Positions are
// 64-bit so that any radius walks its bands without overflow.
#include "image/QvImage.h"

#include "core/Host.h"
#include "core/Numeric.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <vector>

namespace cellbands {

// Which offsets of a cell's square an area holds, row by row.
struct Area {
    enum class Kind { Square, Disc, Diamond };
    Kind kind = Kind::Square;
    int64_t discLimit = 0;   // Disc: dx² + dy² < discLimit (strict), clipped to the square

    static Area square() { return {Kind::Square, 0}; }
    static Area diamond() { return {Kind::Diamond, 0}; }   // closed: |dx| + |dy| ≤ r
    static Area disc(int64_t limit) { return {Kind::Disc, limit}; }
};

// The square of a radius as the strict bound of a disc, saturated where it cannot be
// formed in 64 bits (a bound that large holds the whole square anyway).
int64_t squaredBound(int64_t radius);

// Half widths of an area's rows: row offset dy holds the columns -w..w, w = at(dy),
// or none when at(dy) is negative. Tabled for the radii a picture can use.
class HalfWidths {
public:
    HalfWidths(const Area& area, int r);
    int64_t at(int64_t dy) const
    {
        const int64_t a = dy < 0 ? -dy : dy;
        return a < int64_t(table_.size()) ? table_[size_t(a)] : compute(a);
    }

private:
    int64_t compute(int64_t absDy) const;
    Area area_;
    int r_;
    std::vector<int64_t> table_;
};

// The shade term E(dx, dy) × shade of every cell offset, tabled once per call for small
// cells, formed row by row for larger ones; both give the same doubles.
class ShadeTerms {
public:
    ShadeTerms(int r, double shade, std::function<double(int, int)> height);
    // The terms of row dy for dx = dxFrom..dxTo (valid until the next call).
    const double* row(int dy, int dxFrom, int dxTo);

private:
    int r_;
    double shade_;
    std::function<double(int, int)> height_;
    std::vector<double> table_;   // (2r + 1)² terms, row dy = -r first; empty when not tabled
    std::vector<double> scratch_;
};

// The shade terms of a bead: the distance from the centre, √(dx² + dy²), times shade.
ShadeTerms beadTerms(int r, double shade);

// The mean of blue, green and red over a cell's area (pixels of the picture only).
struct Means {
    double blue = 0, green = 0, red = 0;
};

// The pixels a layer reads and writes: base and output of one size and row stride
// (blue, green, red bytes). Row 0 is the first row in memory.
struct Plane {
    const uint8_t* base = nullptr;
    uint8_t* out = nullptr;
    int64_t width = 0;
    int64_t height = 0;
    size_t stride = 0;
};

// A picture's base and pixels as a plane (rows counted from the bottom).
inline Plane planeOf(CQvImage& image)
{
    return {image.basePixels, image.pixels, image.width, image.height, image.Stride()};
}

// Sums the base over the area around (x0, y0) and divides by the count; 0 for no pixel.
Means areaMean(const Plane& plane, int64_t x0, int64_t y0, int r, const HalfWidths& area);
inline Means areaMean(const CQvImage& image, int64_t x0, int64_t y0, int r, const HalfWidths& area)
{
    return areaMean(Plane{image.basePixels, nullptr, image.width, image.height, image.Stride()}, x0, y0, r, area);
}

// A layer: its first band row, the step between bands (negative: drawn downwards, while
// y0 ≥ -r; otherwise upwards while y0 < height + 2r), the progress of one band, the area
// a cell's mean is taken over and the area it writes.
struct Layer {
    int64_t firstY0 = 0;
    int64_t yStep = 0;
    int64_t progressPerBand = 0;
    Area meanArea;
    Area writtenArea;
};

// Where a cell lies: centre, band number and cell number (both from 1).
struct Place {
    int64_t x0, y0;
    int64_t band, cell;
};

// q of a band: y0 divided by the divisor, truncated toward zero (-r and r share their q).
inline bool oddQuotient(int64_t y0, int64_t divisor) { return (y0 / divisor) % 2 != 0; }

// Walks a layer: bandStep(k) begins each band, k being the band's share of the progress,
// and what it returns lives until the band is done; then every cell of the band from
// firstX0(y0) to the right while x0 < width + 2r. For each cell, paint.cell(place, means)
// prepares it and paint.row(out, dxFrom, dxTo, dy) writes the columns dxFrom..dxTo of row
// offset dy, `out` pointing at column dxFrom.
template <class FirstX0, class Paint, class BandStep>
void drawLayer(const Plane& plane, int r, const Layer& layer, FirstX0 firstX0, Paint& paint, BandStep bandStep)
{
    const int64_t w = plane.width, h = plane.height, pitch = 2 * int64_t(r);
    const HalfWidths meanRows(layer.meanArea, r);
    const HalfWidths writtenRows(layer.writtenArea, r);
    const size_t stride = plane.stride;
    // The bar's position is an int: a band never advances it by more than half its range.
    const int k = int(std::min<int64_t>(layer.progressPerBand, INT_MAX / 2));
    int64_t band = 0;
    for (int64_t y0 = layer.firstY0; layer.yStep > 0 ? y0 < h + pitch : y0 >= -int64_t(r); y0 += layer.yStep) {
        [[maybe_unused]] auto step = bandStep(k);
        ++band;
        if (y0 + r < 0 || y0 - r >= h)
            continue;
        const int64_t dyFrom = std::max<int64_t>(-r, -y0), dyTo = std::min<int64_t>(r, h - 1 - y0);
        const int64_t startX0 = firstX0(y0);
        int64_t cell = 0;
        for (int64_t x0 = startX0; x0 < w + pitch; x0 += pitch) {
            ++cell;
            if (x0 + r < 0 || x0 - r >= w)
                continue;
            const Place place{x0, y0, band, cell};
            paint.cell(place, areaMean(plane, x0, y0, r, meanRows));
            for (int64_t dy = dyFrom; dy <= dyTo; ++dy) {
                const int64_t half = writtenRows.at(dy);
                if (half < 0)
                    continue;
                const int64_t from = std::max(-half, -x0), to = std::min(half, w - 1 - x0);
                if (from > to)
                    continue;
                uint8_t* out = plane.out + size_t(y0 + dy) * stride + size_t(x0 + from) * 3;
                paint.row(out, int(from), int(to), int(dy));
            }
        }
    }
}

// The walk on a picture's base and pixels, one row step per band.
template <class FirstX0, class Paint>
void drawLayer(CQvImage& image, int r, const Layer& layer, FirstX0 firstX0, Paint& paint)
{
    drawLayer(planeOf(image), r, layer, firstX0, paint, [](int k) { return core::RowStep(k); });
}

// A band step that does nothing (previews touch no host).
inline int noBandStep(int) { return 0; }

// A channel from light + mean - E × shade: truncated toward zero, then clamped.
inline uint8_t shadedByte(double v) { return core::byteFromInt(core::truncToInt(v)); }

// Every written pixel in the cell's mean, truncated.
class FlatPaint {
public:
    void cell(const Place&, const Means& m)
    {
        blue_ = flat(m.blue);
        green_ = flat(m.green);
        red_ = flat(m.red);
    }
    void row(uint8_t* out, int dxFrom, int dxTo, int)
    {
        for (int n = dxTo - dxFrom + 1; n > 0; --n, out += 3) {   // counted: dxTo may be INT_MAX
            out[0] = blue_;
            out[1] = green_;
            out[2] = red_;
        }
    }

private:
    static uint8_t flat(double mean) { return core::byteFromInt(core::truncToInt(mean)); }
    uint8_t blue_ = 0, green_ = 0, red_ = 0;
};

// Cells shaded by a height: light + mean - E × shade per channel, with the per-cell choice
// of the saddles that turn their height over (E becomes -E).
class ShadedPaint {
public:
    ShadedPaint(ShadeTerms& terms, double light) : terms_(terms), light_(light) {}
    std::function<bool(const Place&)> turnedOver;   // none: no cell is turned over

    void cell(const Place& place, const Means& m)
    {
        blue_ = light_ + m.blue;
        green_ = light_ + m.green;
        red_ = light_ + m.red;
        turned_ = turnedOver && turnedOver(place);
    }
    void row(uint8_t* out, int dxFrom, int dxTo, int dy)
    {
        const double* t = terms_.row(dy, dxFrom, dxTo);
        const int n = dxTo - dxFrom + 1;
        if (turned_) {
            for (int i = 0; i < n; ++i, out += 3)
                put(out, -t[i]);   // (-E) × shade is exactly -(E × shade)
        } else {
            for (int i = 0; i < n; ++i, out += 3)
                put(out, t[i]);
        }
    }

private:
    void put(uint8_t* out, double term) const
    {
        out[0] = shadedByte(blue_ - term);
        out[1] = shadedByte(green_ - term);
        out[2] = shadedByte(red_ - term);
    }
    ShadeTerms& terms_;
    double light_;
    double blue_ = 0, green_ = 0, red_ = 0;
    bool turned_ = false;
};

} // namespace cellbands
