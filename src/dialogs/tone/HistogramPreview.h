#pragma once
// The levels stretch of the histogram correction dialog, and the histogram pane's drawing.
#include "dialogs/PreviewBuffer.h"

#include <array>
#include <cstdint>

namespace preview::histogram {

// Which channels are stretched: the index of the checked radio button.
enum Channel { AllChannels = 0, RedOnly = 1, GreenOnly = 2, BlueOnly = 3 };

// v' = 255 / (hi − lo) × (v − lo) for the chosen channels, 0 below 0, 255 above 255, else
// truncated; the other channels stay as copied. Equal positions take hi as lo + 1, or lo as
// hi − 1 when both are 255. A minimum above the maximum inverts the channel between them.
// Red and green are stored in single precision before they become bytes, blue is not (the
// command stores all three in single precision, so blue can differ by a level). Any other
// channel value leaves the region as copied.
void Stretch(const Buffer& source, Buffer& target, int lo, int hi, int channel, int w, int h,
             Progress* progress = nullptr);

using Counts = std::array<uint32_t, 256>;

// The histogram pane of width × height pixels, drawn into `pane` (blue, green, red; row 0
// at the top), whose outer one-pixel frame is kept:
// - the inside turns white;
// - value i has a black bar in column o + i, o = (width − 255) / 2, covering rows
//   y + 1 .. height − 2 with y = int((height − 2) − c / m × (height − 2.0)), 0 when negative,
//   c the count chosen by `channel` (the sum of the three for AllChannels) and m the largest
//   three-channel sum over the values 1 .. 254, so every channel shares one scale and the
//   values 0 and 255 can reach the top; when m is 0 no bars are drawn;
// - two dotted grey (128, 128, 128) markers in the columns o + minimum and o + maximum
//   cover every second row from height − 2 up to row 1.
// Columns outside the pane are left out.
void DrawHistogram(Buffer& pane, const Counts& red, const Counts& green, const Counts& blue, int channel,
                   int minimum, int maximum);

} // namespace preview::histogram
