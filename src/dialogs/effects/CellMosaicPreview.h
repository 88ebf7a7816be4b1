#pragma once
// Previews of the circle mosaic and beads dialogs: round cells on bands 2r apart, laid from
// the region's top edge, each in the mean colour of the region under it. A cell near the
// region's edge averages only its pixels inside the region. The arguments follow the
// preview interface of dialogs/PreviewBuffer.h; a radius below 1 changes nothing.
#include "dialogs/PreviewBuffer.h"

namespace preview::circle_mosaic {

// A layer of flat squares (bands from row 0, starting at -r and 0 alternately), then flat
// discs over their joints (bands from row r, starting at 0 and r alternately); both take
// their mean over dx² + dy² < (r + s)², and the discs paint that same area. The circle
// mosaic filter lays its layers r rows away from these.
void CircleMosaicPreview(const Buffer& source, Buffer& target, int r, int s, int w, int h,
                         Progress* progress = nullptr);

} // namespace preview::circle_mosaic

namespace preview::beads {

// Beads of the mean over the disc dx² + dy² < r², each pixel trunc(mean + light − k × √d²)
// clamped to 0..255. With `doubleLayer` a lower layer (bands from row 0, each starting at
// r / 2) goes first; the upper layer (bands from row -r, starting at 0 and r alternately)
// paints dx² + dy² < (r + s)². The same rows, columns and values as the bead filters
// (double: both layers, single: the upper one), counted from the region's top edge.
void BeadsPreview(const Buffer& source, Buffer& target, int r, double light, double k, int s, bool doubleLayer,
                  int w, int h, Progress* progress = nullptr);

} // namespace preview::beads
