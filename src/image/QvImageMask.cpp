// The mask builders of the composite mode: one level, linear ramps between rows, columns
// or across a dragged line, radial ramps, and regions cut out of a full mask. Ramps take
// buffer rows (0 = bottom row); regions count rows from the top. Every builder sets
// maskDirty so that the next drawing recomposes; none composes by itself.
#include "image/QvImage.h"

#include "core/Numeric.h"
#include "core/Region.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr double kPi = 3.14159265358979;

// Writes one level into the three bytes of every pixel of a buffer (pads untouched).
template <class Level>
void fillPixels(uint8_t* buf, int width, int height, size_t stride, Level level)
{
    for (int r = 0; r < height; ++r) {
        uint8_t* row = buf + size_t(r) * stride;
        for (int x = 0; x < width; ++x) {
            const uint8_t v = level(x, r);
            row[size_t(x) * 3 + 0] = v;
            row[size_t(x) * 3 + 1] = v;
            row[size_t(x) * 3 + 2] = v;
        }
    }
}

// Level of a ramp between positions p0 and p1 (p0 != p1) at position p: the quotient
// first, then the step, then the start level.
uint8_t rampLevel(int p, int p0, int p1, uint8_t l0, uint8_t l1)
{
    if (p0 < p1) {
        if (p < p0)
            return l0;
        if (p > p1)
            return l1;
    } else {
        if (p > p0)
            return l0;
        if (p < p1)
            return l1;
    }
    const double q = (double(l1) - double(l0)) / (double(p1) - double(p0));
    return core::byteFromReal(double(l0) + q * (double(p) - double(p0)));
}

// Keeps the smaller byte of mask and fresh over every byte, pads included.
void keepMinimum(uint8_t* mask, const uint8_t* fresh, size_t bytes)
{
    for (size_t i = 0; i < bytes; ++i)
        mask[i] = std::min(mask[i], fresh[i]);
}

// Zeroes the pixels of the region in a mask filled with 255; region row i is buffer row
// height - 1 - i.
void cutRegion(uint8_t* buf, int width, int height, size_t stride, const core::Region& region)
{
    const core::Rect b = region.bounds().intersected(core::Rect{0, 0, width, height});
    if (b.isEmpty())
        return;
    for (int i = b.top; i < b.bottom; ++i) {
        uint8_t* row = buf + size_t(height - 1 - i) * stride;
        for (const core::Span& s : region.rowSpans(i)) {
            const int x0 = std::max(s.x0, 0);
            const int x1 = std::min(s.x1, width);
            if (x0 < x1)
                std::memset(row + size_t(x0) * 3, 0, size_t(x1 - x0) * 3);
        }
    }
}

} // namespace

void CQvImage::SetMaskLevel(uint8_t level)
{
    if (BufferSize() == 0)
        return;
    FreeMask();
    maskPixels = AllocPictureBuffer(width, height);
    MadeForCurrentSize(maskPixels, maskMadeFor);
    fillPixels(maskPixels, width, height, Stride(), [level](int, int) { return level; });
    maskDirty = 1;
}

void CQvImage::SetMaskRampV(int y0, int y1, uint8_t l0, uint8_t l1)
{
    if (y0 == y1 || BufferSize() == 0)
        return;
    FreeMask();
    maskPixels = AllocPictureBuffer(width, height);
    MadeForCurrentSize(maskPixels, maskMadeFor);
    fillPixels(maskPixels, width, height, Stride(), [&](int, int r) { return rampLevel(r, y0, y1, l0, l1); });
    maskDirty = 1;
}

void CQvImage::SetMaskRampH(int x0, int x1, uint8_t l0, uint8_t l1)
{
    if (x0 == x1 || BufferSize() == 0)
        return;
    FreeMask();
    maskPixels = AllocPictureBuffer(width, height);
    MadeForCurrentSize(maskPixels, maskMadeFor);
    fillPixels(maskPixels, width, height, Stride(), [&](int x, int) { return rampLevel(x, x0, x1, l0, l1); });
    maskDirty = 1;
}

void CQvImage::SetMaskRampLine(int x0, int y0, int x1, int y1, uint8_t l0, uint8_t l1)
{
    if (x0 == x1 && y0 == y1)
        return;
    if (x0 == x1) {
        SetMaskRampV(y0, y1, l0, l1);
        return;
    }
    if (y0 == y1) {
        SetMaskRampH(x0, x1, l0, l1);
        return;
    }
    if (BufferSize() == 0)
        return;
    if (l0 > l1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
        std::swap(l0, l1);
    }
    FreeMask();
    maskPixels = AllocPictureBuffer(width, height);
    MadeForCurrentSize(maskPixels, maskMadeFor);

    // The band between the perpendiculars to the drag through its two end points.
    const double s = -(double(x1) - double(x0)) / (double(y1) - double(y0));
    const double c0 = double(y0) - s * double(x0);
    const double c1 = double(y1) - s * double(x1);
    const double g = std::fabs((double(l1) - double(l0)) / ((c0 - c1) * std::sin(kPi / 2.0 - std::atan(s))));
    const double lo = l0, hi = l1;
    fillPixels(maskPixels, width, height, Stride(), [&](int xi, int ri) -> uint8_t {
        const double x = xi, r = ri;
        const double line0 = c0 + s * x;
        const double line1 = c1 + s * x;
        if (c0 < c1) {
            if (r <= line0)
                return l0;
            if (r >= line1)
                return l1;
        } else {
            if (r >= line0)
                return l0;
            if (r <= line1)
                return l1;
        }
        const double a = r - line0;
        const double b = x - (r - c0) / s;
        const double d = std::fabs(a * b) / std::sqrt(a * a + b * b);
        double v = lo + g * d;
        v = std::min(std::max(v, lo), hi);
        return core::byteFromReal(v);
    });
    maskDirty = 1;
}

namespace {

// Radial ramp from (cx, cy) at level l0 to level l1 at the distance of (ex, ey); the
// points differ.
void fillRadial(uint8_t* buf, int width, int height, size_t stride, int cx, int cy, int ex, int ey, uint8_t l0,
                uint8_t l1)
{
    const int64_t dx = int64_t(cx) - ex, dy = int64_t(cy) - ey;
    const double radius = std::sqrt(double(dx * dx + dy * dy));
    const double k = (double(l1) - double(l0)) / radius;
    const double lo = std::min(l0, l1), hi = std::max(l0, l1);
    fillPixels(buf, width, height, stride, [&](int x, int r) {
        const int64_t px = int64_t(x) - cx, py = int64_t(r) - cy;
        double v = double(l0) + k * std::sqrt(double(py * py + px * px));
        v = std::min(std::max(v, lo), hi);
        return core::byteFromReal(v);
    });
}

} // namespace

void CQvImage::SetMaskRadial(int cx, int cy, int ex, int ey, uint8_t l0, uint8_t l1)
{
    if ((cx == ex && cy == ey) || BufferSize() == 0)
        return;
    FreeMask();
    maskPixels = AllocPictureBuffer(width, height);
    MadeForCurrentSize(maskPixels, maskMadeFor);
    fillRadial(maskPixels, width, height, Stride(), cx, cy, ex, ey, l0, l1);
    maskDirty = 1;
}

void CQvImage::AddMaskRadial(int cx, int cy, int ex, int ey, uint8_t l0, uint8_t l1)
{
    if (!HasMask()) {
        SetMaskRadial(cx, cy, ex, ey, l0, l1);
        return;
    }
    if ((cx == ex && cy == ey) || BufferSize() == 0)
        return;
    uint8_t* fresh = AllocPictureBuffer(width, height);
    fillRadial(fresh, width, height, Stride(), cx, cy, ex, ey, l0, l1);
    keepMinimum(maskPixels, fresh, BufferSize());
    FreeBuffer(fresh);
    maskDirty = 1;
}

void CQvImage::SetMaskRegion(const core::Region& region)
{
    if (BufferSize() == 0)
        return;
    FreeMask();
    maskPixels = AllocPictureBuffer(width, height);
    MadeForCurrentSize(maskPixels, maskMadeFor);
    std::memset(maskPixels, 255, BufferSize());
    cutRegion(maskPixels, width, height, Stride(), region);
    maskDirty = 1;
}

void CQvImage::AddMaskRegion(const core::Region& region)
{
    if (!HasMask()) {
        SetMaskRegion(region);
        return;
    }
    if (BufferSize() == 0)
        return;
    uint8_t* fresh = AllocPictureBuffer(width, height);
    std::memset(fresh, 255, BufferSize());
    cutRegion(fresh, width, height, Stride(), region);
    keepMinimum(maskPixels, fresh, BufferSize());
    FreeBuffer(fresh);
    maskDirty = 1;
}

void CQvImage::InvertMask()
{
    if (!HasMask() || BufferSize() == 0)
        return;
    const size_t stride = Stride();
    for (int r = 0; r < height; ++r) {
        uint8_t* row = maskPixels + size_t(r) * stride;
        for (size_t i = 0; i < size_t(width) * 3; ++i)
            row[i] = uint8_t(255 - row[i]);
    }
    maskDirty = 1;
}
