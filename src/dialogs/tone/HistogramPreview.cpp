/*
 * Implements the levels stretch and the histogram pane drawing. Both work on blue, green, red
 * buffers addressed through pixel().
 */
#include "dialogs/tone/HistogramPreview.h"

#include "core/Numeric.h"

#include <algorithm>

namespace preview::histogram {
namespace {

uint8_t stretchedSingle(double slope, int lo, uint8_t v)
{
    const float r = static_cast<float>(slope * double(int(v) - lo));
    return core::byteFromReal(r);
}

uint8_t stretchedDouble(double slope, int lo, uint8_t v) { return core::byteFromReal(slope * double(int(v) - lo)); }

void setPixel(Buffer& b, int x, int y, uint8_t blue, uint8_t green, uint8_t red)
{
    // Points outside the pane are dropped here, so a marker or bar column beyond the pane draws
    // nothing.
    if (!b.contains(x, y))
        return;
    uint8_t* p = b.pixel(x, y);
    p[0] = blue;
    p[1] = green;
    p[2] = red;
}

} // namespace

void Stretch(const Buffer& source, Buffer& target, int lo, int hi, int channel, int w, int h, Progress*)
{
    if (channel < AllChannels || channel > BlueOnly)
        return;
    // Example: lo = hi = 100 gives hi = 101, a slope of 255; lo = hi = 255 gives lo = 254.
    if (lo == hi) {
        if (lo != 255)
            hi = lo + 1;
        else
            lo = hi - 1;
    }
    // Example: lo = 50 and hi = 200 give a slope of 1.7, so v = 100 becomes 85 and v = 30 becomes
    // −34, which is clamped to 0.
    const double slope = 255.0 / double(hi - lo);
    const bool red = channel == AllChannels || channel == RedOnly;
    const bool green = channel == AllChannels || channel == GreenOnly;
    const bool blue = channel == AllChannels || channel == BlueOnly;
    w = std::min({w, source.width, target.width});
    h = std::min({h, source.height, target.height});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t* s = source.pixel(x, y);
            uint8_t* t = target.pixel(x, y);
            if (red)
                t[2] = stretchedSingle(slope, lo, s[2]);
            if (green)
                t[1] = stretchedSingle(slope, lo, s[1]);
            if (blue)
                t[0] = stretchedDouble(slope, lo, s[0]);
        }
}

void DrawHistogram(Buffer& pane, const Counts& red, const Counts& green, const Counts& blue, int channel,
                   int minimum, int maximum)
{
    const int wp = pane.width;
    const int hp = pane.height;
    // Starting at 1 and stopping before the last row and column keeps the one-pixel frame.
    for (int y = 1; y < hp - 1; ++y)
        for (int x = 1; x < wp - 1; ++x)
            setPixel(pane, x, y, 255, 255, 255);

    uint64_t largest = 0;
    // Values 0 and 255 are left out of the scale; their bars can exceed it, a share above 1 gives
    // a negative top, and that top is raised to 0.
    for (size_t i = 1; i <= 254; ++i)
        largest = std::max<uint64_t>(largest, uint64_t(red[i]) + green[i] + blue[i]);
    const float m = float(largest);
    // Example: a pane 261 wide gives o = 3, so the values 0..255 fill columns 3..258.
    const int o = (wp - 255) / 2;
    if (largest > 0) {
        for (size_t i = 0; i < 256; ++i) {
            const uint64_t c = channel == RedOnly     ? red[i]
                               : channel == GreenOnly ? green[i]
                               : channel == BlueOnly  ? blue[i]
                                                      : uint64_t(red[i]) + green[i] + blue[i];
            // The count over the scale in single precision, as an int divided by a float is.
            const float share = float(c) / m;
            // Example: hp = 102 and a share of 0.5 give top = 100 − 50 = 50, so the bar covers
            // rows 51..100; a share of 0 gives top = 100 and no bar.
            const int top = std::max(0, core::truncToInt((hp - 2) - double(share) * (hp - 2.0)));
            for (int y = hp - 2; y > top; --y)
                setPixel(pane, o + int(i), y, 0, 0, 0);
        }
    }
    // Each marker starts at row hp − 2 and steps up two rows at a time, which gives the dotted
    // look.
    for (int marker : {minimum, maximum})
        for (int y = hp - 2; y > 0; y -= 2)
            setPixel(pane, o + marker, y, 128, 128, 128);
}

} // namespace preview::histogram
