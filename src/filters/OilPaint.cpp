// Oil painting: every pixel takes the colour of the most frequent brightness level in the
// square window around it (the rule of filters/OilPaintWindow.h, which the dialog's preview
// shares). The level is the luma 0.3 R + 0.59 G + 0.11 B truncated, divided by the roughness.
#include "image/QvImage.h"

#include "core/Color.h"
#include "core/Host.h"
#include "filters/OilPaintWindow.h"

#include <algorithm>
#include <cstdint>
#include <vector>

void CQvImage::OilPaint(int radius, int roughness)
{
    // A negative radius leaves an empty window; roughness 0 would divide by zero. A window
    // of more entries than a 32-bit count holds cannot be counted either.
    if (radius < 0 || roughness < 1 || radius > filters::kMaxOilRadius)
        return;
    EnsurePixels();
    const size_t stride = Stride();
    // The luma of bytes lies in 0 .. 255 (white's is 255.0 exactly, and it grows with every
    // byte), so its quotient comes from a table.
    uint8_t levelOf[256];
    for (int luma = 0; luma < 256; ++luma)
        levelOf[luma] = static_cast<uint8_t>(luma / roughness);
    std::vector<uint8_t> levels(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        const uint8_t* p = basePixels + size_t(y) * stride;
        uint8_t* l = levels.data() + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x, p += 3)
            l[x] = levelOf[static_cast<uint8_t>(static_cast<int>(core::lumaRGB(p[2], p[1], p[0])))];
    }
    filters::OilPainter painter(basePixels, stride, pixels, stride, width, height, radius, std::move(levels));
    const int r = radius;
    // Five passes, clipped to the picture: the inner part, the bottom and top strips, then
    // the left and right strips over all rows. One progress step per row of each pass.
    const auto pass = [&](int64_t yLow, int64_t yHigh, int64_t xLow, int64_t xHigh) {
        yLow = std::max<int64_t>(yLow, 0);
        yHigh = std::min<int64_t>(yHigh, int64_t(height) - 1);
        xLow = std::max<int64_t>(xLow, 0);
        xHigh = std::min<int64_t>(xHigh, int64_t(width) - 1);
        for (int64_t y = yLow; y <= yHigh; ++y) {
            core::RowStep step;
            if (xLow <= xHigh)
                painter.paintRow(int(y), int(xLow), int(xHigh));
        }
    };
    const int64_t w = width, h = height;
    pass(r, h - r - 2, r, w - r - 2);
    pass(0, r - 1, r, w - r - 2);
    pass(h - r - 1, h - 1, r, w - r - 2);
    pass(0, h - 1, 0, r - 1);
    pass(0, h - 1, w - r - 1, w - 1);
}
