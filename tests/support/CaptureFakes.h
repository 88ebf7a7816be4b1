#pragma once
// A screen and a clock for driving the capture commands in tests.
#include "commands/CaptureTick.h"
#include "commands/ScreenGrabber.h"
#include "core/Rect.h"
#include "image/QvImage.h"

#include <cstdint>
#include <memory>

namespace testing_support {

// Every grab gives a picture of the rectangle's size in one grey, committed to its base.
class GreyScreen : public edit::ScreenGrabber {
public:
    int grabs = 0;
    core::Rect last;
    std::unique_ptr<CQvImage> grab(const core::Rect& rect) override
    {
        ++grabs;
        last = rect;
        auto shot = std::make_unique<CQvImage>(rect.width(), rect.height(), 90, 90, 90);
        shot->CommitToBase();
        return shot;
    }
};

// Stands still until the test moves it.
class ManualClock : public edit::CaptureTickClock {
public:
    int64_t now = 0;
    int64_t nowMs() override { return now; }
};

} // namespace testing_support
