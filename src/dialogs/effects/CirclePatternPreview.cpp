/*
 * Renders the five circle pattern previews through one walk: each public wrapper packs its
 * arguments into Params and calls run. run clips the region to both buffers, paints the background
 * for Disc and Sphere, then visits each hexagon of a lattice built from the cell size. For each
 * hexagon it takes the centre, the mean source colour when the kind needs it, and a light point.
 * It then decides each span pixel by its distance from the centre against a × ratio. Pixels are
 * stored blue, green, red.
 */
#include "dialogs/effects/CirclePatternPreview.h"

#include "core/Numeric.h"
#include "filters/HexLattice.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace preview::circle_pattern {
namespace {

enum class Kind { Disc, PatternedDisc, Sphere, PatternedSphere, Raised };

// Shared arguments of run; a wrapper with no colour, shade or light passes zeros, and its kind
// never reads them.
struct Params {
    int a;
    double ratio;
    int shade = 0;
    int brightness = 0;
    uint8_t red = 0, green = 0, blue = 0;
    int lightPosition = 0;
};

// Keeps a shifted channel inside 0 .. 255, e.g. 230 + 33 = 263 becomes 255 and 20 − 50 becomes 0.
inline uint8_t clampedByte(int64_t v) { return v < 0 ? 0 : (v > 255 ? 255 : uint8_t(v)); }

inline double distanceOf(int64_t dx, int64_t dy)
{
    // Converting before squaring keeps large offsets from overflowing 64-bit integer products.
    const double fx = double(dx), fy = double(dy);
    return std::sqrt(fx * fx + fy * fy);
}

// Position 0 (or any outside 1 .. 6) is the centre; otherwise the centroid of the centre
// and the two corners of the named edge, corners counted with y pointing down.
hexlattice::Point64 lightPoint(int position, const hexlattice::Point64& c, const std::array<hexlattice::Point64, 6>& v)
{
    // Pairs of corner indices for positions 1 .. 6; row 0 is never read because position 0 returns
    // early.
    static constexpr int kEdge[7][2] = {{0, 0}, {0, 1}, {0, 5}, {4, 5}, {3, 4}, {2, 3}, {1, 2}};
    if (position < 1 || position > 6)
        return c;
    const hexlattice::Point64& p = v[size_t(kEdge[position][0])];
    const hexlattice::Point64& q = v[size_t(kEdge[position][1])];
    // Integer division truncates, e.g. centre (10, 10) with corners (15, 10) and (12, 5) gives (37
    // / 3, 25 / 3) = (12, 8).
    return {(c.x + p.x + q.x) / 3, (c.y + p.y + q.y) / 3};
}

// Runs before the hexagon walk, so discs painted later overwrite this background; blue goes to
// byte 0 and red to byte 2.
void fillBackground(Buffer& target, const Params& d, int w, int h)
{
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (target.contains(x, y)) {
                uint8_t* out = target.pixel(x, y);
                out[0] = d.blue;
                out[1] = d.green;
                out[2] = d.red;
            }
}

void run(Kind kind, const Buffer& source, Buffer& target, const Params& d, int w, int h)
{
    // A cell size below 2 or an empty region returns before anything is written, so the target
    // stays as it was.
    if (d.a < 2 || w <= 0 || h <= 0)
        return;
    // The walk and the buffers must agree on the region's size.
    w = std::min({w, source.width, target.width});
    h = std::min({h, source.height, target.height});
    if (w <= 0 || h <= 0)
        return;
    if (kind == Kind::Disc || kind == Kind::Sphere)
        fillBackground(target, d, w, h);
    const bool meanColour = kind == Kind::Disc || kind == Kind::Sphere;
    const bool lit = kind == Kind::Sphere || kind == Kind::PatternedSphere;
    // Disc radius in pixels, e.g. a = 10 and ratio 0.46 give 4.6.
    const double radius = double(d.a) * d.ratio;
    const double shade = d.shade;
    const hexlattice::Lattice lattice(d.a, w, h, 3);
    hexlattice::forEachHexagon(lattice, w, h, [] { return 0; }, [&](const hexlattice::Hexagon& hex) {
        int64_t sumX = 0, sumY = 0;
        for (const hexlattice::Point64& p : hex.vertex) {
            sumX += p.x;
            sumY += p.y;
        }
        const hexlattice::Point64 centre{sumX / 6, sumY / 6};
        int64_t mean[3] = {0, 0, 0};
        // Only Disc and Sphere paint the mean, so the other kinds skip the summing pass.
        if (meanColour) {
            uint64_t sums[3] = {0, 0, 0};
            uint64_t count = 0;
            for (const core::Span& s : hex.spans)
                for (int x = s.x0; x < s.x1; ++x, ++count) {
                    const uint8_t* in = source.pixel(x, s.y);
                    for (int c = 0; c < 3; ++c)
                        sums[c] += in[c];
                }
            // Integer division truncates, e.g. sums of 1000 over 3 pixels give 333; a hexagon with
            // no span pixels keeps 0 instead of dividing by zero.
            for (int c = 0; c < 3; ++c)
                mean[c] = count ? int64_t(sums[c] / count) : 0;
        }
        // Unlit kinds pass position 0, so their light point is the centre.
        const hexlattice::Point64 light = lightPoint(lit ? d.lightPosition : 0, centre, hex.vertex);
        for (const core::Span& s : hex.spans)
            for (int x = s.x0; x < s.x1; ++x) {
                const uint8_t* o = source.pixel(x, s.y);
                uint8_t* out = target.pixel(x, s.y);
                const double dist = distanceOf(x - centre.x, s.y - centre.y);
                // The negated comparison puts a pixel at exactly the radius outside. There, Disc
                // and Sphere keep the background painted earlier and Raised keeps the target as it
                // was.
                if (!(dist < radius)) {
                    if (kind == Kind::PatternedDisc || kind == Kind::PatternedSphere) {
                        out[0] = d.blue;
                        out[1] = d.green;
                        out[2] = d.red;
                    }
                    continue;
                }
                switch (kind) {
                case Kind::Disc:
                    for (int c = 0; c < 3; ++c)
                        out[c] = uint8_t(mean[c]);
                    break;
                case Kind::PatternedDisc:
                    // Writes nothing, so the disc keeps the target's existing pixels.
                    break;
                case Kind::Raised: {
                    // Shading falls with distance from the centre: brightness 40, shade 2.5 and
                    // distance 3 give 40 − trunc(7.5) = 33, added to each source channel.
                    const int64_t lift = d.brightness - core::truncToInt(shade * dist);
                    for (int c = 0; c < 3; ++c)
                        out[c] = clampedByte(int64_t(o[c]) + lift);
                    break;
                }
                default: {
                    // Sphere and PatternedSphere measure from the light point instead; Sphere
                    // shades the hexagon's mean colour, PatternedSphere the source pixel.
                    const double fromLight = distanceOf(x - light.x, s.y - light.y);
                    const int64_t lift = d.brightness - core::truncToInt(shade * fromLight);
                    for (int c = 0; c < 3; ++c)
                        out[c] = clampedByte((kind == Kind::Sphere ? mean[c] : int64_t(o[c])) + lift);
                    break;
                }
                }
            }
    });
}

} // namespace

// Every wrapper ignores Progress; Params is filled in the order a, ratio, shade, brightness, red,
// green, blue, lightPosition.
void DiscPreview(const Buffer& source, Buffer& target, int a, double ratio, uint8_t red, uint8_t green, uint8_t blue,
                 int w, int h, Progress*)
{
    run(Kind::Disc, source, target, {a, ratio, 0, 0, red, green, blue, 0}, w, h);
}

void PatternedDiscPreview(const Buffer& source, Buffer& target, int a, double ratio, uint8_t red, uint8_t green,
                          uint8_t blue, int w, int h, Progress*)
{
    run(Kind::PatternedDisc, source, target, {a, ratio, 0, 0, red, green, blue, 0}, w, h);
}

void SpherePreview(const Buffer& source, Buffer& target, int a, int shade, int brightness, double ratio, uint8_t red,
                   uint8_t green, uint8_t blue, int lightPosition, int w, int h, Progress*)
{
    run(Kind::Sphere, source, target, {a, ratio, shade, brightness, red, green, blue, lightPosition}, w, h);
}

void PatternedSpherePreview(const Buffer& source, Buffer& target, int a, int shade, int brightness, double ratio,
                            uint8_t red, uint8_t green, uint8_t blue, int lightPosition, int w, int h, Progress*)
{
    run(Kind::PatternedSphere, source, target, {a, ratio, shade, brightness, red, green, blue, lightPosition}, w, h);
}

void RaisedRoundPreview(const Buffer& source, Buffer& target, int a, int shade, int brightness, double ratio, int w,
                        int h, Progress*)
{
    run(Kind::Raised, source, target, {a, ratio, shade, brightness, 0, 0, 0, 0}, w, h);
}

} // namespace preview::circle_pattern
