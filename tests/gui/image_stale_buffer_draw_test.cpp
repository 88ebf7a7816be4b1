// Drawing after the picture changed size: layers left at the old size are neither drawn
// nor composed; the current pixels are drawn at the new size.
#include "core/RecordingHost.h"
#include "image/QvImage.h"
#include "support/FilterPicture.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

const QRgb kUntouched = qRgb(1, 2, 3);

QImage draw(int w, int h, const std::function<void(QPainter&)>& fn)
{
    QImage target(w, h, QImage::Format_RGB32);
    target.fill(kUntouched);
    QPainter dc(&target);
    fn(dc);
    dc.end();
    return target;
}

int changed(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixel(x, y) != kUntouched;
    return n;
}

// A w × h picture: pixels grey 10, base 20, overlay 30, mask 128, layers marked changed.
void makeLayers(CQvImage& img, int w, int h)
{
    testing_support::makeLayers(img, w, h);
    img.overDirty = 1;
}

} // namespace

TEST(StaleBufferDrawing, OldLayersAreNotDrawnOrComposedAfterAResizeOrTurn)
{
    const std::function<void(CQvImage&)> changes[] = {
        [](CQvImage& i) { i.TurnRight90(); },
        [](CQvImage& i) { i.ResampleBilinear(8, 6); },
    };
    for (const auto& change : changes) {
        core::RecordingHost host;
        core::ScopedHost scoped(host);
        CQvImage img;
        makeLayers(img, 5, 2);
        change(img);
        const int w = img.width, h = img.height;
        EXPECT_EQ(changed(draw(20, 20, [&](QPainter& dc) { img.DrawBaseScaled(dc, 1.0f); })), 0);
        EXPECT_EQ(changed(draw(20, 20, [&](QPainter& dc) { img.DrawOverScaled(dc, 1.0f); })), 0);
        EXPECT_EQ(changed(draw(20, 20, [&](QPainter& dc) { img.DrawMaskScaled(dc, 0.5f); })), 0);
        // The pixels are drawn as they are: no blend with the old overlay.
        const QImage shown = draw(20, 20, [&](QPainter& dc) { img.DrawScaled(dc, 1.0f); });
        EXPECT_EQ(changed(shown), w * h);
        if (img.width == 2) {   // the turn copies the grey 10 of the pixels
            EXPECT_EQ(shown.pixel(0, 0), qRgb(10, 10, 10));
        }
        EXPECT_EQ(img.overDirty, 1);   // nothing was composed
        const QImage clipped = draw(20, 20, [&](QPainter& dc) { img.DrawClip(dc, core::Rect{0, 0, 20, 20}); });
        EXPECT_EQ(changed(clipped), w * h);
    }
}
