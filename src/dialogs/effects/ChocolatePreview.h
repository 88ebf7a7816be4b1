#pragma once
// Preview of the chocolate-bar dialog: bars of a × b pixels in staggered bands laid from the
// region's top-left corner, each filled with the truncated mean of its pixels inside the
// region, lit by v on its left strip (d columns) and top bevel, shaded by v on its right
// strip (d + 1 columns) and bottom bevel, in that order; sums in 16 bits, clamped to
// 0..255. Band k starts its first bar (a / g)·(k mod g) − a columns (horizontal) or
// (b / g)·(k mod g) − b rows (vertical) from the region's edge; bars and bands go right and
// down, later ones overwriting earlier ones. The arguments follow the preview interface of
// dialogs/PreviewBuffer.h; sizes or a feed below 1 change nothing.
#include "dialogs/PreviewBuffer.h"

namespace preview::chocolate {

void PreviewChocolate(const Buffer& source, Buffer& target, int a, int b, int d, int v, int g, bool horizontal,
                      int w, int h, Progress* progress = nullptr);

} // namespace preview::chocolate
