#pragma once
// Previews of the tone adjustment dialog: one routine per mode, each pixel computed right
// after it is read. The arguments follow the preview interface of dialogs/PreviewBuffer.h;
// p is the slider's position. Each writes the w × h region of `target` (or nothing).
#include "dialogs/PreviewBuffer.h"

namespace preview::tone_adjust {

// Contrast: 0 leaves the region as copied; otherwise each byte v becomes
// 255 / ((255 − p) − p) × (v − p) in double precision, clamped and truncated.
void Contrast(const Buffer& source, Buffer& target, int p, int w, int h, Progress* progress = nullptr);

// Brightness: 0 leaves the region as copied; otherwise v + p clamped to 0..255.
void Brightness(const Buffer& source, Buffer& target, int p, int w, int h, Progress* progress = nullptr);

// Posterize to n levels: q = 255 / n; each byte becomes the upper bound of its interval
// [j·q, (j + 1)·q), the last interval reaching 256, and 256 becomes 255. So the levels are
// q, 2q, .. and 255, and black becomes q. Fewer than one level leaves the region as copied.
void Posterize(const Buffer& source, Buffer& target, int n, int w, int h, Progress* progress = nullptr);

// Two levels by luma Y = 0.11 B + 0.59 G + 0.3 R (in this order): white when Y > t, else black.
void TwoLevel(const Buffer& source, Buffer& target, int t, int w, int h, Progress* progress = nullptr);

} // namespace preview::tone_adjust
