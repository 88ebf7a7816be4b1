// Random runs and piles: the picture is cut into bands of rows (or columns) from the
// bottom row (or the left column), and every band into runs of rand() % a positions.
// The band's first run draws a second number: the source position of the random runs,
// the multiplier offset and source of the piles. The generator is seeded with 0 once and
// runs on from band to band; the order of the draws is part of every result. The cutter
// lives in RunCutting.h, which the dialogs' previews share. Bands of columns are cut a group
// at a time into a map of every row's run and painted row by row, in memory's order.
#include "image/QvImage.h"

#include "core/Host.h"
#include "filters/RunCutting.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace {

using filters::FirstDraw;
using filters::Run;
using Axis = filters::RunAxis;

// ---- Bands of columns ----------------------------------------------------------------------
// A group of column bands is cut band by band (the draws in band order, as cutRuns makes
// them) into a map holding, for every row of every band, what painting needs of the run
// covering it: its source row, its ramp multiplier there, or both. The group is then painted
// row by row from the map, so memory is walked in its own order. A run's entries are written
// as whole vectors from its first row on and the next run writes over what passes its end,
// so a short run (or an empty one) costs a fixed few stores and no branch. Runs never
// overlap and read only the base, so the order of painting leaves every pixel as the
// run-by-run form leaves it.

enum class ColumnKind { RandomRuns, Piles, BrightnessPiles };

// Columns painted per group (about).
constexpr int kGroupColumns = 64;
// Rows fetched ahead of the painted one.
constexpr size_t kAhead = 8;
// Runs up to this many rows long are written with a fixed number of stores.
constexpr int kShortRun = 16;

// One map entry per row: the source row (random runs), the multiplier (brightness piles), or
// the source row in the low half and the multiplier in the high half (piles). Row indices fit
// 16 bits up to 65535 rows, and so do the multipliers (below 3 × 32768 / 2); taller pictures
// take entries twice as wide.
template <ColumnKind kKind, class Index>
using EntryOf = std::conditional_t<kKind != ColumnKind::Piles, Index,
                                   std::conditional_t<sizeof(Index) == 2, uint32_t, uint64_t>>;

template <class E>
using Lanes __attribute__((vector_size(16))) = E;

// Cuts one band with the draws cutRuns makes into map[0 .. length) (and up to kShortRun
// entries past it). An entry at row y of a run is base + (y − from) × step, where base holds
// the run's source row and its multiplier at `from`. Returns false when the band is left
// unpainted (its first run reaches past it and takes its source beyond it).
template <ColumnKind kKind, class Index, bool kShortRuns>
bool cutBand(int length, const core::DrawModulo& modA, bool rampToEnd, EntryOf<kKind, Index>* map)
{
    using E = EntryOf<kKind, Index>;
    using V = Lanes<E>;
    constexpr int kLanes = int(sizeof(V) / sizeof(E));
    constexpr int kHigh = kKind == ColumnKind::Piles ? int(8 * sizeof(Index)) : 0;   // the multiplier's shift
    if (length <= 0)
        return false;
    core::CrtRand::Local rng;
    int w, d;
    do {   // empty first runs cost two draws each
        w = modA(rng.next());
        const int draw = rng.next();
        d = draw % (kKind == ColumnKind::RandomRuns ? w + 1 : w / 2 + 1);
    } while (w == 0);
    if (d >= length)
        return false;   // w >= d reaches past the band too: no further draw
    // The change per row, and per vector.
    const E step = kKind == ColumnKind::RandomRuns ? E(0) : rampToEnd ? E(E(1) << kHigh) : E(E(0) - (E(1) << kHigh));
    V ramp;
    for (int k = 0; k < kLanes; ++k)
        ramp[k] = E(step * E(k));
    const E vectorStep = E(step * E(kLanes));
    const auto entry = [](int src, int multiplier) {
        if constexpr (kKind == ColumnKind::RandomRuns)
            return E(src);
        else if constexpr (kKind == ColumnKind::BrightnessPiles)
            return E(multiplier);
        else
            return E(E(Index(src)) | E(E(Index(multiplier)) << kHigh));
    };
    const auto put = [&](int64_t from, int count, E base) {
        V v = base + ramp;
        E* out = map + from;
        if constexpr (kShortRuns) {
            for (int k = 0; k < kShortRun; k += kLanes, out += kLanes, v += vectorStep)
                std::memcpy(out, &v, sizeof v);
        } else {
            for (int k = 0; k < count; k += kLanes, out += kLanes, v += vectorStep)
                std::memcpy(out, &v, sizeof v);
        }
    };
    put(0, std::min(w, length), entry(d, rampToEnd ? d : d + w - 1));
    int64_t pos = w;
    while (pos < length) {
        const int run = modA(rng.next());
        put(pos, static_cast<int>(std::min<int64_t>(run, length - pos)),
            entry(static_cast<int>(pos), rampToEnd ? 0 : run - 1));
        pos += run;
    }
    return true;
}

// The piles' bytes: from the table for runs up to kMaxTabledRun long (every multiplier they
// reach), otherwise worked out per pixel.
struct PileRamp {
    const uint8_t* table;
    double s;
    int add;
};

// Paints bands [0, bands) of a group whose first band is firstBand from their maps, row by row.
template <ColumnKind kKind, class Index, bool kSingle, bool kTabled>
void paintColumnGroup(CQvImage& image, int length, int n, int span, int firstBand, int bands, const uint8_t* painted,
                      const EntryOf<kKind, Index>* map, size_t pitch, const PileRamp& pile)
{
    constexpr int kHigh = int(8 * sizeof(Index));
    const size_t stride = image.Stride();
    const auto byteOf = [&](uint8_t v, int m) {
        if constexpr (kTabled)
            return pile.table[size_t(m) * 256 + v];
        else
            return filters::pileRampByte(v, pile.s, pile.add, m);
    };
    for (int b0 = 0; b0 < bands;) {
        if (!painted[b0]) {
            ++b0;
            continue;
        }
        int b1 = b0 + 1;
        while (b1 < bands && painted[b1])
            ++b1;
        const int x0 = (firstBand + b0) * n;
        const size_t rowBytes = size_t(std::min<int64_t>(span, int64_t(firstBand + b1) * n) - x0) * 3;
        for (int y = 0; y < length; ++y) {
            uint8_t* out = image.pixels + size_t(y) * stride + size_t(x0) * 3;
            const uint8_t* own = image.basePixels + size_t(y) * stride + size_t(x0) * 3;
            // Rows a few ahead, fetched while this one is painted: the group's pieces of them
            // lie a whole row apart, too far for the processor to foresee.
            if (y + int(kAhead) < length)
                for (size_t k = 0; k < rowBytes + 63; k += 64) {
                    const size_t ahead = kAhead * stride + std::min(k, rowBytes - 1);
                    __builtin_prefetch(own + ahead, 0);
                    __builtin_prefetch(out + ahead, 1);
                }
            const auto* at = map + size_t(b0) * pitch + size_t(y);
            int x = x0;
            for (int b = b0; b < b1; ++b, at += pitch) {
                const int columns = kSingle ? 1 : std::min(n, span - x);
                if constexpr (kKind == ColumnKind::BrightnessPiles) {
                    const int m = int(*at);
                    for (int k = 0; k < columns; ++k, out += 3, own += 3) {
                        out[0] = byteOf(own[0], m);
                        out[1] = byteOf(own[1], m);
                        out[2] = byteOf(own[2], m);
                    }
                } else {
                    const size_t sourceRow = size_t(Index(*at));
                    const uint8_t* src = image.basePixels + sourceRow * stride + size_t(x) * 3;
                    uint8_t c0 = src[0], c1 = src[1], c2 = src[2];
                    if constexpr (kKind == ColumnKind::Piles) {
                        const int m = int(Index(*at >> kHigh));
                        c0 = byteOf(c0, m);
                        c1 = byteOf(c1, m);
                        c2 = byteOf(c2, m);
                    }
                    for (int k = 0; k < columns; ++k, out += 3) {
                        out[0] = c0;
                        out[1] = c1;
                        out[2] = c2;
                    }
                    own += size_t(columns) * 3;
                }
                x += columns;
            }
        }
        b0 = b1;
    }
}

template <ColumnKind kKind, class Index>
void columnRunsAs(CQvImage& image, bool rampToEnd, int a, int n, const PileRamp& pile)
{
    using E = EntryOf<kKind, Index>;
    const int length = image.height;
    const int span = image.width;
    const size_t pitch = size_t(std::max(length, 0)) + kShortRun;
    const int groupBands = std::max(1, kGroupColumns / n);
    std::vector<E> map(size_t(groupBands) * pitch);
    std::vector<uint8_t> painted(static_cast<size_t>(groupBands));
    const core::DrawModulo modA(a);
    const bool shortRuns = a - 1 <= kShortRun;
    core::CrtRand::seed(0);
    for (int64_t groupLow = 0; groupLow < span; groupLow += int64_t(n) * groupBands) {
        const int firstBand = static_cast<int>(groupLow / n);
        const int bands = static_cast<int>(std::min<int64_t>(groupBands, (span - groupLow + n - 1) / n));
        for (int b = 0; b < bands; ++b) {
            core::RowStep step(n);
            E* bandMap = map.data() + size_t(b) * pitch;
            painted[size_t(b)] = shortRuns ? cutBand<kKind, Index, true>(length, modA, rampToEnd, bandMap)
                                           : cutBand<kKind, Index, false>(length, modA, rampToEnd, bandMap);
        }
        const auto paint = [&](auto single, auto tabled) {
            paintColumnGroup<kKind, Index, decltype(single)::value, decltype(tabled)::value>(
                image, length, n, span, firstBand, bands, painted.data(), map.data(), pitch, pile);
        };
        using Yes = std::true_type;
        using No = std::false_type;
        if (n == 1)
            pile.table ? paint(Yes{}, Yes{}) : paint(Yes{}, No{});
        else
            pile.table ? paint(No{}, Yes{}) : paint(No{}, No{});
    }
}

template <ColumnKind kKind>
void columnRunsOf(CQvImage& image, bool rampToEnd, int a, int n, const PileRamp& pile)
{
    if (image.height <= 0xFFFF)
        columnRunsAs<kKind, uint16_t>(image, rampToEnd, a, n, pile);
    else
        columnRunsAs<kKind, uint32_t>(image, rampToEnd, a, n, pile);
}

void columnRuns(CQvImage& image, ColumnKind kind, bool rampToEnd, int a, int n, const PileRamp& pile)
{
    switch (kind) {
    case ColumnKind::RandomRuns:
        return columnRunsOf<ColumnKind::RandomRuns>(image, rampToEnd, a, n, pile);
    case ColumnKind::Piles:
        return columnRunsOf<ColumnKind::Piles>(image, rampToEnd, a, n, pile);
    case ColumnKind::BrightnessPiles:
        return columnRunsOf<ColumnKind::BrightnessPiles>(image, rampToEnd, a, n, pile);
    }
}

void randomRuns(CQvImage& image, Axis axis, int a, int n)
{
    if (a < 2 || n < 1)
        return;   // runs would all be empty (or divide by zero); bands would not advance
    image.EnsurePixels();
    if (axis == Axis::Columns)
        return columnRuns(image, ColumnKind::RandomRuns, true, a, n, PileRamp{nullptr, 0.0, 0});
    const size_t stride = image.Stride();
    const int length = image.width;
    const int span = image.height;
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
    if (axis == Axis::Columns)
        return columnRuns(image, colour == Colour::RunSource ? ColumnKind::Piles : ColumnKind::BrightnessPiles,
                          rampToEnd, a, n, PileRamp{multipliers > 0 ? table.data() : nullptr, s, add});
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
