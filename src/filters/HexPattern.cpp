// Disc and sphere patterns on a honeycomb: one disc of radius ratio × interval around the
// (truncated) mean of each hexagon's six vertices, in the hexagon's mean colour, shaded
// from a light point, or cut out of the picture; the rest of the hexagon in a background
// colour (the raised relief leaves it as it is).
#include "image/QvImage.h"

#include "core/Numeric.h"
#include "filters/HexLattice.h"

#include <cmath>

namespace {

enum class DiscKind { Flat, Sphere, Raised, PatternedSphere, Cut };

struct DiscParams {
    int interval;
    double ratio;
    int shade = 0;
    int brightness = 0;
    uint8_t red = 0, green = 0, blue = 0;
    int lightPosition = 0;
};

inline uint8_t clampedByte(int64_t v) { return v < 0 ? 0 : (v > 255 ? 255 : uint8_t(v)); }

// Squared distances as reals: exact for every square sum below 2^53, so the root is that
// of the integer sum wherever 64-bit integers could hold it.
inline double squareSum(int64_t dx, int64_t dy)
{
    const double fx = double(dx), fy = double(dy);
    return fx * fx + fy * fy;
}

// The light point of a disc: its centre for position 0 (and any position outside 1 .. 6),
// otherwise the centroid of the centre and the two vertices on the named side.
hexlattice::Point64 lightPoint(int position, const hexlattice::Point64& centre,
                               const std::array<hexlattice::Point64, 6>& v)
{
    static constexpr int kSide[7][2] = {{0, 0}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 0}, {0, 1}};
    if (position < 1 || position > 6)
        return centre;
    const hexlattice::Point64& p = v[size_t(kSide[position][0])];
    const hexlattice::Point64& q = v[size_t(kSide[position][1])];
    return {(centre.x + p.x + q.x) / 3, (centre.y + p.y + q.y) / 3};
}

template <DiscKind kind>
void drawDiscs(CQvImage& image, const DiscParams& d)
{
    image.EnsurePixels();
    const hexlattice::Lattice lattice(d.interval, image.width, image.height, 3);
    const double radius = d.ratio * d.interval;
    const size_t stride = image.Stride();
    constexpr bool meanColour = kind == DiscKind::Flat || kind == DiscKind::Sphere;
    constexpr bool lit = kind == DiscKind::Sphere || kind == DiscKind::PatternedSphere;
    const double shade = d.shade;
    const int64_t brightness = d.brightness;

    hexlattice::forEachHexagon(lattice, image.width, image.height, [&](const hexlattice::Hexagon& hex) {
        int64_t sumX = 0, sumY = 0;
        for (const hexlattice::Point64& p : hex.vertex) {
            sumX += p.x;
            sumY += p.y;
        }
        const hexlattice::Point64 centre{sumX / 6, sumY / 6};

        int64_t mean[3] = {0, 0, 0};   // blue, green, red
        if (meanColour) {
            uint64_t sums[3] = {0, 0, 0};
            uint64_t count = 0;
            for (const core::Span& s : hex.spans) {
                const uint8_t* in = image.basePixels + size_t(s.y) * stride + size_t(s.x0) * 3;
                for (int x = s.x0; x < s.x1; ++x, in += 3) {
                    sums[0] += in[0];
                    sums[1] += in[1];
                    sums[2] += in[2];
                }
                count += uint64_t(s.x1 - s.x0);
            }
            for (int c = 0; c < 3; ++c)
                mean[c] = int64_t(sums[c] / count);   // spans are never empty
        }
        const hexlattice::Point64 light = lightPoint(lit ? d.lightPosition : 0, centre, hex.vertex);
        // Lit from the centre, the light's distance is the disc's own.
        const bool lightElsewhere = lit && (light.x != centre.x || light.y != centre.y);

        for (const core::Span& s : hex.spans) {
            uint8_t* out = image.pixels + size_t(s.y) * stride + size_t(s.x0) * 3;
            const int64_t dy = centre.y - s.y;
            const int64_t ly = light.y - s.y;
            for (int x = s.x0; x < s.x1; ++x, out += 3) {
                const double distance = std::sqrt(squareSum(centre.x - x, dy));
                if (distance >= radius) {
                    if constexpr (kind != DiscKind::Raised) {
                        out[0] = d.blue;
                        out[1] = d.green;
                        out[2] = d.red;
                    }
                    continue;
                }
                if constexpr (kind == DiscKind::Flat) {
                    out[0] = uint8_t(mean[0]);
                    out[1] = uint8_t(mean[1]);
                    out[2] = uint8_t(mean[2]);
                } else if constexpr (kind != DiscKind::Cut) {   // the cut-out disc keeps the picture
                    const double from = lightElsewhere ? std::sqrt(squareSum(light.x - x, ly)) : distance;
                    const int64_t lift = brightness - core::truncToInt(shade * from);
                    for (int c = 0; c < 3; ++c) {
                        // The sphere shades the mean; the others each pixel's own value, in place.
                        const int64_t value = kind == DiscKind::Sphere ? mean[c] : int64_t(out[c]);
                        out[c] = clampedByte(value + lift);
                    }
                }
            }
        }
    });
}

} // namespace

void CQvImage::DiscPattern(int interval, double ratio, uint8_t red, uint8_t green, uint8_t blue)
{
    if (interval < 2)
        return;
    drawDiscs<DiscKind::Flat>(*this, {interval, ratio, 0, 0, red, green, blue, 0});
}

void CQvImage::SpherePattern(int interval, int shade, int brightness, double ratio, uint8_t red, uint8_t green,
                             uint8_t blue, int lightPosition)
{
    if (interval < 2)
        return;
    drawDiscs<DiscKind::Sphere>(*this, {interval, ratio, shade, brightness, red, green, blue, lightPosition});
}

void CQvImage::RaisedRound(int interval, int shade, int brightness, double ratio)
{
    if (interval < 2)
        return;
    drawDiscs<DiscKind::Raised>(*this, {interval, ratio, shade, brightness, 0, 0, 0, 0});
}

void CQvImage::PatternedSphere(int interval, int shade, int brightness, double ratio, uint8_t red, uint8_t green,
                               uint8_t blue, int lightPosition)
{
    if (interval < 2)
        return;
    drawDiscs<DiscKind::PatternedSphere>(*this, {interval, ratio, shade, brightness, red, green, blue, lightPosition});
}

void CQvImage::PatternedDisc(int interval, double ratio, uint8_t red, uint8_t green, uint8_t blue)
{
    if (interval < 2)
        return;
    drawDiscs<DiscKind::Cut>(*this, {interval, ratio, 0, 0, red, green, blue, 0});
}
