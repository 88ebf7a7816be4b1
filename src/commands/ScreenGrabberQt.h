#pragma once
// The screen's own grabber and the conversion of a screen image into a frame picture.
#include "commands/ScreenGrabber.h"

class QImage;

namespace edit {

// A 24-bit frame picture of `image` in `pixels`: rows bottom first, blue, green, red.
std::unique_ptr<CQvImage> FramePictureFromImage(const QImage& image);

} // namespace edit
