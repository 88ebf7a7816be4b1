#pragma once
// Preview of the spray-move dialog: the moving sprays (filters/MovingSprays.h) run on the
// whole picture as scaled into the pane, with the radius and the point scaled alike.
//
// The dialog keeps the scaled picture from its first preview as a copy whose row 0 is the
// bottom row, as the filter counts rows, so the directions and the picked point agree with
// the command's; later previews reuse it.
#include "dialogs/PreviewBuffer.h"

namespace preview::spray_move {

// The w × h pixels at the top-left of `source` with the rows turned over: row 0 of the copy
// is the bottom row shown.
Buffer BottomUpCopy(const Buffer& source, int w, int h);

// The moving sprays of `direction` (0 right to left .. 4 from the centre, 5 from (px, py),
// column and row from the bottom) with `radius` over the bottom-up copy, written into the
// w × h pixels at the top-left of `target` the right way up. A radius below 1 (a small
// radius scaled down to nothing) shows the copy unprocessed.
void SprayMovePreview(const Buffer& copy, Buffer& target, int direction, int radius, int px, int py, int w, int h,
                      Progress* progress = nullptr);

} // namespace preview::spray_move
