// The random runs and piles of column bands, painted group by group in stripes of rows,
// against the form that paints every run over its whole length as it is cut.
#include "core/CrtRand.h"
#include "core/Host.h"
#include "core/Numeric.h"
#include "core/RecordingHost.h"
#include "filters/RunCutting.h"
#include "image/QvImage.h"
#include "support/PixelGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

using filters::FirstDraw;
using filters::Run;
using filters::RunAxis;

namespace {

enum class Kind { RandomRuns, Piles, BrightnessPiles };

// The column methods run run by run over whole columns, as they are defined.
void referenceColumns(CQvImage& image, Kind kind, bool rampToEnd, int a, double s, int n, int add)
{
    const size_t stride = image.Stride();
    const auto paint = [&](int bandLow, int bandHigh, const Run& run) {
        const filters::RunCover c = filters::coverOf(RunAxis::Columns, bandLow, bandHigh, run);
        const uint8_t* src = image.basePixels + size_t(c.sourceY) * stride + size_t(c.sourceX) * 3;
        for (int y = c.y0; y < c.y1; ++y)
            for (int x = c.x0; x < c.x1; ++x) {
                uint8_t* out = image.pixels + size_t(y) * stride + size_t(x) * 3;
                const uint8_t* own = image.basePixels + size_t(y) * stride + size_t(x) * 3;
                const int m = run.rampAtFrom + run.rampStep * (y - run.from);
                for (int k = 0; k < 3; ++k)
                    out[k] = kind == Kind::RandomRuns ? src[k]
                                                      : filters::pileRampByte(kind == Kind::Piles ? src[k] : own[k], s, add, m);
            }
    };
    filters::cutRuns<filters::NoBandStep>(image.height, image.width, a, n,
                                         kind == Kind::RandomRuns ? FirstDraw::WholeRun : FirstDraw::HalfRun,
                                         kind == Kind::RandomRuns || rampToEnd, paint);
}

struct Method {
    const char* name;
    Kind kind;
    bool rampToEnd;
    void (*run)(CQvImage&, int a, double s, int n, int add);
};

const Method kMethods[] = {
    {"RandomRunsVertical", Kind::RandomRuns, true, [](CQvImage& p, int a, double, int n, int) { p.RandomRunsVertical(a, n); }},
    {"PileColumnsRampToStart", Kind::Piles, false,
     [](CQvImage& p, int a, double s, int n, int add) { p.PileColumnsRampToStart(a, s, n, add); }},
    {"PileColumnsRampToEnd", Kind::Piles, true,
     [](CQvImage& p, int a, double s, int n, int add) { p.PileColumnsRampToEnd(a, s, n, add); }},
    {"BrightnessPileColumnsRampToStart", Kind::BrightnessPiles, false,
     [](CQvImage& p, int a, double s, int n, int add) { p.BrightnessPileColumnsRampToStart(a, s, n, add); }},
    {"BrightnessPileColumnsRampToEnd", Kind::BrightnessPiles, true,
     [](CQvImage& p, int a, double s, int n, int add) { p.BrightnessPileColumnsRampToEnd(a, s, n, add); }},
};

// Random pictures of odd sizes, narrower and wider than a group of bands and shorter and
// taller than a stripe, with bands from one column to wider than the picture: pixels (the
// unpainted ones included), base and progress come out as the run-by-run form gives them.
// A random picture whose pixels differ from its random base (so the pixels no run paints
// show), and an identical copy of both for the reference form.
void randomPictureAndCopy(CQvImage& img, CQvImage& copy, int width, int height, std::mt19937& random)
{
    const auto black = [](int, int) { return testing_support::Bgr{0, 0, 0}; };
    testing_support::makePicture(img, width, height, black);
    for (size_t k = 0; k < img.BufferSize(); ++k)
        img.pixels[k] = uint8_t(random());
    img.CommitToBase();
    for (size_t k = 0; k < img.BufferSize(); ++k)
        img.pixels[k] = uint8_t(random());
    testing_support::makePicture(copy, width, height, black);
    std::memcpy(copy.pixels, img.basePixels, img.BufferSize());
    copy.CommitToBase();
    std::memcpy(copy.pixels, img.pixels, img.BufferSize());
}

TEST(ColumnRuns, GroupsPaintedInStripesGiveTheRunByRunBytes)
{
    const std::vector<std::pair<int, int>> sizes = {{1, 1}, {1, 97}, {7, 3}, {65, 33}, {150, 77}, {203, 129}};
    struct Args {
        int a;
        double s;
        int n;
        int add;
    };
    const std::vector<Args> argsList = {{2, 1.0, 1, 0},  {3, 10.0, 1, 1},   {10, 10.0, 1, 0}, {10, 2.5, 2, 1},
                                        {40, 0.7, 3, 0}, {7, 30.0, 64, 1},  {100, 1.5, 10, 0}, {5, 4.0, 300, 1}, {300, 0.3, 2, 1}};
    std::mt19937 random(55);
    for (const Method& m : kMethods)
        for (const auto& [width, height] : sizes)
            for (const Args& args : argsList) {
                SCOPED_TRACE(::testing::Message() << m.name << " " << width << " x " << height << " a " << args.a
                                                  << " s " << args.s << " n " << args.n << " add " << args.add);
                CQvImage img, expected;
                randomPictureAndCopy(img, expected, width, height, random);

                core::RecordingHost host;
                host.setProgressRange(0, 1 << 20);
                core::ScopedHost scoped(host);
                m.run(img, args.a, args.s, args.n, args.add);
                referenceColumns(expected, m.kind, m.rampToEnd, args.a, args.s, args.n, args.add);
                ASSERT_EQ(std::memcmp(img.pixels, expected.pixels, img.BufferSize()), 0);
                ASSERT_EQ(std::memcmp(img.basePixels, expected.basePixels, img.BufferSize()), 0);
                EXPECT_EQ(host.pos, (width + args.n - 1) / args.n * args.n) << "n per band";
            }
}

} // namespace

namespace {

// The column methods as they were before their runs were cut into per-row maps: the band
// cutter with its plain remainders, every run painted over its whole length as it is cut.
void plainColumns(CQvImage& image, Kind kind, bool rampToEnd, int a, double s, int n, int add)
{
    if (a < 2 || n < 1)
        return;
    image.EnsurePixels();
    const size_t stride = image.Stride();
    const int length = image.height;
    const int span = image.width;
    const bool whole = kind == Kind::RandomRuns;
    rampToEnd = whole || rampToEnd;
    const auto paint = [&](int bandLow, int bandHigh, int from, int to, int source, int rampAtFrom, int rampStep) {
        const uint8_t* src = image.basePixels + size_t(source) * stride + size_t(bandLow) * 3;
        for (int y = from; y < to; ++y)
            for (int x = bandLow; x < bandHigh; ++x) {
                uint8_t* out = image.pixels + size_t(y) * stride + size_t(x) * 3;
                const uint8_t* own = image.basePixels + size_t(y) * stride + size_t(x) * 3;
                const int m = rampAtFrom + rampStep * (y - from);
                for (int k = 0; k < 3; ++k) {
                    const double v = kind == Kind::Piles ? src[k] : own[k];
                    out[k] = kind == Kind::RandomRuns ? src[k] : core::byteFromReal(add != 0 ? v + s * m : v - s * m);
                }
            }
    };
    core::CrtRand::seed(0);
    for (int64_t band = 0; band < span; band += n) {
        core::RowStep step(n);
        const int bandLow = int(band), bandHigh = int(std::min<int64_t>(span, band + n));
        int64_t pos = 0;
        while (pos < length) {
            const int w = core::CrtRand::next() % a;
            if (pos == 0) {
                const int d = core::CrtRand::next() % (whole ? w + 1 : w / 2 + 1);
                if (w > 0 && d < length)
                    paint(bandLow, bandHigh, 0, std::min(w, length), d, rampToEnd ? d : d + w - 1, rampToEnd ? 1 : -1);
            } else if (w > 0) {
                paint(bandLow, bandHigh, int(pos), int(std::min<int64_t>(length, pos + w)), int(pos),
                      rampToEnd ? 0 : w - 1, rampToEnd ? 1 : -1);
            }
            pos += w;
        }
    }
}

// Against the plain form: pixels (the unpainted ones included), base, the progress the host
// sees and the generator's state afterwards, on random pictures around the group width (64
// columns), the rows one vector store covers (16), a picture too tall for 16-bit map
// entries, and the dialogs' extremes: runs of 2 to 300 (and past 32768, where every draw is
// a whole run), bands of 1 to 255 columns, steps of 0 to 25.5.
TEST(ColumnRuns, MappedRunsGiveThePlainFormsBytesDrawsAndProgress)
{
    struct Args {
        int a;
        double s;
        int n;
        int add;
    };
    const std::vector<std::pair<int, int>> sizes = {{1, 1},  {1, 16},  {1, 17}, {5, 15},  {17, 18}, {63, 40},
                                                    {64, 9}, {129, 33}, {3, 1}, {200, 1}, {2, 70001}};
    const std::vector<Args> argsList = {{2, 0.0, 1, 0},    {10, 10.0, 1, 0},  {17, 25.5, 1, 1},  {18, 0.1, 3, 0},
                                        {33, 3.0, 2, 1},   {256, 1.0, 1, 0},  {257, 2.0, 5, 1},  {300, 0.5, 50, 0},
                                        {100, 7.5, 255, 1}, {40000, 0.2, 1, 1}, {10, 10.0, 10, 1}, {2, 25.5, 64, 0}};
    std::mt19937 random(63);
    for (const Method& m : kMethods)
        for (const auto& [width, height] : sizes)
            for (const Args& args : argsList) {
                if (height > 1000 && args.a != 10 && args.a != 40000)
                    continue;   // the tall picture with short and whole-picture runs only
                SCOPED_TRACE(::testing::Message() << m.name << " " << width << " x " << height << " a " << args.a
                                                  << " s " << args.s << " n " << args.n << " add " << args.add);
                CQvImage img, expected;
                randomPictureAndCopy(img, expected, width, height, random);

                core::RecordingHost host, expectedHost;
                host.setProgressRange(0, 1 << 20);
                expectedHost.setProgressRange(0, 1 << 20);
                int nextDraw = 0, expectedNextDraw = 0;
                {
                    core::ScopedHost scoped(host);
                    core::CrtRand::seed(7);
                    m.run(img, args.a, args.s, args.n, args.add);
                    nextDraw = core::CrtRand::next();
                }
                {
                    core::ScopedHost scoped(expectedHost);
                    core::CrtRand::seed(7);
                    plainColumns(expected, m.kind, m.rampToEnd, args.a, args.s, args.n, args.add);
                    expectedNextDraw = core::CrtRand::next();
                }
                ASSERT_EQ(std::memcmp(img.pixels, expected.pixels, img.BufferSize()), 0);
                ASSERT_EQ(std::memcmp(img.basePixels, expected.basePixels, img.BufferSize()), 0);
                EXPECT_EQ(nextDraw, expectedNextDraw);
                EXPECT_EQ(host.pos, expectedHost.pos);
                EXPECT_EQ(host.pumps, expectedHost.pumps);
                EXPECT_EQ(host.waitBegins, expectedHost.waitBegins);
                EXPECT_EQ(host.waitEnds, expectedHost.waitEnds);
                EXPECT_EQ(host.showCount, expectedHost.showCount);
            }
}

} // namespace
