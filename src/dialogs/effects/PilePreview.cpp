/*
 * All eight routines go through piles(), which differs only by run axis, by which end of a run
 * carries multiplier 0, and by whether pixels take the run's source colour or their own. It copies
 * the clipped region once, writes that copy to the target, then lets the band cutter report each
 * run and paints the covered pixels through pileRampByte. The wrappers fix those three choices and
 * pass the rest through.
 */
#include "dialogs/effects/PilePreview.h"

#include "filters/RunCutting.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace preview::pile {
namespace {

using filters::RunAxis;

// Handed to the cutter as a flag, true only for ZeroAtNearEnd; ZeroAtFarEnd gives the run's last
// position the smallest multiplier.
enum class Ramp {
    ZeroAtNearEnd,   // a run's first position (left, or top) carries the smallest multiplier
    ZeroAtFarEnd,
};
enum class Colour { RunSource, OwnPixel };

void piles(const Buffer& source, Buffer& target, RunAxis axis, Ramp ramp, Colour colour, int a, double s, int b,
           int add, int w, int h)
{
    // A negative size clamps to 0 and returns with nothing written.
    w = std::max(0, std::min({w, source.width, target.width}));
    h = std::max(0, std::min({h, source.height, target.height}));
    if (w == 0 || h == 0)
        return;
    // The region read once: the result starts as the region, and the runs read the copy,
    // so source and target may be one buffer.
    const size_t rowBytes = size_t(w) * 3;
    std::vector<uint8_t> region(rowBytes * size_t(h));
    for (int y = 0; y < h; ++y)
        std::memcpy(region.data() + size_t(y) * rowBytes, source.pixel(0, y), rowBytes);
    // Writing the copy first leaves every pixel no run covers with its region colour.
    for (int y = 0; y < h; ++y)
        std::memcpy(target.pixel(0, y), region.data() + size_t(y) * rowBytes, rowBytes);
    if (a < 2 || b < 1)
        return;   // runs would all be empty, or the bands would not advance
    // Reads the copy, never the target, so a run never sees another run's output even when source
    // and target are one buffer.
    const auto at = [&](int x, int y) { return region.data() + size_t(y) * rowBytes + size_t(x) * 3; };
    // Runs lie along the axis and bands cross it: rows on a 200 × 100 region give runs up to 200
    // long across a span of 100.
    const int length = axis == RunAxis::Rows ? w : h;
    const int span = axis == RunAxis::Rows ? h : w;
    filters::cutRuns<filters::NoBandStep>(
        length, span, a, b, filters::FirstDraw::HalfRun, ramp == Ramp::ZeroAtNearEnd,
        [&](int bandLow, int bandHigh, const filters::Run& run) {
            const filters::RunCover c = filters::coverOf(axis, bandLow, bandHigh, run);
            const uint8_t* runColour = at(c.sourceX, c.sourceY);
            for (int y = c.y0; y < c.y1; ++y) {
                uint8_t* out = target.pixel(c.x0, y);
                for (int x = c.x0; x < c.x1; ++x, out += 3) {
                    const int along = axis == RunAxis::Rows ? x : y;
                    // The multiplier changes by rampStep per pixel from the run's start:
                    // rampAtFrom 0, step 1, from 10 and along 13 give m = 3.
                    const int m = run.rampAtFrom + run.rampStep * (along - run.from);
                    const uint8_t* in = colour == Colour::RunSource ? runColour : at(x, y);
                    for (int k = 0; k < 3; ++k)
                        out[k] = filters::pileRampByte(in[k], s, add, m);
                }
            }
        });
}

} // namespace

void PreviewPileRowsRampToStart(const Buffer& source, Buffer& target, int a, double s, int b, int add, int w, int h,
                                Progress*)
{
    piles(source, target, RunAxis::Rows, Ramp::ZeroAtFarEnd, Colour::RunSource, a, s, b, add, w, h);
}

void PreviewPileRowsRampToEnd(const Buffer& source, Buffer& target, int a, double s, int b, int add, int w, int h,
                              Progress*)
{
    piles(source, target, RunAxis::Rows, Ramp::ZeroAtNearEnd, Colour::RunSource, a, s, b, add, w, h);
}

void PreviewPileColumnsRampToStart(const Buffer& source, Buffer& target, int a, double s, int b, int add, int w,
                                   int h, Progress*)
{
    // Column wrappers pair each name with the opposite ramp end from the row wrapper of the same
    // name.
    piles(source, target, RunAxis::Columns, Ramp::ZeroAtNearEnd, Colour::RunSource, a, s, b, add, w, h);
}

void PreviewPileColumnsRampToEnd(const Buffer& source, Buffer& target, int a, double s, int b, int add, int w,
                                 int h, Progress*)
{
    piles(source, target, RunAxis::Columns, Ramp::ZeroAtFarEnd, Colour::RunSource, a, s, b, add, w, h);
}

void PreviewBrightnessPileRowsRampToStart(const Buffer& source, Buffer& target, int a, double s, int b, int add,
                                          int w, int h, Progress*)
{
    // Brightness wrappers repeat the colour wrappers' choices with each pixel's own colour.
    piles(source, target, RunAxis::Rows, Ramp::ZeroAtFarEnd, Colour::OwnPixel, a, s, b, add, w, h);
}

void PreviewBrightnessPileRowsRampToEnd(const Buffer& source, Buffer& target, int a, double s, int b, int add,
                                        int w, int h, Progress*)
{
    piles(source, target, RunAxis::Rows, Ramp::ZeroAtNearEnd, Colour::OwnPixel, a, s, b, add, w, h);
}

void PreviewBrightnessPileColumnsRampToStart(const Buffer& source, Buffer& target, int a, double s, int b, int add,
                                             int w, int h, Progress*)
{
    piles(source, target, RunAxis::Columns, Ramp::ZeroAtNearEnd, Colour::OwnPixel, a, s, b, add, w, h);
}

void PreviewBrightnessPileColumnsRampToEnd(const Buffer& source, Buffer& target, int a, double s, int b, int add,
                                           int w, int h, Progress*)
{
    piles(source, target, RunAxis::Columns, Ramp::ZeroAtFarEnd, Colour::OwnPixel, a, s, b, add, w, h);
}

} // namespace preview::pile
