// Mirrors and quarter turns: every output pixel is a copy of one base pixel.
// Rows count from the bottom; the quarter turns give the picture the exchanged size
// and read the base, which keeps the unturned rows, with the old stride.
#include "image/QvImage.h"

#include "core/Host.h"
#include "core/Numeric.h"

#include <algorithm>
#include <cstring>

namespace {

// Copies the row src into out with its pixels in reverse order.
void mirrorRow(const uint8_t* src, uint8_t* out, int width)
{
    const uint8_t* p = src + size_t(width - 1) * 3;
    for (int x = 0; x < width; ++x, p -= 3, out += 3) {
        out[0] = p[0];
        out[1] = p[1];
        out[2] = p[2];
    }
}

// Output rows taken from base rows, mirrored or not; one row step per output row.
void flipRows(CQvImage& img, bool vertical, bool horizontal)
{
    if (!img.basePixels || img.width <= 0 || img.height <= 0)
        return;
    img.EnsurePixels();
    const size_t stride = img.Stride();
    const size_t rowBytes = size_t(img.width) * 3;
    for (int y = 0; y < img.height; ++y) {
        core::RowStep step;
        const int sy = vertical ? img.height - 1 - y : y;
        const uint8_t* src = img.basePixels + size_t(sy) * stride;
        uint8_t* out = img.pixels + size_t(y) * stride;
        if (horizontal)
            mirrorRow(src, out, img.width);
        else
            std::memcpy(out, src, rowBytes);
    }
}

// Rows of the turned picture are handled in bands, and each band in blocks of columns,
// so that the base rows read and the new rows written both stay in the cache.
constexpr int kTurnBand = 16;
constexpr int kTurnBlock = 256;

} // namespace

void CQvImage::FlipVertical() { flipRows(*this, true, false); }
void CQvImage::FlipHorizontal() { flipRows(*this, false, true); }
void CQvImage::FlipBoth() { flipRows(*this, true, true); }
void CQvImage::Rotate180() { flipRows(*this, true, true); }

// New pixel (x, y) is base pixel (W − 1 − y, x): the bottom-left corner goes to the top left.
void CQvImage::Rotate90CW()
{
    int oldWidth = 0, oldHeight = 0;
    size_t oldStride = 0;
    if (!BeginResample(height, width, oldWidth, oldHeight, oldStride))
        return;
    const size_t stride = Stride();
    for (int y0 = 0; y0 < height; y0 += kTurnBand) {
        const int rows = std::min(kTurnBand, height - y0);
        core::RowStep step(rows);
        for (int x0 = 0; x0 < width; x0 += kTurnBlock) {
            const int x1 = std::min(width, x0 + kTurnBlock);
            for (int x = x0; x < x1; ++x) {
                // Base row x, columns W − 1 − y for the band's rows y, read from left to right
                // (from the band's last row down).
                const uint8_t* src = basePixels + size_t(x) * oldStride + size_t(oldWidth - y0 - rows) * 3;
                uint8_t* out = pixels + size_t(y0 + rows - 1) * stride + size_t(x) * 3;
                for (int k = 0; k < rows; ++k, src += 3, out -= stride) {
                    out[0] = src[0];
                    out[1] = src[1];
                    out[2] = src[2];
                }
            }
        }
    }
}

// New pixel (x, y) is base pixel (y, H − 1 − x): the bottom-left corner goes to the bottom right.
void CQvImage::Rotate90CCW()
{
    int oldWidth = 0, oldHeight = 0;
    size_t oldStride = 0;
    if (!BeginResample(height, width, oldWidth, oldHeight, oldStride))
        return;
    const size_t stride = Stride();
    for (int y0 = 0; y0 < height; y0 += kTurnBand) {
        const int rows = std::min(kTurnBand, height - y0);
        core::RowStep step(rows);
        for (int x0 = 0; x0 < width; x0 += kTurnBlock) {
            const int x1 = std::min(width, x0 + kTurnBlock);
            for (int x = x0; x < x1; ++x) {
                const uint8_t* src = basePixels + size_t(oldHeight - 1 - x) * oldStride + size_t(y0) * 3;
                uint8_t* out = pixels + size_t(y0) * stride + size_t(x) * 3;
                for (int k = 0; k < rows; ++k, src += 3, out += stride) {
                    out[0] = src[0];
                    out[1] = src[1];
                    out[2] = src[2];
                }
            }
        }
    }
}
