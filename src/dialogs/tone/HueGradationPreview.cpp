/*
 * Recolours each pixel of a preview region by a hue angle. PreviewHueGradient maps every region
 * pixel to the picture's own column and bottom-counted row. It picks the angle by mode through
 * linearHue or rotationHue, then writes the pixel's luma and chroma turned to that angle.
 * PreviewHexagons walks the spans of each hexagon of a lattice laid over the region. It recolours
 * each pixel through HexagonPixelColor by its angle around the hexagon's centre, and
 * HexagonPixelColor only forwards to CQvImage::HueRotatedColor.
 */
#include "dialogs/tone/HueGradationPreview.h"

#include "core/Color.h"
#include "filters/HexLattice.h"
#include "filters/HueColour.h"
#include "image/QvImage.h"

#include <cmath>

namespace preview::hue_gradation {

void PreviewHueGradient(const Buffer& source, Buffer& target, int mode, int scale, int hue, int cropX, int cropY,
                        int pictureW, int pictureH, int w, int h, Progress*)
{
    using namespace huecolour;
    // A mode outside 0..5 returns before any write, so the region keeps the bytes already copied
    // into it.
    if (mode < 0 || mode > 5)
        return;
    // The products and the hue terms are fetched once per call rather than once per pixel.
    const Products& p = products();
    HueTerms terms;
    // The centres are integer halves: a 101-pixel-wide picture gives cx 50.
    const int64_t cx = pictureW / 2, cy = pictureH / 2;
    for (int row = 0; row < h; ++row) {
        // The picture's buffer row, counted from the bottom.
        const int64_t yb = int64_t(cropY) + (h - 1 - row);
        for (int col = 0; col < w; ++col) {
            // A pixel outside either buffer is skipped and left unchanged.
            if (!source.contains(col, row) || !target.contains(col, row))
                continue;
            const int64_t x = int64_t(cropX) + col;
            int angle = 0;
            switch (mode) {
            case 0:
                angle = linearHue(yb, scale, hue);
                break;
            case 1:
                angle = linearHue(x, scale, hue);
                break;
            case 2:
                angle = linearHue(x + yb, scale, hue);
                break;
            case 3: {
                const int64_t dx = cx - x, dy = cy - yb;
                // The distance is truncated to an integer before the linear mapping: dx 3 and dy 4
                // give 5.
                angle = linearHue(core::truncToInt(std::sqrt(double(dx * dx + dy * dy))), scale, hue);
                break;
            }
            case 4:
                angle = rotationHue(cx - x, cy - yb, scale, hue);
                break;
            default:
                angle = linearHue(x - yb, scale, hue);
                break;
            }
            const uint8_t* in = source.pixel(col, row);
            // Buffer bytes are blue, green, red, so in[2] is passed as red and in[0] as blue.
            writeColour(target.pixel(col, row), lumaChroma(p, in[2], in[1], in[0]), terms.at(angle));
        }
    }
}

uint32_t HexagonPixelColor(int scale, int hue, uint8_t red, uint8_t green, uint8_t blue, int centreX, int centreY,
                           int x, int y)
{
    return CQvImage::HueRotatedColor(scale, hue, red, green, blue, centreX, centreY, x, y);
}

void PreviewHexagons(const Buffer& source, Buffer& target, int scale, int hue, int side, int w, int h, Progress*)
{
    // A side below 2 or an empty region returns with nothing written.
    if (side < 2 || w <= 0 || h <= 0)
        return;
    // y counts from the region's bottom row: buffer row h − 1 − y.
    const hexlattice::Lattice lattice(side, w, h, 2);
    hexlattice::forEachHexagon(lattice, w, h, [] { return 0; }, [&](const hexlattice::Hexagon& hex) {
        const hexlattice::Point64 centre = lattice.R(hex.j, hex.i);
        for (const core::Span& s : hex.spans) {
            const int row = h - 1 - s.y;
            for (int x = s.x0; x < s.x1; ++x) {
                if (!source.contains(x, row) || !target.contains(x, row))
                    continue;
                const uint8_t* in = source.pixel(x, row);
                // The pixel's y is the span's bottom-counted s.y, not the buffer row, so it shares
                // the frame of the lattice centre.
                const uint32_t ref = HexagonPixelColor(scale, hue, in[2], in[1], in[0], int(centre.x), int(centre.y),
                                                       x, s.y);
                uint8_t* out = target.pixel(x, row);
                // The colour reference keeps red in its low byte, while the buffer stores blue
                // first, so the channels are unpacked in reverse.
                out[0] = core::colorRefBlue(ref);
                out[1] = core::colorRefGreen(ref);
                out[2] = core::colorRefRed(ref);
            }
        }
    });
}

} // namespace preview::hue_gradation
