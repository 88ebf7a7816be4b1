/*
 * Reads the screen through Qt. QtScreenGrabber paints each screen's share of a rectangle onto a
 * black frame, and FramePictureFromImage turns that frame into a bottom-up, blue-green-red
 * picture. screenGrabber hands out an installed grabber or the built-in one. ScreenReadable
 * decides from the platform name and the environment whether grabbing can work, and a test session
 * can be installed the same way. ScreenReadableOrSay adds the capture stop message to that check.
 */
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
        // An empty rectangle returns null before any frame is allocated.
        if (rect.isEmpty())
            return nullptr;
        const QRect wanted(rect.left, rect.top, rect.width(), rect.height());
        // Every screen gives its own part, painted onto black: what lies outside every
        // screen is black whatever a platform hands back there, and a rectangle off every
        // screen reads nothing.
        QImage frame(wanted.size(), QImage::Format_RGB32);
        frame.fill(Qt::black);
        QPainter painter(&frame);
        bool read = false;
        for (QScreen* screen : QGuiApplication::screens()) {
            const QRect area = screen->geometry();
            const QRect part = wanted & area;
            if (part.isEmpty())
                continue;
            // grabWindow takes coordinates relative to the screen, hence the screen origin is
            // subtracted.
            const QPixmap shot = screen->grabWindow(0, part.x() - area.x(), part.y() - area.y(), part.width(),
                                                    part.height());
            // One screen that fails fails the whole grab, rather than leaving a black gap in the
            // frame.
            if (shot.isNull())
                return nullptr;
            // The part's position is made relative to the frame. A part at (100,50) in a rectangle
            // starting at (80,40) lands at (20,10).
            painter.drawPixmap(part.topLeft() - wanted.topLeft(), shot);
            read = true;
        }
        painter.end();
        // No screen overlapped the rectangle, so nothing was read.
        if (!read)
            return nullptr;
        return FramePictureFromImage(frame);
    }
};

ScreenGrabber* installed = nullptr;
const ScreenSession* installedSession = nullptr;

} // namespace

std::unique_ptr<CQvImage> FramePictureFromImage(const QImage& image)
{
    // RGB888 gives three bytes per pixel in red, green, blue order.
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
        // Image row 0 goes to the last picture row, so rows end up bottom first.
        uint8_t* out = picture->pixels + stride * size_t(rgb.height() - 1 - y);
        for (int x = 0; x < rgb.width(); ++x) {
            // Red and blue are swapped to give blue, green, red order.
            out[3 * x] = in[3 * x + 2];
            out[3 * x + 1] = in[3 * x + 1];
            out[3 * x + 2] = in[3 * x];
        }
    }
    return picture;
}

ScreenGrabber& screenGrabber()
{
    // A function-local static, built on first use.
    static QtScreenGrabber own;
    return installed ? *installed : own;
}

void setScreenGrabber(ScreenGrabber* grabber)
{
    installed = grabber;
}

bool ScreenReadable(const ScreenSession& session)
{
    // starts_with matches "wayland" and any platform name that begins with it.
    if (session.platform.starts_with("wayland"))
        return false;
    // An xcb client counts as unreadable under a Wayland session, recognised by XDG_SESSION_TYPE
    // or a non-empty WAYLAND_DISPLAY. Without an environment function, only the platform name
    // decides.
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
    // The same message a capture tick gives for a failed grab.
    platform::prompts().messageBox(QString::fromUtf8(CaptureStopMessage(TickResult::GrabFailed)));
    return false;
}

} // namespace edit
