// Colour patterns: a pixel chosen by the parity of its column and of its buffer row
// (counted from the bottom) takes the colour, every other pixel is copied from the base.
// Within a row the painted columns are none, all, or every second one from a start.
#include "image/QvImage.h"

#include "core/Color.h"
#include "core/Host.h"

#include <cstring>

namespace {

// The painted columns of one row: from `first`, every `step`-th; none when step is 0.
struct Painted {
    int first;
    int step;
};

constexpr Painted kNone{0, 0};
constexpr Painted kAll{0, 1};
constexpr Painted kOddColumns{1, 2};
constexpr Painted kEvenColumns{0, 2};

template <class PaintedInRow>
void paintPattern(CQvImage& image, uint32_t color, PaintedInRow paintedInRow)
{
    image.EnsurePixels();
    const uint8_t bgr[3] = {core::colorRefBlue(color), core::colorRefGreen(color), core::colorRefRed(color)};
    const size_t stride = image.Stride();
    for (int y = 0; y < image.height; ++y) {
        core::RowStep step;
        const uint8_t* in = image.basePixels + size_t(y) * stride;
        uint8_t* out = image.pixels + size_t(y) * stride;
        if (image.width > 0)
            std::memcpy(out, in, size_t(image.width) * 3);
        const Painted painted = paintedInRow(y);
        if (painted.step == 0)
            continue;
        for (int x = painted.first; x < image.width; x += painted.step)
            std::memcpy(out + size_t(x) * 3, bgr, 3);
    }
}

bool odd(int v) { return (v & 1) != 0; }

} // namespace

void CQvImage::StripeHorizontal(uint32_t color)
{
    paintPattern(*this, color, [](int y) { return odd(y) ? kAll : kNone; });
}

void CQvImage::StripeVertical(uint32_t color)
{
    paintPattern(*this, color, [](int) { return kOddColumns; });
}

// x odd or y odd: only the pixels with both even keep the picture.
void CQvImage::ColorDotsDense(uint32_t color)
{
    paintPattern(*this, color, [](int y) { return odd(y) ? kAll : kOddColumns; });
}

// x + y even: a checkerboard painting the bottom-left pixel.
void CQvImage::ColorDotsMedium(uint32_t color)
{
    paintPattern(*this, color, [](int y) { return odd(y) ? kOddColumns : kEvenColumns; });
}

// x odd and y odd.
void CQvImage::ColorDotsSparse(uint32_t color)
{
    paintPattern(*this, color, [](int y) { return odd(y) ? kOddColumns : kNone; });
}
