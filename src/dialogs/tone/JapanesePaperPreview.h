#pragma once
// Preview of the Japanese paper dialog, on the preview interface of dialogs/PreviewBuffer.h.
#include "dialogs/PreviewBuffer.h"

namespace preview::washi {

// Two steps over the w × h region, the command's spray and rank filter:
// 1. the spray of preview::edge::ScatterPreview with the roughness as its window (seeded
//    with 0; rows from the region's top, so the draws land on other pixels than the
//    command's, which starts at the picture's bottom row);
// 2. each channel takes the value of index `rank` among the (2·radius + 1)² window values
//    of the sprayed region sorted ascending. The value at offset (j, i) comes from the
//    first inside the region of (x + j, y + i), (x − j, y − i), (x − j, y + i),
//    (x + j, y − i), or from the centre pixel when none is (a region narrower or lower
//    than the window), as CQvImage::RankFilter takes it.
// A rank not below the window's size, or a negative radius or rank, leaves the second step
// out, as the command does. Reports no progress.
void WashiPreview(const Buffer& source, Buffer& target, int radius, int rank, int roughness, int w, int h,
                  Progress* progress = nullptr);

} // namespace preview::washi
