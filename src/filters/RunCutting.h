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
