// Drawing of the picture buffers. The bottom-up BGR rows are painted through a QImage
// that views the buffer in place (no copy); the painter's transform turns the rows the
// right way up. Reduction below scale 1 is our own nearest-neighbour pass; enlargement
// replicates pixels (no smoothing). The area drawn is first filled with white.
#include "image/QvImage.h"

#include "core/Numeric.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

// Paints the source rectangle of a bottom-up buffer (columns src.x .., buffer rows src.y ..
// counted from the bottom row) onto the target rectangle, the highest row at the top.
void paintBottomUp(QPainter& dc, const uint8_t* buf, int width, int height, size_t stride, const QRect& src,
                   const QRect& target)
{
    const QImage view(buf, width, height, qsizetype(stride), QImage::Format_BGR888);
    dc.save();
    dc.setRenderHint(QPainter::SmoothPixmapTransform, false);
    dc.fillRect(target, Qt::white);
    dc.translate(target.left(), target.top() + target.height());
    dc.scale(1.0, -1.0);
    dc.drawImage(QRectF(0, 0, target.width(), target.height()), view, QRectF(src));
    dc.restore();
}

// Paints a buffer whose rows already run top-down.
void paintTopDown(QPainter& dc, const uint8_t* buf, int width, int height, size_t stride, const QPoint& at)
{
    const QImage view(buf, width, height, qsizetype(stride), QImage::Format_BGR888);
    const QRect target(at, QSize(width, height));
    dc.fillRect(target, Qt::white);
    dc.drawImage(at, view);
}

} // namespace

namespace {

// Draws one buffer of the picture scaled by s with its top-left corner at the scaled
// draw origin; with an area, only the part of that drawing inside it.
void drawBufferScaled(QPainter& dc, const CQvImage& pic, const uint8_t* buf, float scale,
                      const core::Rect* area = nullptr)
{
    // buf is null also for a buffer made for another size.
    if (!buf || pic.width <= 0 || pic.height <= 0)
        return;
    const double s = double(scale);
    const int dw = core::truncToInt(s * pic.width);
    const int dh = core::truncToInt(s * pic.height);
    const int dx = core::truncToInt(s * pic.originX);
    const int dy = core::truncToInt(s * pic.originY);
    if (dw <= 0 || dh <= 0)
        return;
    const size_t stride = pic.Stride();
    const size_t bpp = pic.bytesPerPixel > 0 ? size_t(pic.bytesPerPixel) : 3;
    const core::Rect whole{dx, dy, dx + dw, dy + dh};
    const core::Rect part = area ? whole.intersected(*area) : whole;
    if (part.isEmpty())
        return;

    if (s >= 1.0) {
        // The painter picks the replicated pixels of the part from the whole stretch.
        dc.save();
        dc.setClipRect(QRect(part.left, part.top, part.width(), part.height()), Qt::IntersectClip);
        paintBottomUp(dc, buf, pic.width, pic.height, stride, QRect(0, 0, pic.width, pic.height),
                      QRect(dx, dy, dw, dh));
        dc.restore();
        return;
    }

    // Nearest neighbour anchored at the bottom-left corner: reduced buffer row i (0 =
    // bottom) takes source row trunc(i / s), column x takes column trunc(x / s). Only the
    // part's rows and columns are reduced; they are stored top-down so that they paint
    // without a flip.
    const int pw = part.width();
    const int ph = part.height();
    const size_t outStride = core::stride24(pw);
    std::vector<uint8_t> reduced(outStride * size_t(ph), 0);
    std::vector<size_t> columnOffset(static_cast<size_t>(pw));
    for (int j = 0; j < pw; ++j) {
        const int x = part.left - dx + j;
        const int sx = std::min(core::truncToInt(double(x) / s), pic.width - 1);
        columnOffset[size_t(j)] = size_t(sx) * bpp;
    }
    for (int t = 0; t < ph; ++t) {
        const int i = dh - 1 - (part.top - dy + t);
        const int sy = std::min(core::truncToInt(double(i) / s), pic.height - 1);
        const uint8_t* from = buf + size_t(sy) * stride;
        uint8_t* to = reduced.data() + size_t(t) * outStride;
        for (int j = 0; j < pw; ++j) {
            const uint8_t* p = from + columnOffset[size_t(j)];
            to[0] = p[0];
            to[1] = p[1];
            to[2] = p[2];
            to += 3;
        }
    }
    paintTopDown(dc, reduced.data(), pw, ph, outStride, QPoint(part.left, part.top));
}

// Recomposes when a layer changed and all three layers exist; otherwise the flags stay.
void recomposeIfDirty(CQvImage& pic)
{
    if ((pic.maskDirty || pic.overDirty || pic.reservedDirty) && pic.HasMask() && pic.HasBase() && pic.HasOver()) {
        pic.Compose();
        pic.maskDirty = pic.overDirty = pic.reservedDirty = 0;
    }
}

} // namespace

void CQvImage::DrawScaled(QPainter& dc, float scale)
{
    recomposeIfDirty(*this);
    drawBufferScaled(dc, *this, HasPixels() ? pixels : nullptr, scale);
}

void CQvImage::DrawBaseScaled(QPainter& dc, float scale)
{
    drawBufferScaled(dc, *this, HasBase() ? basePixels : nullptr, scale);
}

void CQvImage::DrawMaskScaled(QPainter& dc, float scale)
{
    drawBufferScaled(dc, *this, HasMask() ? maskPixels : nullptr, scale);
}

void CQvImage::DrawOverScaled(QPainter& dc, float scale)
{
    drawBufferScaled(dc, *this, HasOver() ? overPixels : nullptr, scale);
}

void CQvImage::DrawScaled(QPainter& dc, float scale, const core::Rect& area, bool recompose)
{
    if (recompose)
        recomposeIfDirty(*this);
    drawBufferScaled(dc, *this, HasPixels() ? pixels : nullptr, scale, &area);
}

void CQvImage::DrawBaseScaled(QPainter& dc, float scale, const core::Rect& area)
{
    drawBufferScaled(dc, *this, HasBase() ? basePixels : nullptr, scale, &area);
}

void CQvImage::DrawMaskScaled(QPainter& dc, float scale, const core::Rect& area)
{
    drawBufferScaled(dc, *this, HasMask() ? maskPixels : nullptr, scale, &area);
}

void CQvImage::DrawOverScaled(QPainter& dc, float scale, const core::Rect& area)
{
    drawBufferScaled(dc, *this, HasOver() ? overPixels : nullptr, scale, &area);
}

void CQvImage::DrawRegion(QPainter& dc, int left, int top, int right, int bottom)
{
    recomposeIfDirty(*this);
    if (!HasPixels())
        return;
    // Buffer coordinates (rows from the bottom); kept inside the picture.
    const core::Rect r = core::Rect{left, top, right, bottom}.intersected(GetRect());
    if (r.isEmpty())
        return;
    paintBottomUp(dc, pixels, width, height, Stride(), QRect(r.left, r.top, r.width(), r.height()),
                  QRect(0, 0, r.width(), r.height()));
}

void CQvImage::DrawClip(QPainter& dc, const core::Rect& clip, bool recompose)
{
    if (recompose)
        recomposeIfDirty(*this);
    if (!HasPixels())
        return;
    // Picture coordinates with rows from the top; drawn at their own place.
    const core::Rect r = clip.intersected(GetRect());
    if (r.isEmpty())
        return;
    paintBottomUp(dc, pixels, width, height, Stride(), QRect(r.left, height - r.bottom, r.width(), r.height()),
                  QRect(r.left, r.top, r.width(), r.height()));
}
