#pragma once
// The band cutter of the random runs and piles, shared by their filters and the previews of
// their dialogs: the bands of n rows (or columns) are cut into runs of rand() % a positions;
// a band's first run draws a second number, its source position (and the piles' ramp
// offset). The generator is seeded with 0 once and runs on from band to band; the order of
// the draws is part of every result. Each run goes to a callback, so a filter paints its
// picture and a preview its buffer from the same runs.
#include "core/CrtRand.h"
#include "core/Numeric.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace filters {

enum class RunAxis { Rows, Columns };

// One run as the cutter hands it out: positions [from, to) along the run axis, already cut
// at the picture's edge, the source position along that axis, and the ramp's multiplier at
// `from` with its change per position.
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

// A band step that reports nothing, for callers that touch no progress bar.
struct NoBandStep {
    explicit NoBandStep(int) {}
};

// Cuts the bands and their runs and hands every run that is written to paint(bandLow,
// bandHigh, run), the band's rows (or columns) [bandLow, bandHigh) already cut at the
// picture's edge. A BandStep(n) lives through each band: core::RowStep moves the bar by n
// per band. The caller keeps a ≥ 2 and n ≥ 1 (below, the walk would never end).
template <class BandStep, class Paint>
void cutRuns(int length, int span, int a, int n, FirstDraw firstDraw, bool rampToEnd, Paint paint)
{
    core::CrtRand::seed(0);
    for (int64_t band = 0; band < span; band += n) {
        BandStep step(n);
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

// cutRuns for bands of columns, painted group by group: the runs of a group of bands about
// `groupColumns` columns wide are cut first (the draws stay in band order), then painted in
// stripes of rows from the bottom, each run cut to the stripe (positions, and the ramp's
// multiplier at its new start), so the picture is walked a few rows at a time instead of one
// column over all rows. Runs never overlap and read only the base, so the order in which
// they are painted leaves every pixel as cutRuns leaves it.
template <class BandStep, class Paint>
void cutColumnRunsGrouped(int length, int span, int a, int n, FirstDraw firstDraw, bool rampToEnd, Paint paint,
                          int groupColumns = 64, int stripeRows = 32)
{
    struct Cut {
        int bandLow, bandHigh;
        Run run;
    };
    const int64_t groupBands = std::max<int64_t>(1, groupColumns / n);
    std::vector<Cut> cuts;
    std::vector<size_t> bandStarts;   // where each band of the group begins in cuts
    std::vector<size_t> cursor;
    int64_t groupEnd = 0;             // first band position past the current group
    const auto flush = [&] {
        bandStarts.push_back(cuts.size());
        const size_t bands = bandStarts.size() - 1;
        cursor.assign(bandStarts.begin(), bandStarts.end() - 1);
        for (int r0 = 0; r0 < length; r0 += stripeRows) {
            const int r1 = static_cast<int>(std::min<int64_t>(length, int64_t(r0) + stripeRows));
            for (size_t b = 0; b < bands; ++b) {
                size_t k = cursor[b];
                while (k < bandStarts[b + 1] && cuts[k].run.to <= r0)
                    ++k;
                cursor[b] = k;
                for (; k < bandStarts[b + 1] && cuts[k].run.from < r1; ++k) {
                    const Run& run = cuts[k].run;
                    const int from = std::max(run.from, r0);
                    paint(cuts[k].bandLow, cuts[k].bandHigh,
                          Run{from, std::min(run.to, r1), run.source, run.rampAtFrom + run.rampStep * (from - run.from),
                              run.rampStep});
                }
            }
        }
        cuts.clear();
        bandStarts.clear();
    };
    cutRuns<BandStep>(length, span, a, n, firstDraw, rampToEnd, [&](int bandLow, int bandHigh, const Run& run) {
        if (bandLow >= groupEnd) {
            if (!bandStarts.empty())
                flush();
            groupEnd = bandLow + groupBands * n;
        }
        if (bandStarts.empty() || cuts[bandStarts.back()].bandLow != bandLow)
            bandStarts.push_back(cuts.size());
        cuts.push_back(Cut{bandLow, bandHigh, run});
    });
    if (!bandStarts.empty())
        flush();
}

// The pixel rectangle a run covers in its band, as columns [x0, x1) and rows [y0, y1),
// and the run's source pixel in the band's first row (or column).
struct RunCover {
    int x0, x1, y0, y1;
    int sourceX, sourceY;
};

inline RunCover coverOf(RunAxis axis, int bandLow, int bandHigh, const Run& run)
{
    if (axis == RunAxis::Rows)
        return RunCover{run.from, run.to, bandLow, bandHigh, run.source, bandLow};
    return RunCover{bandLow, bandHigh, run.from, run.to, bandLow, run.source};
}

// The piles' byte: v + s × m (add) or v − s × m in double, then the byte (255 at 255.0 or
// more, 0 at 0.0 or less).
inline uint8_t pileRampByte(uint8_t v, double s, int add, int m)
{
    return core::byteFromReal(add != 0 ? v + s * m : v - s * m);
}

} // namespace filters
