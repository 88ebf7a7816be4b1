#pragma once
// Preview of the painting dialog, on the preview interface of dialogs/PreviewBuffer.h.
#include "dialogs/PreviewBuffer.h"

namespace preview::painting {

// The rank filter over the w × h region: each channel of each pixel takes the value of
// index k among the (2r + 1)² values of its window sorted ascending. The value at offset
// (u, v) comes from the first inside the region of (x + u, y + v), (x − u, y − v),
// (x − u, y + v), (x + u, y − v), or from the centre pixel when none is (a region of 2r
// rows or columns or fewer), as CQvImage::RankFilter takes it at the picture's edges; so
// on a region that is the whole picture both give the same pixels. Nothing outside the
// region is read.
// A rank not below (2r + 1)², or a negative radius or rank, writes the unprocessed region,
// as the filter then leaves the picture unchanged. With `progress`, one step per row.
void PreviewRankFilter(const Buffer& source, Buffer& target, int r, int k, int w, int h,
                       Progress* progress = nullptr);

} // namespace preview::painting
