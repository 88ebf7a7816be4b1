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

// Luma of the edge filters: (0.11 B + 0.59 G) + 0.33 R; white has 262.65.
inline double edgeLuma(const uint8_t* bgr) { return (0.11 * bgr[0] + 0.59 * bgr[1]) + 0.33 * bgr[2]; }

} // namespace

void CQvImage::EdgeBlackBase()
{
    paintEdges(*this, [](const uint8_t* p, const uint8_t* n, uint8_t* out) {
        for (int c = 0; c < 3; ++c)
            out[c] = uint8_t(p[c] ^ n[c]);
    });
}

void CQvImage::EdgeWhiteBase()
{
    paintEdges(*this, [](const uint8_t* p, const uint8_t* n, uint8_t* out) {
        for (int c = 0; c < 3; ++c)
            out[c] = uint8_t(255 - (p[c] ^ n[c]));
    });
}

// Where the luma difference reaches the threshold, the darker pixel shifted by `shade`
// (the neighbour when P is the brighter, P itself on equal luma).
void CQvImage::EdgeByShade(int32_t threshold, int32_t shade)
{
    // Beyond ±256 every sum clamps the same way; the bound keeps the sum from overflowing.
    const int offset = std::clamp(shade, -256, 256);
    paintEdges(*this, [threshold, offset](const uint8_t* p, const uint8_t* n, uint8_t* out) {
        const double lumaP = edgeLuma(p), lumaN = edgeLuma(n);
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
    paintEdges(*this, [threshold, &bgr](const uint8_t* p, const uint8_t* n, uint8_t* out) {
        if (std::fabs(edgeLuma(p) - edgeLuma(n)) >= threshold) {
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
        const bool flat = (p[0] ^ n[0]) < threshold || (p[1] ^ n[1]) < threshold || (p[2] ^ n[2]) < threshold;
        for (int c = 0; c < 3; ++c)
            out[c] = flat ? uint8_t(255) : p[c];
    });
}
