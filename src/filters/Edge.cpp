// Edge filters: every pixel P = base(x, y) is compared with its diagonal neighbour
// N = base(x + 1, y + 1), one column right and one row up on the screen. The top row and
// the rightmost column have no neighbour and are never written; a picture lower than 2
// rows takes no row step at all.
#include "image/QvImage.h"

#include "core/Color.h"
#include "core/Host.h"
#include "core/Numeric.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Runs pixelAt(P, N, out) over every pixel that has a neighbour, one row step per row.
template <class PixelAt>
void paintEdges(CQvImage& image, PixelAt pixelAt)
{
    image.EnsurePixels();
    if (image.height < 2)
        return;
    const size_t stride = image.Stride();
    for (int y = 0; y < image.height - 1; ++y) {
        core::RowStep step;
        const uint8_t* p = image.basePixels + size_t(y) * stride;
        const uint8_t* n = p + stride + 3;
        uint8_t* out = image.pixels + size_t(y) * stride;
        for (int x = 0; x < image.width - 1; ++x, p += 3, n += 3, out += 3)
            pixelAt(p, n, out);
    }
}

// Combines the 3 × (width − 1) bytes of each row with those of its neighbours, byte by byte.
template <class ByteOf>
void paintEdgeBytes(CQvImage& image, ByteOf byteOf)
{
    image.EnsurePixels();
    if (image.height < 2)
        return;
    const size_t stride = image.Stride();
    const size_t bytes = image.width > 1 ? size_t(image.width - 1) * 3 : 0;
    for (int y = 0; y < image.height - 1; ++y) {
        core::RowStep step;
        const uint8_t* p = image.basePixels + size_t(y) * stride;
        const uint8_t* n = p + stride + 3;
        uint8_t* out = image.pixels + size_t(y) * stride;
        for (size_t i = 0; i < bytes; ++i)
            out[i] = byteOf(p[i], n[i]);
    }
}

// Luma of the edge filters: (0.11 B + 0.59 G) + 0.33 R; white has 262.65. The products
// come from tables of the same products.
struct EdgeLuma {
    double blue[256], green[256], red[256];
    EdgeLuma()
    {
        for (int v = 0; v < 256; ++v) {
            blue[v] = 0.11 * v;
            green[v] = 0.59 * v;
            red[v] = 0.33 * v;
        }
    }
    double operator()(const uint8_t* bgr) const { return (blue[bgr[0]] + green[bgr[1]]) + red[bgr[2]]; }
};

// Runs pixelAt(P, N, luma of P, luma of N, out) over every pixel that has a neighbour.
// Each pixel's luma is computed once: a row's lumas serve as the neighbours' of the row
// below and then as its own.
template <class PixelAt>
void paintLumaEdges(CQvImage& image, PixelAt pixelAt)
{
    static const EdgeLuma edgeLuma;
    image.EnsurePixels();
    if (image.height < 2)
        return;
    const size_t stride = image.Stride();
    const size_t width = size_t(image.width);
    std::vector<double> own(width), above(width);
    auto lumasOf = [&](int y, std::vector<double>& lumas) {
        const uint8_t* p = image.basePixels + size_t(y) * stride;
        for (size_t x = 0; x < width; ++x, p += 3)
            lumas[x] = edgeLuma(p);
    };
    lumasOf(0, own);
    for (int y = 0; y < image.height - 1; ++y) {
        core::RowStep step;
        lumasOf(y + 1, above);
        const uint8_t* p = image.basePixels + size_t(y) * stride;
        const uint8_t* n = p + stride + 3;
        uint8_t* out = image.pixels + size_t(y) * stride;
        for (int x = 0; x < image.width - 1; ++x, p += 3, n += 3, out += 3)
            pixelAt(p, n, own[size_t(x)], above[size_t(x) + 1], out);
        own.swap(above);
    }
}

} // namespace

void CQvImage::EdgeBlackBase()
{
    paintEdgeBytes(*this, [](uint8_t p, uint8_t n) { return uint8_t(p ^ n); });
}

void CQvImage::EdgeWhiteBase()
{
    paintEdgeBytes(*this, [](uint8_t p, uint8_t n) { return uint8_t(255 - (p ^ n)); });
}

// Where the luma difference reaches the threshold, the darker pixel shifted by `shade`
// (the neighbour when P is the brighter, P itself on equal luma).
void CQvImage::EdgeByShade(int32_t threshold, int32_t shade)
{
    // Beyond ±256 every sum clamps the same way; the bound keeps the sum from overflowing.
    const int offset = std::clamp(shade, -256, 256);
    paintLumaEdges(*this, [threshold, offset](const uint8_t* p, const uint8_t* n, double lumaP, double lumaN,
                                              uint8_t* out) {
        if (!(std::fabs(lumaP - lumaN) >= threshold))
            return;
        const uint8_t* darker = lumaP > lumaN ? n : p;
        for (int c = 0; c < 3; ++c)
            out[c] = core::byteFromInt(darker[c] + offset);
    });
}

void CQvImage::EdgeInColor(int32_t threshold, uint32_t color)
{
    const uint8_t bgr[3] = {core::colorRefBlue(color), core::colorRefGreen(color), core::colorRefRed(color)};
    paintLumaEdges(*this, [threshold, &bgr](const uint8_t*, const uint8_t*, double lumaP, double lumaN,
                                           uint8_t* out) {
        if (std::fabs(lumaP - lumaN) >= threshold) {
            out[0] = bgr[0];
            out[1] = bgr[1];
            out[2] = bgr[2];
        }
    });
}

// White where any channel's exclusive or with the neighbour is below the threshold,
// elsewhere the pixel's own colour.
void CQvImage::EdgeInImageColor(int32_t threshold)
{
    paintEdges(*this, [threshold](const uint8_t* p, const uint8_t* n, uint8_t* out) {
        // Without branches: smooth pictures would make them unpredictable. White is the
        // pixel's bytes or-ed with 255.
        const int flat = int((p[0] ^ n[0]) < threshold) | int((p[1] ^ n[1]) < threshold) |
                         int((p[2] ^ n[2]) < threshold);
        const auto white = uint8_t(-flat);
        for (int c = 0; c < 3; ++c)
            out[c] = uint8_t(p[c] | white);
    });
}
