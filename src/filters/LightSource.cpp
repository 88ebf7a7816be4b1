// Light sources: a light of one colour centred on a point, solid inside the inner radius
// and fading linearly into the picture up to the outer radius. The sphere measures the
// plain distance from the centre; the cross laser the root of |dx² − dy²|, which is 0 on
// both diagonals through the centre.
#include "image/QvImage.h"

#include "core/Host.h"
#include "core/Numeric.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Two doubles divided in one instruction: every lane is the IEEE quotient of its own.
typedef double Pair __attribute__((vector_size(16)));

// Squares of the column distances, as reals: exact wherever the integer squares fit.
std::vector<double> columnSquares(int width, int cx)
{
    std::vector<double> squares(size_t(width > 0 ? width : 0));
    for (int x = 0; x < width; ++x) {
        const double dx = double(int64_t(x) - cx);
        squares[size_t(x)] = dx * dx;
    }
    return squares;
}

template <class Distance>
void addLight(CQvImage& image, int cx, int cy, int outer, int inner, uint8_t red, uint8_t green, uint8_t blue,
              Distance distance)
{
    image.EnsurePixels();
    const size_t stride = image.Stride();
    const double innerR = inner, outerR = outer;
    const double span = outerR - innerR;   // reached only where outer > inner
    const Pair spans = {span, span};
    const double light[3] = {double(blue), double(green), double(red)};
    const std::vector<double> dx2 = columnSquares(image.width, cx);
    for (int y = 0; y < image.height; ++y) {
        core::RowStep step;
        const double dy = double(int64_t(y) - cy);
        const double dy2 = dy * dy;
        const uint8_t* in = image.basePixels + size_t(y) * stride;
        uint8_t* out = image.pixels + size_t(y) * stride;
        for (int x = 0; x < image.width; ++x, in += 3, out += 3) {
            const double d = std::sqrt(distance(dx2[size_t(x)], dy2));
            if (innerR - d > 0) {
                out[0] = blue;
                out[1] = green;
                out[2] = red;
            } else if (outerR - d > 0) {
                // (d − inner) × b / span + (outer − d) × k / span: the two quotients of a
                // channel are formed side by side, each exactly as on its own.
                const double nearWeight = d - innerR, farWeight = outerR - d;
                for (int c = 0; c < 3; ++c) {
                    const Pair q = Pair{nearWeight * in[c], farWeight * light[c]} / spans;
                    out[c] = core::byteFromReal(q[0] + q[1]);
                }
            } else {
                out[0] = in[0];
                out[1] = in[1];
                out[2] = in[2];
            }
        }
    }
}

} // namespace

void CQvImage::AddLightSphere(int cx, int cy, int outer, int inner, uint8_t red, uint8_t green, uint8_t blue)
{
    addLight(*this, cx, cy, outer, inner, red, green, blue, [](double dx2, double dy2) { return dx2 + dy2; });
}

void CQvImage::AddLightCrossLaser(int cx, int cy, int outer, int inner, uint8_t red, uint8_t green, uint8_t blue)
{
    addLight(*this, cx, cy, outer, inner, red, green, blue,
             [](double dx2, double dy2) { return std::fabs(dx2 - dy2); });
}
