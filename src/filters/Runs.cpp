// Random runs and piles: the picture is cut into bands of rows (or columns) from the
// bottom row (or the left column), and every band into runs of rand() % a positions.
// The band's first run draws a second number: the source position of the random runs,
// the multiplier offset and source of the piles. The generator is seeded with 0 once and
// runs on from band to band; the order of the draws is part of every result. The cutter
// lives in RunCutting.h, which the dialogs' previews share. Bands of columns are painted
// a group at a time, a few rows at a time, so that memory is walked row by row.
#include "image/QvImage.h"

#include "core/Host.h"
#include "filters/RunCutting.h"

#include <cstdint>
#include <vector>

namespace {

using filters::FirstDraw;
using filters::Run;
using Axis = filters::RunAxis;

void randomRuns(CQvImage& image, Axis axis, int a, int n)
{
    if (a < 2 || n < 1)
        return;   // runs would all be empty (or divide by zero); bands would not advance
    image.EnsurePixels();
    const size_t stride = image.Stride();
    const int length = axis == Axis::Rows ? image.width : image.height;
    const int span = axis == Axis::Rows ? image.height : image.width;
    const auto paint = [&](int bandLow, int bandHigh, const Run& run) {
        const filters::RunCover c = filters::coverOf(axis, bandLow, bandHigh, run);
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
    };
    if (axis == Axis::Columns)
        filters::cutColumnRunsGrouped<core::RowStep>(length, span, a, n, FirstDraw::WholeRun, true, paint);
    else
        filters::cutRuns<core::RowStep>(length, span, a, n, FirstDraw::WholeRun, true, paint);
}

enum class Colour { RunSource, OwnPixel };

// Runs up to this length take their ramp bytes from a table.
constexpr int kMaxTabledRun = 256;

void piles(CQvImage& image, Axis axis, bool rampToEnd, Colour colour, int a, double s, int n, int add)
{
    if (a < 2 || n < 1)
        return;
    image.EnsurePixels();
    const size_t stride = image.Stride();
    const int length = axis == Axis::Rows ? image.width : image.height;
    const int span = axis == Axis::Rows ? image.height : image.width;
    // The multipliers lie in 0 .. a − 2 + (a − 1) / 2 (a band's first run starts at most
    // (a − 1) / 2 along its ramp), so for short runs every ramp byte is worked out once per
    // multiplier and byte, with the same double arithmetic, instead of once per pixel.
    const int multipliers = a <= kMaxTabledRun ? a - 1 + (a - 1) / 2 : 0;
    std::vector<uint8_t> table(size_t(multipliers) * 256);
    for (int m = 0; m < multipliers; ++m)
        for (int v = 0; v < 256; ++v)
            table[size_t(m) * 256 + size_t(v)] = filters::pileRampByte(uint8_t(v), s, add, m);
    const auto ramp = [&](uint8_t v, int m) {
        return m >= 0 && m < multipliers ? table[size_t(m) * 256 + v] : filters::pileRampByte(v, s, add, m);
    };
    const auto paint = [&](int bandLow, int bandHigh, const Run& run) {
        const filters::RunCover c = filters::coverOf(axis, bandLow, bandHigh, run);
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
    };
    if (axis == Axis::Columns)
        filters::cutColumnRunsGrouped<core::RowStep>(length, span, a, n, FirstDraw::HalfRun, rampToEnd, paint);
    else
        filters::cutRuns<core::RowStep>(length, span, a, n, FirstDraw::HalfRun, rampToEnd, paint);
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
