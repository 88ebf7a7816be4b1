#include "commands/ScreenGrabberQt.h"

#include "commands/CaptureTick.h"
#include "image/QvImage.h"
#include "platform/Prompts.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include <cstdlib>

namespace edit {

namespace {

class QtScreenGrabber : public ScreenGrabber {
public:
    std::unique_ptr<CQvImage> grab(const core::Rect& rect) override
    {
        if (rect.isEmpty())
            return nullptr;
        QScreen* screen = QGuiApplication::screenAt(QPoint(rect.left, rect.top));
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (!screen)
            return nullptr;
        const QRect area = screen->geometry();
        const QPixmap shot = screen->grabWindow(0, rect.left - area.left(), rect.top - area.top(),
                                                rect.width(), rect.height());
        if (shot.isNull())
            return nullptr;
        // Parts outside the screen come back smaller or unfilled: paint onto black.
        QImage frame(rect.width(), rect.height(), QImage::Format_RGB32);
        frame.fill(Qt::black);
        QPainter painter(&frame);
        painter.drawPixmap(0, 0, shot);
        painter.end();
        return FramePictureFromImage(frame);
    }
};

ScreenGrabber* installed = nullptr;
const ScreenSession* installedSession = nullptr;

} // namespace

std::unique_ptr<CQvImage> FramePictureFromImage(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    auto picture = std::make_unique<CQvImage>();
    picture->width = rgb.width();
    picture->height = rgb.height();
    picture->bytesPerPixel = 3;
    picture->bitCount = 24;
    picture->pixels = CQvImage::AllocPictureBuffer(picture->width, picture->height);
    picture->RecordBufferSizes();
    const size_t stride = picture->Stride();
    for (int y = 0; y < rgb.height(); ++y) {
        const uchar* in = rgb.constScanLine(y);
        uint8_t* out = picture->pixels + stride * size_t(rgb.height() - 1 - y);
        for (int x = 0; x < rgb.width(); ++x) {
            out[3 * x] = in[3 * x + 2];
            out[3 * x + 1] = in[3 * x + 1];
            out[3 * x + 2] = in[3 * x];
        }
    }
    return picture;
}

ScreenGrabber& screenGrabber()
{
    static QtScreenGrabber own;
    return installed ? *installed : own;
}

void setScreenGrabber(ScreenGrabber* grabber)
{
    installed = grabber;
}

bool ScreenReadable(const ScreenSession& session)
{
    if (session.platform.starts_with("wayland"))
        return false;
    if (session.platform == "xcb" && session.environment &&
        (session.environment("XDG_SESSION_TYPE") == "wayland" || !session.environment("WAYLAND_DISPLAY").empty()))
        return false;
    return true;
}

bool ScreenReadable()
{
    if (installedSession)
        return ScreenReadable(*installedSession);
    const ScreenSession own{QGuiApplication::platformName().toStdString(), [](const char* name) {
                                const char* value = std::getenv(name);
                                return std::string(value ? value : "");
                            }};
    return ScreenReadable(own);
}

void setScreenSession(const ScreenSession* session)
{
    installedSession = session;
}

bool ScreenReadableOrSay()
{
    if (ScreenReadable())
        return true;
    platform::prompts().messageBox(QString::fromUtf8(CaptureStopMessage(TickResult::GrabFailed)));
    return false;
}

} // namespace edit
