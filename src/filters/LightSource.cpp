// Light sources: a light of one colour centred on a point, solid inside the inner radius
// and fading linearly into the picture up to the outer radius. The sphere measures the
// plain distance from the centre; the cross laser the root of |dx² − dy²|, which is 0 on
// both diagonals through the centre.
#include "filters/PositionLanes.h"
#include "image/QvImage.h"

#include "core/Host.h"
#include "core/Numeric.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

// The lane helpers never cross a call, so the wide vectors' calling convention is moot.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace {

using namespace filters::lanes;

int vectorBitsCap = 512;

// Pixels weighed together: their distances first, then their bytes three lanes a pixel.
constexpr int kChunk = 64;
constexpr int kChunkBytes = 3 * kChunk;

// Squares of the column distances, as reals: exact wherever the integer squares fit. The
// last chunk is padded with zeros.
std::vector<double> columnSquares(int width, int cx)
{
    const size_t n = size_t(width > 0 ? width : 0);
    std::vector<double> squares((n + kChunk - 1) / kChunk * kChunk);
    for (size_t x = 0; x < n; ++x) {
        const double dx = double(int64_t(x) - cx);
        squares[x] = dx * dx;
    }
    return squares;
}

struct Sphere {
    template <int N, class R>
    static KUORIN_LANES R squared(R dx2, R dy2)
    {
        return dx2 + dy2;
    }
};

struct CrossLaser {
    template <int N, class R>
    static KUORIN_LANES R squared(R dx2, R dy2)
    {
        return absolute<N>(dx2 - dy2);
    }
};

// One call's constants and one row's inputs.
struct LightRow {
    const double* dx2;
    double dy2;
    const uint8_t* in;
    uint8_t* out;
    int width;
    double innerR, outerR, span;
    uint8_t blue, green, red;
};

// Every pixel of a row, chunk by chunk. A chunk wholly outside the light keeps the
// picture and one wholly inside takes the light; the others weigh every byte as
//   inside the inner radius: the light,
//   inside the outer one:    (d − inner) × b / span + (outer − d) × k / span,
//   else:                    the picture,
// the two quotients of a byte formed as on their own and added.
template <class Distance, class Unit>
KUORIN_LANES void lightRowLanes(const LightRow& r)
{
    alignas(64) double d[kChunk];
    alignas(64) uint8_t in[kChunkBytes];
    alignas(64) uint8_t out[kChunkBytes];
    constexpr int N = Unit::kLanes;
    typedef typename Unit::Reals Reals;
    const double bgr[3] = {double(r.blue), double(r.green), double(r.red)};
    const Reals light[3] = {channelOfByte<N>(bgr, 0), channelOfByte<N>(bgr, 1), channelOfByte<N>(bgr, 2)};
    const Reals dy2 = splat<Reals>(r.dy2), innerR = splat<Reals>(r.innerR), outerR = splat<Reals>(r.outerR);
    const Reals span = splat<Reals>(r.span), zero = splat<Reals>(0.0);
    for (int x0 = 0; x0 < r.width; x0 += kChunk) {
        const int n = std::min(kChunk, r.width - x0);
        const int bytes = 3 * n;
        for (int p = 0; p < n; p += N)
            store(d + p, Unit::root(Distance::template squared<N>(load<Reals>(r.dx2 + x0 + p), dy2)));
        int inside = 0, outside = 0;
        for (int p = 0; p < n; ++p) {
            if (r.innerR - d[p] > 0)
                ++inside;
            else if (!(r.outerR - d[p] > 0))
                ++outside;
        }
        const uint8_t* src = r.in + 3 * size_t(x0);
        uint8_t* dst = r.out + 3 * size_t(x0);
        if (outside == n) {
            std::memcpy(dst, src, size_t(bytes));
            continue;
        }
        if (inside == n) {
            for (int p = 0; p < n; ++p) {
                dst[3 * p] = r.blue;
                dst[3 * p + 1] = r.green;
                dst[3 * p + 2] = r.red;
            }
            continue;
        }
        // A short chunk goes through buffers whose tails hold zeros.
        const bool whole = n == kChunk;
        if (!whole) {
            std::memcpy(in, src, size_t(bytes));
            std::memset(in + bytes, 0, sizeof in - size_t(bytes));
        }
        const uint8_t* from = whole ? src : in;
        uint8_t* to = whole ? dst : out;
        for (int p = 0; p < n; p += N) {
            const Reals group = load<Reals>(d + p);
            for (int third = 0; third < 3; ++third) {
                const int i = 3 * p + N * third;
                const Reals dd = pixelOfByte<N>(group, third), b = Unit::widen(from + i), k = light[third];
                const Reals q = ((dd - innerR) * b) / span + ((outerR - dd) * k) / span;
                Unit::narrow(to + i, innerR - dd > zero ? k : (outerR - dd > zero ? clampToBytes(q) : b));
            }
        }
        if (!whole)
            std::memcpy(dst, out, size_t(bytes));
    }
}

template <class Distance>
struct LightKernel {
    template <class Unit>
    static KUORIN_LANES void row(const LightRow& r)
    {
        lightRowLanes<Distance, Unit>(r);
    }
};

template <class Distance>
void addLight(CQvImage& image, int cx, int cy, int outer, int inner, uint8_t red, uint8_t green, uint8_t blue)
{
    image.EnsurePixels();
    const size_t stride = image.Stride();
    const std::vector<double> dx2 = columnSquares(image.width, cx);
    LightRow row{dx2.data(), 0.0, nullptr, nullptr, image.width, double(inner), double(outer), 0.0, blue, green, red};
    row.span = row.outerR - row.innerR;   // reached only where outer > inner
    const auto kernel = widestRowRoutine<LightKernel<Distance>, LightRow>();
    for (int y = 0; y < image.height; ++y) {
        core::RowStep step;
        const double dy = double(int64_t(y) - cy);
        row.dy2 = dy * dy;
        row.in = image.basePixels + size_t(y) * stride;
        row.out = image.pixels + size_t(y) * stride;
        kernel(row);
    }
}

} // namespace

void filters::limitPositionVectorBits(int bits) { vectorBitsCap = bits; }

int filters::lanes::vectorBits()
{
#if defined(KUORIN_POSITION_WIDE)
    static const bool avx512 = __builtin_cpu_supports("avx512f"), avx2 = __builtin_cpu_supports("avx2");
    if (avx512 && vectorBitsCap >= 512)
        return 512;
    if (avx2 && vectorBitsCap >= 256)
        return 256;
#endif
    return 0;
}

void CQvImage::AddLightSphere(int cx, int cy, int outer, int inner, uint8_t red, uint8_t green, uint8_t blue)
{
    addLight<Sphere>(*this, cx, cy, outer, inner, red, green, blue);
}

void CQvImage::AddLightCrossLaser(int cx, int cy, int outer, int inner, uint8_t red, uint8_t green, uint8_t blue)
{
    addLight<CrossLaser>(*this, cx, cy, outer, inner, red, green, blue);
}
