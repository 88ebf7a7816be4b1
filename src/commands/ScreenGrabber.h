#pragma once
// Takes a rectangle of the screen as a picture. The desktop may forbid it (a Wayland
// session without X11, a headless display); then the grab fails and the caller keeps
// what it had.
#include "core/Rect.h"

#include <functional>
#include <memory>
#include <string>

class CQvImage;

namespace edit {

class ScreenGrabber {
public:
    virtual ~ScreenGrabber() = default;
    // A 24-bit picture of `rect` (screen coordinates, exclusive right and bottom) in
    // `pixels` only: rows bottom first, blue, green, red, rows padded to 4 bytes; parts
    // outside every screen are black. Null when the screen cannot be read.
    virtual std::unique_ptr<CQvImage> grab(const core::Rect& rect) = 0;
};

// The grabber in use: the installed one, else the screen's own.
ScreenGrabber& screenGrabber();
// Tests install a fake here; null restores the screen's own grabber.
void setScreenGrabber(ScreenGrabber* grabber);

// What tells whether the session lets this program read the screen.
struct ScreenSession {
    std::string platform;   // the Qt platform's name: "xcb", "wayland", "offscreen"...
    // A variable of the environment; empty when unset.
    std::function<std::string(const char* name)> environment;
};

// False on a Wayland session: natively the grab fails, and an X11 client under it gets
// black frames back, which would be written and listed as tiles.
bool ScreenReadable(const ScreenSession& session);
// The same for this process, or for the session a test installed.
bool ScreenReadable();
// Tests install a session here; null restores this process's own.
void setScreenSession(const ScreenSession* session);
// Whether capture may go on; where it may not, says "画面を取り込めませんでした。" first.
bool ScreenReadableOrSay();

} // namespace edit
