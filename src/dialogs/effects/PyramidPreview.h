#pragma once
// Preview of the square-pyramid dialog. The arguments follow the preview interface of
// dialogs/PreviewBuffer.h.
#include "dialogs/PreviewBuffer.h"

namespace preview::pyramid {

// Diamond blocks bw wide and bl high laid in rows bl / 2 apart from the region's top edge
// (each row shifted by half a block from the next), each split at its apex (cx from the
// block's left corner, cy up from its bottom corner) into four triangular faces. Every
// face gets back the values it held, each channel sorted: the smallest in its outer rows,
// the largest next to the apex. Pixels in no face keep their value. The square-pyramid
// filter lays its blocks from the picture's bottom edge instead, so the blocks of preview
// and result generally differ. A width below 1 or a height below 2 changes nothing.
void PyramidPreview(const Buffer& source, Buffer& target, int bw, int bl, int cx, int cy, int w, int h,
                    Progress* progress = nullptr);

} // namespace preview::pyramid
