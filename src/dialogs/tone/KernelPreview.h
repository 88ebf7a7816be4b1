#pragma once
// Previews of the unsharp mask and the Gaussian blur, on the preview interface of
// dialogs/PreviewBuffer.h: the w × h region at the top-left of the buffers, row 0 the
// region's top row. Source and destination may be one buffer. A region larger than a
// buffer is cut to it. The plain, strong and flowing blurs, the sharpen, the custom filter
// and the shake preview through preview::edge::ConvolvePreview and ConvolvePassesPreview.
#include "dialogs/PreviewBuffer.h"

#include <cstdint>

namespace preview::kernel {

// The unsharp mask of an n × n blur kernel (row 0 the row above the centre as shown): per
// channel b = (Σ weight × value, from 0) / divisor truncating toward zero, then
// (amount + 1) × v − b × amount in double precision, truncated toward zero and clamped to
// 0..255, as the unsharp mask filter computes it. Only pixels at least d = (n − 1) / 2 from
// every edge are computed; the d outer rows and columns come out white, and a region at
// most 2d high or wide is all white. With a progress: range 0..h, one step before each
// computed row, ending at h. A null kernel, n below 1 or even, or a divisor below 1 write
// the source unchanged.
void UnsharpPreview(const Buffer& source, Buffer& destination, const int16_t* kernel, int n, int divisor,
                    float amount, int w, int h, Progress* progress = nullptr);

// The Gaussian blur of standard deviation sigma with the region's edges standing in for
// the picture's: weights exp(−k² / (2 sigma²)) in double for |k| ≤ r = int(3 sigma); a
// horizontal pass, then a vertical pass over its bytes, each pixel the weighted sum of the
// taps inside the region divided by their weight total, clamped to 0..255 and truncated.
// Sums and totals are added tap by tap from the leftmost column and from the bottom row up,
// as the Gaussian blur filter adds them, so a picture previewed whole gives the filter's
// bytes. No border; reports no progress. A sigma that is not above 0 writes the source
// unchanged.
void GaussianPreview(const Buffer& source, Buffer& destination, double sigma, int w, int h,
                     Progress* progress = nullptr);

} // namespace preview::kernel
