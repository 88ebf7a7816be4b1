// Hue gradients: every pixel keeps its luma Y and chroma C and takes the hue
// int((t × scale) × 0.1 + offset) degrees, t a coordinate of its position: the row, the
// column, a diagonal, the whole distance from the centre, or the polar angle around the
// picture's centre or around the centre of its hexagon. Hues are not reduced modulo 360.
#include "image/QvImage.h"

#include "core/Color.h"
#include "core/Numeric.h"
#include "filters/HexLattice.h"
#include "filters/HueColour.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using namespace huecolour;

// Recolours every pixel, rows from the bottom, one row step per row, with hueAt(x, y).
template <class HueAt>
void recolourRows(CQvImage& image, HueAt&& hueAt)
{
    image.EnsurePixels();
    const Products& p = products();
    HueTerms terms;
    const size_t stride = image.Stride();
    for (int y = 0; y < image.height; ++y) {
        core::RowStep step;
        const uint8_t* in = image.basePixels + size_t(y) * stride;
        uint8_t* out = image.pixels + size_t(y) * stride;
        for (int x = 0; x < image.width; ++x, in += 3, out += 3)
            writeColour(out, lumaChroma(p, in[2], in[1], in[0]), terms.at(hueAt(x, y)));
    }
}

} // namespace

void CQvImage::HueGradientH(int scale, int offset)
{
    // Once per row.
    int rowHue = 0;
    int rowOf = -1;
    recolourRows(*this, [&](int, int y) {
        if (y != rowOf) {
            rowHue = linearHue(y, scale, offset);
            rowOf = y;
        }
        return rowHue;
    });
}

void CQvImage::HueGradientV(int scale, int offset)
{
    recolourRows(*this, [=](int x, int) { return linearHue(x, scale, offset); });
}

void CQvImage::HueGradientLeftDiagonal(int scale, int offset)
{
    recolourRows(*this, [=](int x, int y) { return linearHue(int64_t(x) + y, scale, offset); });
}

void CQvImage::HueGradientRightDiagonal(int scale, int offset)
{
    recolourRows(*this, [=](int x, int y) { return linearHue(int64_t(x) - y, scale, offset); });
}

void CQvImage::HueGradientConcentric(int scale, int offset)
{
    const int64_t cx = width / 2, cy = height / 2;
    recolourRows(*this, [=](int x, int y) {
        const int64_t dx = cx - x, dy = cy - y;
        const int distance = core::truncToInt(std::sqrt(double(dx * dx + dy * dy)));
        return linearHue(distance, scale, offset);
    });
}

void CQvImage::HueGradientRotation(int scale, int offset)
{
    const int64_t cx = width / 2, cy = height / 2;
    recolourRows(*this, [=](int x, int y) { return rotationHue(cx - x, cy - y, scale, offset); });
}

uint32_t CQvImage::HueRotatedColor(int scale, int offset, uint8_t red, uint8_t green, uint8_t blue, int centreX,
                                   int centreY, int x, int y)
{
    // The colour model's helpers, one pixel at a time; the gradients' loops form the same
    // doubles from per-byte products and reused sines.
    const double r = red, g = green, b = blue;
    const double lumaY = limitByte(core::lumaRGB(r, g, b));
    const double c = limitByte(core::chromaOf(core::redDiff(r, g, b), core::blueDiffGrouped(r, g, b)));
    const int hue = rotationHue(int64_t(centreX) - x, int64_t(centreY) - y, scale, offset);
    const core::RealRgb o = core::fromLumaChromaHue(lumaY, c, hue);
    return core::makeColorRef(core::byteFromInt(core::truncToInt(o.r)), core::byteFromInt(core::truncToInt(o.g)),
                              core::byteFromInt(core::truncToInt(o.b)));
}

void CQvImage::HueGradientHexagon(int side, int scale, int offset)
{
    if (side < 2)
        return;
    EnsurePixels();
    // n + 3 columns of points, as the disc patterns: the honeycomb covers the whole picture.
    const hexlattice::Lattice lattice(side, width, height, 3);
    const Products& p = products();
    HueTerms terms;
    const size_t stride = Stride();
    hexlattice::forEachHexagon(lattice, width, height, [&](const hexlattice::Hexagon& hex) {
        // The centre is the lattice point R[j][i], not the mean of the vertices.
        const hexlattice::Point64 centre = lattice.R(hex.j, hex.i);
        for (const core::Span& s : hex.spans) {
            const uint8_t* in = basePixels + size_t(s.y) * stride + size_t(s.x0) * 3;
            uint8_t* out = pixels + size_t(s.y) * stride + size_t(s.x0) * 3;
            const int64_t dy = centre.y - s.y;
            for (int x = s.x0; x < s.x1; ++x, in += 3, out += 3)
                writeColour(out, lumaChroma(p, in[2], in[1], in[0]), terms.at(rotationHue(centre.x - x, dy, scale, offset)));
        }
    });
}
