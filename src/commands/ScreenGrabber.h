#pragma once
// Takes a rectangle of the screen as a picture. The desktop may forbid it (a Wayland
// session without X11, a headless display); then the grab fails and the caller keeps
// what it had.
#include "core/Rect.h"

#include <memory>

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

} // namespace edit
