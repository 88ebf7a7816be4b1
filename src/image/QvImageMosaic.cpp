// Picture operations of the mosaic: loading and saving through the imaging library,
// block colour statistics, shrinking and resampling, filling and the colour corrections.
#include "image/QvImage.h"

#include "core/Color.h"
#include "core/Errors.h"
#include "core/Host.h"
#include "core/Numeric.h"
#include "image/Bilinear.h"
#include "image/Ik5.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

double HueFromRgb(double r, double g, double b)
{
    return core::hueOf(core::redDiff(r, g, b), core::blueDiffGrouped(r, g, b));
}

double ChromaFromRgb(double r, double g, double b)
{
    return core::chromaOf(core::redDiff(r, g, b), core::blueDiffGrouped(r, g, b));
}

double LumaFromRgb(double r, double g, double b) { return core::lumaBGR(r, g, b); }

bool CQvImage::SaveJpeg(const std::string& path)
{
    ReleaseImageHandle();
    if (!HasPixels())
        return false;
    imageHandle = IK5CreateImage(width, height, 24, 255, 255, 255, 0, "", "", "");
    if (!imageHandle)
        return false;
    std::memcpy(ik5::handleBits(imageHandle), pixels, BufferSize());
    if (!IK5JpegFileSave(path.c_str(), imageHandle, 0, 100, 0, "", 0, "", "", ""))
        return false;   // the handle stays until the next load, save or destruction
    ReleaseImageHandle();
    return true;
}

bool CQvImage::LoadImageFile(const std::string& path)
{
    ReleaseImageHandle();
    FreePixels();
    imageHandle = IK5FileLoad(path.c_str(), 0, 0, "", "", "");
    if (!imageHandle)
        return false;
    // The other buffers stay at the size they were made for; a base of another size
    // is freed.
    RecordBufferSizes();
    try {
        width = ik5::handleWidth(imageHandle);
        height = ik5::handleHeight(imageHandle);
        bytesPerPixel = 3;
        DropStaleBase();
        if (core::bufferBytes24(width, height) == 0)
            throw core::PictureSizeError();
        fileName = path;
        if (ik5::handleBitCount(imageHandle) != 24) {
            pixels = AllocPictureBuffer(width, height);
            MadeForCurrentSize(pixels, pixelsMadeFor);
            ReleaseImageHandle();
            return false;
        }
    } catch (const std::bad_alloc&) {
        ReleaseImageHandle();
        return false;
    }
    // The handle's rows become the pixels: releasing the handle and copying its rows
    // would touch a second picture-sized block for the same bytes.
    pixels = Ik5AdoptRows(imageHandle);
    MadeForCurrentSize(pixels, pixelsMadeFor);
    imageHandle = nullptr;
    return true;
}

bool CQvImage::LoadImageFileResized(const std::string& path, int w, int h)
{
    ReleaseImageHandle();
    FreePixels();
    if (w <= 0 || h <= 0)
        return false;
    // Most JPEGs are sampled in the decoder, which skips the rows that are never sampled.
    if (Ik5Handle sampled = IK5FileLoadSampled(path.c_str(), w, h)) {
        width = w;
        height = h;
        bytesPerPixel = 3;
        fileName = path;
        pixels = Ik5AdoptRows(sampled);
        return true;
    }
    imageHandle = IK5FileLoad(path.c_str(), 0, 0, "", "", "");
    if (!imageHandle)
        return false;
    RecordBufferSizes();
    try {
        const int srcW = ik5::handleWidth(imageHandle);
        const int srcH = ik5::handleHeight(imageHandle);
        if (core::bufferBytes24(srcW, srcH) == 0)
            throw core::PictureSizeError();
        width = w;
        height = h;
        bytesPerPixel = 3;
        DropStaleBase();
        pixels = AllocPictureBuffer(w, h);
        MadeForCurrentSize(pixels, pixelsMadeFor);
        fileName = path;
        if (ik5::handleBitCount(imageHandle) != 24) {
            ReleaseImageHandle();
            return false;
        }
        // Nearest neighbour straight from the library's rows: the full-size picture is never copied.
        const double kx = double(srcW) / w;
        const double ky = double(srcH) / h;
        const size_t srcStride = core::stride24(srcW);
        const size_t stride = Stride();
        const uint8_t* src = ik5::handleBits(imageHandle);
        for (int y = 0; y < h; ++y) {
            const int sy = std::min(core::truncToInt(y * ky), srcH - 1);
            const uint8_t* srcRow = src + size_t(sy) * srcStride;
            uint8_t* row = pixels + size_t(y) * stride;
            for (int x = 0; x < w; ++x) {
                const int sx = std::min(core::truncToInt(x * kx), srcW - 1);
                std::memcpy(row + size_t(x) * 3, srcRow + size_t(sx) * 3, 3);
            }
        }
    } catch (const std::bad_alloc&) {
        ReleaseImageHandle();
        return false;
    }
    ReleaseImageHandle();
    return true;
}

void CQvImage::ComputeCellColors(int n)
{
    FreeCellArrays();
    if (n <= 0)
        return;
    const size_t cells = size_t(n) * size_t(n);
    for (double** a : {&cellRed, &cellGreen, &cellBlue, &cellHue, &cellChroma, &cellLuma})
        *a = new double[cells]();
    // Columns and rows beyond n whole blocks belong to no block.
    const int bw = width / n;
    const int bh = height / n;
    const size_t stride = Stride();
    const bool hasPixels = HasPixels();
    core::Host& host = core::host();
    for (size_t j = 0; j < cells; ++j) {
        const int by = int(j / size_t(n));
        const int bx = int(j % size_t(n));
        double sumB = 0.0, sumG = 0.0, sumR = 0.0;
        for (int y = by * bh; hasPixels && y < (by + 1) * bh; ++y) {
            host.pumpEvents();
            const uint8_t* p = pixels + size_t(y) * stride + size_t(bx) * size_t(bw) * 3;
            for (int x = 0; x < bw; ++x, p += 3) {
                sumB += p[0];
                sumG += p[1];
                sumR += p[2];
            }
        }
        // A block without pixels keeps means of 0 rather than 0 / 0.
        const int count = bw * bh;
        if (hasPixels && count > 0) {
            cellBlue[j] = sumB / count;
            cellGreen[j] = sumG / count;
            cellRed[j] = sumR / count;
        }
        cellHue[j] = HueFromRgb(cellRed[j], cellGreen[j], cellBlue[j]);
        cellChroma[j] = ChromaFromRgb(cellRed[j], cellGreen[j], cellBlue[j]);
        cellLuma[j] = LumaFromRgb(cellRed[j], cellGreen[j], cellBlue[j]);
    }
}

bool CQvImage::BeginResample(int newWidth, int newHeight, int& oldWidth, int& oldHeight, size_t& oldStride)
{
    if ((!HasPixels() && !HasBase()) || width <= 0 || height <= 0 || newWidth <= 0 || newHeight <= 0)
        return false;
    // What can fail comes first: a refused size or a lack of memory leaves the picture whole.
    uint8_t* fresh = AllocPictureBuffer(newWidth, newHeight);
    // The rows become the base the resampling reads, as a commit would copy them; they are
    // handed over rather than copied, since the picture gets new rows anyway (a copy of a
    // full-size photograph costs a third of its decoding).
    if (HasPixels()) {
        FreeBase();
        basePixels = pixels;
        pixels = nullptr;
        MadeForCurrentSize(basePixels, baseMadeFor);
    } else {
        DropStaleBase();
    }
    RecordBufferSizes();
    // An overlay or mask of the old size would be read past its end by a paint during the row steps.
    if (newWidth != width || newHeight != height) {
        FreeOver();
        FreeMask();
    }
    oldWidth = width;
    oldHeight = height;
    oldStride = Stride();
    width = newWidth;
    height = newHeight;
    FreePixels();
    pixels = fresh;
    MadeForCurrentSize(pixels, pixelsMadeFor);
    return true;
}

void CQvImage::ResampleAreaAverage(int newWidth, int newHeight)
{
    int w = 0, h = 0;
    size_t oldStride = 0;
    if (!BeginResample(newWidth, newHeight, w, h, oldStride))
        return;
    const size_t stride = Stride();
    const double sx = double(newWidth) / w;
    const double sy = double(newHeight) / h;
    // Boxes of at least one pixel, kept inside the source (enlarging would otherwise divide by 0).
    const int boxW = std::max(1, core::truncToInt(1.0 / sx));
    const int boxH = std::max(1, core::truncToInt(1.0 / sy));
    core::Host& host = core::host();
    for (int y = 0; y < newHeight; ++y) {
        host.setProgressPos(host.getProgressPos() + 1);
        host.pumpEvents();
        const int y0 = std::min(core::truncToInt(y / sy + 0.5), h - 1);
        const int y1 = std::min(y0 + boxH, h);
        uint8_t* out = pixels + size_t(y) * stride;
        for (int x = 0; x < newWidth; ++x) {
            const int x0 = std::min(core::truncToInt(x / sx + 0.5), w - 1);
            const int x1 = std::min(x0 + boxW, w);
            // 64-bit sums: a box of a large photograph can exceed 2^31 / 255 pixels.
            int64_t sum0 = 0, sum1 = 0, sum2 = 0;
            for (int yy = y0; yy < y1; ++yy) {
                const uint8_t* p = basePixels + size_t(yy) * oldStride + size_t(x0) * 3;
                for (int xx = x0; xx < x1; ++xx, p += 3) {
                    sum0 += p[0];
                    sum1 += p[1];
                    sum2 += p[2];
                }
            }
            const int64_t count = int64_t(y1 - y0) * (x1 - x0);
            out[size_t(x) * 3 + 0] = uint8_t(sum0 / count);
            out[size_t(x) * 3 + 1] = uint8_t(sum1 / count);
            out[size_t(x) * 3 + 2] = uint8_t(sum2 / count);
        }
    }
}

void CQvImage::ResampleBilinear(int newWidth, int newHeight)
{
    if (newWidth < 1 || newHeight < 1 || width <= 0 || height <= 0 || (!HasPixels() && !HasBase()))
        return;
    if (core::bufferBytes24(newWidth, newHeight) == 0)
        throw core::PictureSizeError();   // refused before the column table is made
    const std::vector<image::BilinearTap> columns = image::bilinearTaps(width, newWidth);
    int w = 0, h = 0;
    size_t oldStride = 0;
    if (!BeginResample(newWidth, newHeight, w, h, oldStride))
        return;
    const size_t stride = Stride();
    const double ky = image::bilinearScale(h, newHeight);
    core::Host& host = core::host();
    for (int y = 0; y < newHeight; ++y) {
        host.pumpEvents();
        const image::BilinearTap v = image::bilinearTap(y, ky, h);
        image::bilinearRow(basePixels + size_t(v.lo) * oldStride, basePixels + size_t(v.hi) * oldStride, v.frac,
                           columns, pixels + size_t(y) * stride);
    }
}

void CQvImage::FillWithColorRef(uint32_t colorRef)
{
    CommitToBase();
    if (width <= 0 || height <= 0)
        return;
    EnsurePixels();
    const uint8_t blue = core::colorRefBlue(colorRef);
    const uint8_t green = core::colorRefGreen(colorRef);
    const uint8_t red = core::colorRefRed(colorRef);
    const size_t stride = Stride();
    core::Host& host = core::host();
    // The main window stays blocked afterwards: the caller unblocks it.
    for (int y = 0; y < height; ++y) {
        host.pumpEvents();
        host.disableMainWindow();
        host.beginWaitCursor();
        uint8_t* row = pixels + size_t(y) * stride;
        for (int x = 0; x < width; ++x) {
            row[x * 3 + 0] = blue;
            row[x * 3 + 1] = green;
            row[x * 3 + 2] = red;
        }
        host.endWaitCursor();
    }
}

void CQvImage::ShiftTowardColor(uint32_t colorRef, int percent)
{
    CommitToBase();
    // An empty picture (a tile that failed to load) has no mean to move.
    if (!HasBase() || width <= 0 || height <= 0)
        return;
    EnsurePixels();
    const size_t stride = Stride();
    uint64_t sumB = 0, sumG = 0, sumR = 0;
    for (int y = 0; y < height; ++y) {
        const uint8_t* p = basePixels + size_t(y) * stride;
        for (int x = 0; x < width; ++x, p += 3) {
            sumB += p[0];
            sumG += p[1];
            sumR += p[2];
        }
    }
    const uint64_t count = uint64_t(width) * uint64_t(height);
    const int d[3] = {int(core::colorRefBlue(colorRef)) - int(sumB / count),
                      int(core::colorRefGreen(colorRef)) - int(sumG / count),
                      int(core::colorRefRed(colorRef)) - int(sumR / count)};
    // The result depends only on the byte and its channel: one table per channel.
    uint8_t table[3][256];
    for (int c = 0; c < 3; ++c)
        for (int v = 0; v < 256; ++v)
            table[c][v] = core::byteFromInt(core::truncToInt((percent * (v + d[c]) + (100 - percent) * v) * 0.01));
    for (int y = 0; y < height; ++y) {
        const uint8_t* p = basePixels + size_t(y) * stride;
        uint8_t* out = pixels + size_t(y) * stride;
        for (int x = 0; x < width * 3; x += 3) {
            out[x + 0] = table[0][p[x + 0]];
            out[x + 1] = table[1][p[x + 1]];
            out[x + 2] = table[2][p[x + 2]];
        }
    }
}

void CQvImage::MapChannelLevelsBlend(float outLow, float outHigh, float inLow, float inHigh, int channel,
                                     int percent)
{
    CommitToBase();
    if (!HasBase() || width <= 0 || height <= 0)
        return;
    EnsurePixels();
    if (inLow == inHigh) {
        if (inLow != 255.0f)
            inHigh = inLow + 1.0f;
        else
            inLow = inHigh - 1.0f;
    }
    const double oLo = outLow;
    const double oHi = outHigh;
    const double iLo = inLow;
    const double iHi = inHigh;
    const double k = (oHi - oLo) / (iHi - iLo);
    int c;
    switch (channel) {
    case 1: c = 2; break;   // red
    case 2: c = 1; break;   // green
    case 3: c = 0; break;   // blue
    default: return;
    }
    uint8_t table[256];
    for (int v = 0; v < 256; ++v)
        table[v] = core::byteFromReal((percent * (oLo + k * (v - iLo)) + (100 - percent) * v) * 0.01);
    const size_t stride = Stride();
    core::Host& host = core::host();
    for (int y = 0; y < height; ++y) {
        host.pumpEvents();
        const uint8_t* p = basePixels + size_t(y) * stride + c;
        uint8_t* out = pixels + size_t(y) * stride + c;
        for (int x = 0; x < width * 3; x += 3)
            out[x] = table[p[x]];
    }
}
