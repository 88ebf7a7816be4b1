#pragma once
// Preview of the cylinder dialog: bars of a × b pixels in staggered bands laid from the
// region's top-left corner; every pixel of a bar inside the region becomes
// trunc(m + L − s·δ) per channel, clamped to 0..255, m the bar's mean over its pixels
// inside the region and δ the distance of the pixel's column (curve 1) or row (curve 0,
// counted from the bar's top) from the bar's middle, a / 2 or b / 2. Band k starts its
// first bar trunc(a·(k mod g) / g) − a columns (horizontal) or trunc(b / g)·(k mod g) − b
// rows (vertical) from the region's edge; bands and bars run to one bar beyond the region.
// The arguments follow the preview interface of dialogs/PreviewBuffer.h; sizes or a feed
// below 1 change nothing.
#include "dialogs/PreviewBuffer.h"

namespace preview::cylinder {

void PreviewCylinder(const Buffer& source, Buffer& target, int a, int b, double L, double s, int curve, int g,
                     bool horizontal, int w, int h, Progress* progress = nullptr);

} // namespace preview::cylinder
