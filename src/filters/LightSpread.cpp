// The light spread: at distance d a channel s of the source meets the target's base channel
// t as (s / r) × (r − d) + (t / r) × d, truncated, and the target keeps the larger of its
// value and that. Every output channel is thus the maximum of its value before the spread
// and every spread value reaching it, whatever the order of the sources, so each source's
// channels are spread together, offset by offset, and only the offsets that can reach
// inside the plane are visited.
#include "filters/LightSpread.h"

#include "core/Color.h"
#include "core/Numeric.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace filters {

namespace {

// Above this many tabulated distances the disc computes its roots pixel by pixel, so a
// radius far beyond the dialog's range costs no memory beyond the picture's size.
constexpr size_t kMaxDistanceTable = size_t(1) << 20;

// The blend of one source channel into one target channel.
struct Blend {
    explicit Blend(int radius) : r(radius)
    {
        for (int t = 0; t < 256; ++t)
            targetShare[t] = double(t) / r;
    }
    double r;
    double targetShare[256];   // t / r
};

// The two weights of an offset at distance d: r − d for the source, d for the target.
struct Weights {
    double near, d;
};

Weights weightsAt(double r, int64_t dx, int64_t dy)
{
    const double d = std::sqrt(double(dx * dx + dy * dy));
    return Weights{r - d, d};
}

struct Source {
    uint8_t s[3];
    double share[3];   // s / r
};

// Spreads a source into one target pixel. The spread value never exceeds the larger of s
// and t (its weights sum to r), so a target already at least that bright is left alone.
inline void spreadInto(const Source& src, const Blend& blend, const Weights& w, const uint8_t* base, uint8_t* out)
{
    for (int c = 0; c < 3; ++c) {
        const uint8_t t = base[c];
        const uint8_t current = out[c];
        if (current >= src.s[c] && current >= t)
            continue;
        const uint8_t v = core::byteFromReal(src.share[c] * w.near + blend.targetShare[t] * w.d);
        if (current < v)
            out[c] = v;
    }
}

// Visits the sources row by row, one row step per row.
template <class SpreadOne>
void forEachSource(const LightPlane& plane, uint8_t threshold, int radius, const RowProgress& rows,
                   SpreadOne spreadOne)
{
    for (int y = 0; y < plane.height; ++y) {
        if (rows.begin)
            rows.begin();
        const uint8_t* in = plane.base + size_t(y) * plane.stride;
        for (int x = 0; x < plane.width; ++x, in += 3) {
            if (in[0] < threshold && in[1] < threshold && in[2] < threshold)
                continue;
            Source src;
            for (int c = 0; c < 3; ++c) {
                src.s[c] = in[c];
                src.share[c] = double(in[c]) / radius;
            }
            spreadOne(x, y, src);
        }
        if (rows.end)
            rows.end();
    }
}

// The largest offset along an axis that can both lie in the open disc and reach inside
// a picture of n pixels along it; -1 when none can.
int64_t reach(int radius, int n) { return radius < 1 ? -1 : std::min<int64_t>(radius - 1, int64_t(n) - 1); }

// The largest c ≥ 0 with c² < limit (limit > 0).
int64_t chordBelow(int64_t limit)
{
    auto c = int64_t(std::sqrt(double(limit)));
    while (c > 0 && c * c >= limit)
        --c;
    while ((c + 1) * (c + 1) < limit)
        ++c;
    return c;
}

} // namespace

void SpreadLightDisc(const LightPlane& plane, int radius, uint8_t threshold, const RowProgress& rows)
{
    const int64_t reachY = reach(radius, plane.height), reachX = reach(radius, plane.width);
    if (reachX < 0 || reachY < 0) {
        forEachSource(plane, threshold, 1, rows, [](int, int, const Source&) {});
        return;
    }
    const Blend blend(radius);
    const int64_t r2 = int64_t(radius) * radius;
    // Half the chord of the disc in each row offset |dy|, within the reach across.
    std::vector<int64_t> chord(size_t(reachY) + 1);
    size_t cells = 0;
    for (int64_t dy = 0; dy <= reachY; ++dy) {
        chord[size_t(dy)] = std::min(chordBelow(r2 - dy * dy), reachX);
        cells += size_t(chord[size_t(dy)]) + 1;
    }
    // The weights of (|dx|, |dy|), row |dy| starting at rowStart[|dy|].
    std::vector<Weights> weights;
    std::vector<size_t> rowStart(chord.size());
    const bool tabulated = cells <= kMaxDistanceTable;
    if (tabulated) {
        weights.reserve(cells);
        for (int64_t dy = 0; dy <= reachY; ++dy) {
            rowStart[size_t(dy)] = weights.size();
            for (int64_t dx = 0; dx <= chord[size_t(dy)]; ++dx)
                weights.push_back(weightsAt(blend.r, dx, dy));
        }
    }
    const size_t stride = plane.stride;
    const int width = plane.width, height = plane.height;
    forEachSource(plane, threshold, radius, rows, [&](int x, int y, const Source& src) {
        const int64_t dyLow = std::max<int64_t>(-reachY, -int64_t(y));
        const int64_t dyHigh = std::min<int64_t>(reachY, int64_t(height) - 1 - y);
        for (int64_t dy = dyLow; dy <= dyHigh; ++dy) {
            const int64_t ady = dy < 0 ? -dy : dy;
            const int64_t c = chord[size_t(ady)];
            const int64_t dxLow = std::max<int64_t>(-c, -int64_t(x));
            const int64_t dxHigh = std::min<int64_t>(c, int64_t(width) - 1 - x);
            const size_t row = size_t(y + dy) * stride;
            const uint8_t* base = plane.base + row;
            uint8_t* out = plane.out + row;
            const Weights* w = tabulated ? weights.data() + rowStart[size_t(ady)] : nullptr;
            for (int64_t dx = dxLow; dx <= dxHigh; ++dx) {
                const int64_t adx = dx < 0 ? -dx : dx;
                const size_t at = size_t(x + dx) * 3;
                spreadInto(src, blend, tabulated ? w[adx] : weightsAt(blend.r, adx, ady), base + at, out + at);
            }
        }
    });
}

namespace {

struct LineOffset {
    int64_t dy, dx;
    bool operator<(const LineOffset& o) const { return dy != o.dy ? dy < o.dy : dx < o.dx; }
    bool operator==(const LineOffset& o) const = default;
};

// The offsets of the open disc on the line of angle a that can reach inside the plane.
void addLine(std::vector<LineOffset>& offsets, double a, int64_t r2, int64_t reachX, int64_t reachY)
{
    const auto inDisc = [&](int64_t dx, int64_t dy) {
        return dx >= -reachX && dx <= reachX && dy >= -reachY && dy <= reachY && dx * dx + dy * dy < r2;
    };
    if (std::fabs(a) <= core::kPi * 0.25) {
        const double slope = std::tan(a);
        for (int64_t dx = -reachX; dx <= reachX; ++dx) {
            const int64_t dy = core::truncToInt(slope * double(dx));
            if (inDisc(dx, dy))
                offsets.push_back({dy, dx});
        }
    } else {
        const double run = std::tan(core::kPi * 0.5 - a);
        for (int64_t dy = -reachY; dy <= reachY; ++dy) {
            const int64_t dx = core::truncToInt(double(dy) * run);
            if (inDisc(dx, dy))
                offsets.push_back({dy, dx});
        }
    }
}

} // namespace

void SpreadLightLines(const LightPlane& plane, int radius, const std::vector<double>& angles, uint8_t threshold,
                      const RowProgress& rows)
{
    const int64_t reachY = reach(radius, plane.height), reachX = reach(radius, plane.width);
    if (reachX < 0 || reachY < 0) {
        forEachSource(plane, threshold, 1, rows, [](int, int, const Source&) {});
        return;
    }
    const Blend blend(radius);
    std::vector<LineOffset> offsets;
    for (const double a : angles)
        addLine(offsets, a, int64_t(radius) * radius, reachX, reachY);
    std::sort(offsets.begin(), offsets.end());
    offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
    struct Step {
        int64_t dy, dx;
        ptrdiff_t bytes;   // from the source's byte to the target's
        Weights w;
    };
    const size_t stride = plane.stride;
    std::vector<Step> steps;
    steps.reserve(offsets.size());
    for (const LineOffset& o : offsets)
        steps.push_back({o.dy, o.dx, ptrdiff_t(o.dy) * ptrdiff_t(stride) + ptrdiff_t(o.dx) * 3,
                         weightsAt(blend.r, o.dx, o.dy)});
    const int64_t width = plane.width, height = plane.height;
    forEachSource(plane, threshold, radius, rows, [&](int x, int y, const Source& src) {
        const ptrdiff_t at = ptrdiff_t(y) * ptrdiff_t(stride) + ptrdiff_t(x) * 3;
        const uint8_t* base = plane.base + at;
        uint8_t* out = plane.out + at;
        for (const Step& s : steps) {
            if (uint64_t(x + s.dx) < uint64_t(width) && uint64_t(y + s.dy) < uint64_t(height))
                spreadInto(src, blend, s.w, base + s.bytes, out + s.bytes);
        }
    });
}

} // namespace filters
