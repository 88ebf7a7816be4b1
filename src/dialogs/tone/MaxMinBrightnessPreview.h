#pragma once
// Preview of the maximum and minimum brightness dialog, on the preview interface of
// dialogs/PreviewBuffer.h.
#include "dialogs/PreviewBuffer.h"

namespace preview::max_min {

// Each channel of each pixel of the w × h region takes the largest (`maximum`) or the
// smallest value over the offsets (dx, dy) of the shape at radius r that lie inside the
// region; offsets outside it are left out, and the values start at 0 for the maximum and
// 255 for the minimum. Shapes, dx to the right and dy upwards as seen (so row y − dy of
// the region): 0 dx² + dy² ≤ r², 1 the square, 2 |dx| + |dy| ≤ r, 3 dy = 0, 4 dx = 0,
// 5 dy = dx (rising to the right), 6 dy = −dx, 7 dx = 0 or dy = 0, 8 |dx| = |dy|. Any
// other shape writes nothing; a negative radius has no offset, so every pixel takes the
// start value. The same as CQvImage::MaxFilter and MinFilter on a picture previewed whole.
// Reports no progress.
void MaxMinPreview(const Buffer& source, Buffer& target, bool maximum, int radius, int shape, int w, int h,
                   Progress* progress = nullptr);

} // namespace preview::max_min
