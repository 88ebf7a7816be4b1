/*
 * Implements the four roll-dialog previews. Each call builds one table along the affected axis,
 * giving the source index and shade for each output column or row, and then copies pixels through
 * it. The roll table has 2F entries for a cylinder of radius F. The turn table has one entry per
 * index, with −1 marking the background margin. Each routine first cuts w and h to what both
 * buffers hold and builds its table on that extent. Only the first three bytes of a pixel are
 * written, in blue, green, red order.
 */
#include "dialogs/tone/RollPreview.h"

#include "core/Color.h"
#include "core/Numeric.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace preview::roll {
namespace {

constexpr double kTwoPi = 2.0 * core::kPi;

// Along the roll: the source index of each of the 2F output indices, and its shading.
struct Tap {
    int source;
    double shade;
};

// For extent 100: F = trunc(100 / 2π) = 15, giving 30 taps. At k = 15, θ = acos(0) = π/2, so the
// source is trunc(25.0 + 0.5) = 25 plus the offset, and the shade is (15 − 15) / f × b = 0, the
// unshaded middle. At k = 0 the shade is 15b / f, the strongest.
std::vector<Tap> rollTaps(int extent, float f, double b, int c)
{
    const int radius = core::truncToInt(extent / kTwoPi);
    std::vector<Tap> taps;
    // Extents of 6 or less give F = 0 and no taps, so the caller writes nothing.
    if (radius < 1)
        return taps;
    // The offset is held in 64 bits so that adding it cannot overflow before the modulo.
    const int64_t o = core::truncToInt(double(c) * double(f));
    taps.resize(size_t(2) * size_t(radius));
    for (int k = 0; k < 2 * radius; ++k) {
        const double theta = std::acos(1.0 - double(k) / radius);
        // The result of % keeps the sign of the dividend, so a negative offset is brought back
        // into 0..extent−1 below.
        int64_t u = (int64_t(core::truncToInt(extent * theta / kTwoPi + 0.5)) + o) % extent;
        if (u < 0)
            u += extent;
        taps[size_t(k)] = Tap{int(u), (radius - radius * std::sin(theta)) / double(f) * b};
    }
    return taps;
}

// A positive shade darkens and a negative one brightens.
inline void shadeInto(const uint8_t* s, uint8_t* d, double shade)
{
    for (int i = 0; i < 3; ++i)
        d[i] = core::byteFromInt(core::truncToInt(s[i] - shade));
}

// The turn's output index → source index and shade, one entry per index of the extent;
// source −1 marks the margin in the background colour.
struct TurnTap {
    int source;
    double shade;   // added to each channel
};

// For extent 10 at 60°: d = 5, g = trunc(2.5) = 2, m = 3. Columns 3, 4, 5 and 6 show source
// columns 1, 3, 5 and 7, and columns 0–2 and 7–9 are margin. At 0°, m is 0 and the table maps each
// index to itself with no shade.
std::vector<TurnTap> turnTaps(int extent, double x, int angle)
{
    std::vector<TurnTap> taps(size_t(std::max(extent, 0)), TurnTap{-1, 0.0});
    if (extent <= 0)
        return taps;
    // The shade per pixel of distance from the centre line.
    const double o = x / extent;
    const int d = extent / 2;
    // Converts the angle from degrees to radians.
    const double theta = angle * core::kPi * 0.005555555555555556;
    const double cosT = std::cos(theta), sinT = std::sin(theta);
    const int g = core::truncToInt(d * cosT);
    const int m = d - g;
    // Clamps each stretched source index into the extent.
    const auto inside = [extent](int u) { return std::clamp(u, 0, extent - 1); };
    for (int c = std::max(m, 0); c < d; ++c) {
        const int u = inside(core::truncToInt(d - (d - c) / cosT));
        taps[size_t(c)] = TurnTap{u, o * sinT * (d - u)};
    }
    // The centre maps to itself with no shade; for extent 1, d is 0 and this is the only entry.
    if (d < extent)
        taps[size_t(d)] = TurnTap{d, 0.0};
    for (int c = d + 1; c < extent - m; ++c) {
        const int u = inside(core::truncToInt(d + (c - d) / cosT));
        taps[size_t(c)] = TurnTap{u, -(o * sinT * (u - d))};
    }
    // The right margin is drawn last: on an even extent with no card left it covers the
    // centre line too.
    for (int c = std::max(extent - m, 0); c < extent; ++c)
        taps[size_t(c)] = TurnTap{-1, 0.0};
    return taps;
}

// Unlike shadeInto, the shade is added, and the sum is converted as a real number.
inline void turnInto(const uint8_t* s, uint8_t* d, double shade)
{
    for (int i = 0; i < 3; ++i)
        d[i] = core::byteFromReal(s[i] + shade);
}

// Unpacks the colour reference into the buffer's blue, green, red byte order.
inline void paint(uint8_t* d, uint32_t color)
{
    d[0] = core::colorRefBlue(color);
    d[1] = core::colorRefGreen(color);
    d[2] = core::colorRefRed(color);
}

// w and h cut to what both buffers hold.
void fit(const Buffer& source, const Buffer& target, int& w, int& h)
{
    w = std::min({w, source.width, target.width});
    h = std::min({h, source.height, target.height});
}

} // namespace

void PreviewRollHorizontal(const Buffer& source, Buffer& target, float f, double b, int c, int w, int h, Progress*)
{
    fit(source, target, w, h);
    // !(f > 0) also rejects a NaN scale, which the shading divides by.
    if (w <= 0 || h <= 0 || !(f > 0.0f))
        return;
    const std::vector<Tap> taps = rollTaps(w, f, b, c);
    // Only the 2F tapped columns are written, never past the target's width; later columns keep
    // what target held.
    const int columns = std::min(int(taps.size()), target.width);
    for (int y = 0; y < h; ++y)
        for (int k = 0; k < columns; ++k)
            shadeInto(source.pixel(taps[size_t(k)].source, y), target.pixel(k, y), taps[size_t(k)].shade);
}

void PreviewRollVertical(const Buffer& source, Buffer& target, float f, double b, int c, int w, int h, Progress*)
{
    fit(source, target, w, h);
    if (w <= 0 || h <= 0 || !(f > 0.0f))
        return;
    const std::vector<Tap> taps = rollTaps(h, f, b, c);
    const int rows = std::min(int(taps.size()), target.height);
    for (int j = 0; j < rows; ++j)
        for (int x = 0; x < w; ++x)
            shadeInto(source.pixel(x, taps[size_t(j)].source), target.pixel(x, j), taps[size_t(j)].shade);
}

void PreviewTurnHorizontal(const Buffer& source, Buffer& target, double x, int angle, uint32_t color, int w, int h,
                           Progress*)
{
    fit(source, target, w, h);
    if (w <= 0 || h <= 0)
        return;
    // One table serves every row, because the turn about a vertical line depends only on the
    // column.
    const std::vector<TurnTap> taps = turnTaps(w, x, angle);
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < w; ++c) {
            const TurnTap& t = taps[size_t(c)];
            if (t.source < 0)
                paint(target.pixel(c, y), color);
            else
                turnInto(source.pixel(t.source, y), target.pixel(c, y), t.shade);
        }
}

void PreviewTurnVertical(const Buffer& source, Buffer& target, double x, int angle, uint32_t color, int w, int h,
                         Progress*)
{
    fit(source, target, w, h);
    if (w <= 0 || h <= 0)
        return;
    // Indexed by row: each output row copies a whole source row with one shade, or is painted.
    const std::vector<TurnTap> taps = turnTaps(h, x, angle);
    for (int r = 0; r < h; ++r) {
        const TurnTap& t = taps[size_t(r)];
        for (int c = 0; c < w; ++c) {
            if (t.source < 0)
                paint(target.pixel(c, r), color);
            else
                turnInto(source.pixel(c, t.source), target.pixel(c, r), t.shade);
        }
    }
}

} // namespace preview::roll
