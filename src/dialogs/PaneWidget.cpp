/*
 * Holds one image and paints it at the top-left on every paint event. When no image is set, it
 * paints an empty look rebuilt from its current size and window colour. The setters only store the
 * image and schedule an update.
 */
#include "dialogs/PaneWidget.h"

#include <QPainter>

namespace dialogs {

PaneWidget::PaneWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void PaneWidget::setImage(const QImage& image)
{
    shown = image;
    shown.setDevicePixelRatio(1.0);
    update();
}

void PaneWidget::clearImage()
{
    shown = QImage();
    update();
}

QImage PaneWidget::emptyLook() const { return emptyLook(width(), height(), palette().color(QPalette::Window)); }

QImage PaneWidget::emptyLook(int width, int height, const QColor& face)
{
    // Negative sizes become 0, which gives a null image that is returned unfilled. When a side is
    // 1 pixel, both frame lines land on the same row or column.
    QImage img(width > 0 ? width : 0, height > 0 ? height : 0, QImage::Format_RGB32);
    if (img.isNull())
        return img;
    img.fill(face);
    const QRgb black = qRgb(0, 0, 0);
    for (int x = 0; x < img.width(); ++x) {
        img.setPixel(x, 0, black);
        img.setPixel(x, img.height() - 1, black);
    }
    for (int y = 0; y < img.height(); ++y) {
        img.setPixel(0, y, black);
        img.setPixel(img.width() - 1, y, black);
    }
    return img;
}

void PaneWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (shown.isNull())
        p.drawImage(QPoint(0, 0), emptyLook());
    else
        p.drawImage(QPoint(0, 0), shown);
}

} // namespace dialogs
