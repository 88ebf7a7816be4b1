// Quarter and half turns of the picture, used when a background picture is opened.
// Each turn first commits the picture to the base and reads the unturned rows from
// there; a quarter turn gives the picture new dimensions and fresh pixels, so the base
// (and any overlay or mask) stays at the old size and counts as absent until the next
// commit. Rows are bottom-up; x counts from the left.
#include "image/QvImage.h"

#include "core/Host.h"


namespace {

// The per-row step of the turns: drain, keep the main window blocked, wait cursor for
// the row. The main window stays blocked afterwards: the caller unblocks it.
class TurnRowStep {
public:
    TurnRowStep() : host(core::host())
    {
        host.pumpEvents();
        host.disableMainWindow();
        host.beginWaitCursor();
    }
    ~TurnRowStep() { host.endWaitCursor(); }
    TurnRowStep(const TurnRowStep&) = delete;
    TurnRowStep& operator=(const TurnRowStep&) = delete;

private:
    core::Host& host;
};

void copyPixel(uint8_t* to, const uint8_t* from)
{
    to[0] = from[0];
    to[1] = from[1];
    to[2] = from[2];
}

} // namespace

// (x, y) of the new picture takes base pixel (oldW - 1 - y, x): a clockwise turn.
void CQvImage::TurnRight90()
{
    int oldW = 0, oldH = 0;
    size_t oldStride = 0;
    if (!BeginResample(height, width, oldW, oldH, oldStride))
        return;
    const size_t stride = Stride();
    for (int i = 0; i < height; ++i) {
        TurnRowStep step;
        uint8_t* out = pixels + size_t(i) * stride;
        const size_t column = size_t(oldW - 1 - i) * 3;
        for (int j = 0; j < width; ++j)
            copyPixel(out + size_t(j) * 3, basePixels + size_t(j) * oldStride + column);
    }
}

// (x, y) of the new picture takes base pixel (y, oldH - 1 - x): an anticlockwise turn.
void CQvImage::TurnLeft90()
{
    int oldW = 0, oldH = 0;
    size_t oldStride = 0;
    if (!BeginResample(height, width, oldW, oldH, oldStride))
        return;
    const size_t stride = Stride();
    for (int i = 0; i < height; ++i) {
        TurnRowStep step;
        uint8_t* out = pixels + size_t(i) * stride;
        const size_t column = size_t(i) * 3;
        for (int j = 0; j < width; ++j)
            copyPixel(out + size_t(j) * 3, basePixels + size_t(oldH - 1 - j) * oldStride + column);
    }
}

// (x, y) takes base pixel (w - 1 - x, h - 1 - y); the dimensions stay.
void CQvImage::Turn180()
{
    CommitToBase();
    if (!HasBase() || width <= 0 || height <= 0)
        return;
    EnsurePixels();
    const size_t stride = Stride();
    for (int k = 0; k < height; ++k) {
        TurnRowStep step;
        uint8_t* out = pixels + size_t(k) * stride;
        const uint8_t* in = basePixels + size_t(height - 1 - k) * stride;
        for (int i = 0; i < width; ++i)
            copyPixel(out + size_t(i) * 3, in + size_t(width - 1 - i) * 3);
    }
}
