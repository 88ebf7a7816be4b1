// Random runs and piles: the picture is cut into bands of rows (or columns) from the
// bottom row (or the left column), and every band into runs of rand() % a positions.
// The band's first run draws a second number: the source position of the random runs,
// the multiplier offset and source of the piles. The generator is seeded with 0 once and
// runs on from band to band; the order of the draws is part of every result.
#include "image/QvImage.h"

#include "core/CrtRand.h"
#include "core/Host.h"
#include "core/Numeric.h"

#include <algorithm>
#include <cstdint>

namespace {

enum class Axis { Rows, Columns };

// One run as the band cutter hands it out: positions [from, to) along the run axis,
// already cut at the picture's edge, the source position along that axis, and the
// ramp's multiplier at `from` with its change per position.
struct Run {
    int from;
    int to;
    int source;
    int rampAtFrom;
    int rampStep;
};

// Where a band's first run takes its second draw from: 0 .. w for the random runs,
// 0 .. w / 2 for the piles.
enum class FirstDraw { WholeRun, HalfRun };

// Cuts the bands and their runs and hands every run that is written to paint(bandLow,
// bandHigh, run), the band's rows (or columns) [bandLow, bandHigh) already cut at the
// picture's edge. One progress step of n per band.
template <class Paint>
void cutRuns(int length, int span, int a, int n, FirstDraw firstDraw, bool rampToEnd, Paint paint)
{
    core::CrtRand::seed(0);
    for (int64_t band = 0; band < span; band += n) {
        core::RowStep step(n);
        const int bandLow = static_cast<int>(band);
        const int bandHigh = static_cast<int>(std::min<int64_t>(span, band + n));
        int64_t pos = 0;
        while (pos < length) {
            const int w = core::CrtRand::next() % a;
            if (pos == 0) {
                // The first run covers 0 .. w - 1; an empty one has cost two draws too.
                const int d = core::CrtRand::next() % (firstDraw == FirstDraw::WholeRun ? w + 1 : w / 2 + 1);
                if (w > 0 && d < length)
                    paint(bandLow, bandHigh,
                          Run{0, std::min(w, length), d, rampToEnd ? d : d + w - 1, rampToEnd ? 1 : -1});
            } else if (w > 0) {
                const int from = static_cast<int>(pos);
                paint(bandLow, bandHigh,
                      Run{from, static_cast<int>(std::min<int64_t>(length, pos + w)), from, rampToEnd ? 0 : w - 1,
                          rampToEnd ? 1 : -1});
            }
            pos += w;
        }
    }
}

// The pixel rectangle a run covers in its band, as columns [x0, x1) and rows [y0, y1),
// and the run's source pixel in the band's first row (or column).
struct Cover {
    int x0, x1, y0, y1;
    int sourceX, sourceY;
};

Cover coverOf(Axis axis, int bandLow, int bandHigh, const Run& run)
{
    if (axis == Axis::Rows)
        return Cover{run.from, run.to, bandLow, bandHigh, run.source, bandLow};
    return Cover{bandLow, bandHigh, run.from, run.to, bandLow, run.source};
}

void randomRuns(CQvImage& image, Axis axis, int a, int n)
{
    if (a < 2 || n < 1)
        return;   // runs would all be empty (or divide by zero); bands would not advance
    image.EnsurePixels();
    const size_t stride = image.Stride();
    const int length = axis == Axis::Rows ? image.width : image.height;
    const int span = axis == Axis::Rows ? image.height : image.width;
    cutRuns(length, span, a, n, FirstDraw::WholeRun, true, [&](int bandLow, int bandHigh, const Run& run) {
        const Cover c = coverOf(axis, bandLow, bandHigh, run);
        const uint8_t* src = image.basePixels + size_t(c.sourceY) * stride + size_t(c.sourceX) * 3;
        const uint8_t b = src[0], g = src[1], r = src[2];
        for (int y = c.y0; y < c.y1; ++y) {
            uint8_t* out = image.pixels + size_t(y) * stride + size_t(c.x0) * 3;
            for (int x = c.x0; x < c.x1; ++x, out += 3) {
                out[0] = b;
                out[1] = g;
                out[2] = r;
            }
        }
    });
}

enum class Colour { RunSource, OwnPixel };

void piles(CQvImage& image, Axis axis, bool rampToEnd, Colour colour, int a, double s, int n, int add)
{
    if (a < 2 || n < 1)
        return;
    image.EnsurePixels();
    const size_t stride = image.Stride();
    const int length = axis == Axis::Rows ? image.width : image.height;
    const int span = axis == Axis::Rows ? image.height : image.width;
    // v + s × m or v − s × m in double, then the byte (255 at 255.0 or more, 0 at 0.0 or less).
    const auto ramp = [s, add](uint8_t v, int m) {
        return core::byteFromReal(add != 0 ? v + s * m : v - s * m);
    };
    cutRuns(length, span, a, n, FirstDraw::HalfRun, rampToEnd, [&](int bandLow, int bandHigh, const Run& run) {
        const Cover c = coverOf(axis, bandLow, bandHigh, run);
        const uint8_t* src = image.basePixels + size_t(c.sourceY) * stride + size_t(c.sourceX) * 3;
        for (int y = c.y0; y < c.y1; ++y) {
            const uint8_t* own = image.basePixels + size_t(y) * stride + size_t(c.x0) * 3;
            uint8_t* out = image.pixels + size_t(y) * stride + size_t(c.x0) * 3;
            for (int x = c.x0; x < c.x1; ++x, out += 3, own += 3) {
                const int along = axis == Axis::Rows ? x : y;
                const int m = run.rampAtFrom + run.rampStep * (along - run.from);
                const uint8_t* in = colour == Colour::RunSource ? src : own;
                out[0] = ramp(in[0], m);
                out[1] = ramp(in[1], m);
                out[2] = ramp(in[2], m);
            }
        }
    });
}

} // namespace

void CQvImage::RandomRunsHorizontal(int maxLength, int bandHeight)
{
    randomRuns(*this, Axis::Rows, maxLength, bandHeight);
}

void CQvImage::RandomRunsVertical(int maxLength, int bandWidth)
{
    randomRuns(*this, Axis::Columns, maxLength, bandWidth);
}

void CQvImage::PileRowsRampToStart(int maxLength, double step, int bandSize, int add)
{
    piles(*this, Axis::Rows, false, Colour::RunSource, maxLength, step, bandSize, add);
}

void CQvImage::PileRowsRampToEnd(int maxLength, double step, int bandSize, int add)
{
    piles(*this, Axis::Rows, true, Colour::RunSource, maxLength, step, bandSize, add);
}

void CQvImage::PileColumnsRampToStart(int maxLength, double step, int bandSize, int add)
{
    piles(*this, Axis::Columns, false, Colour::RunSource, maxLength, step, bandSize, add);
}

void CQvImage::PileColumnsRampToEnd(int maxLength, double step, int bandSize, int add)
{
    piles(*this, Axis::Columns, true, Colour::RunSource, maxLength, step, bandSize, add);
}

void CQvImage::BrightnessPileRowsRampToStart(int maxLength, double step, int bandSize, int add)
{
    piles(*this, Axis::Rows, false, Colour::OwnPixel, maxLength, step, bandSize, add);
}

void CQvImage::BrightnessPileRowsRampToEnd(int maxLength, double step, int bandSize, int add)
{
    piles(*this, Axis::Rows, true, Colour::OwnPixel, maxLength, step, bandSize, add);
}

void CQvImage::BrightnessPileColumnsRampToStart(int maxLength, double step, int bandSize, int add)
{
    piles(*this, Axis::Columns, false, Colour::OwnPixel, maxLength, step, bandSize, add);
}

void CQvImage::BrightnessPileColumnsRampToEnd(int maxLength, double step, int bandSize, int add)
{
    piles(*this, Axis::Columns, true, Colour::OwnPixel, maxLength, step, bandSize, add);
}
