#pragma once
// Preview of the random-shape dialog: the random triangle (mode 0) or quadrilateral (mode 1)
// mosaic of `columns` × `rows` cells laid over the region by the filters' own grid and cell
// painter, the region's rows from the top as the grid's rows. The preview is therefore what
// the filter gives with these counts on a picture whose buffer row i holds the region's row
// i from the top; a shape cut by the region's edge takes the mean of its part inside the
// region, and pixels no cell's window reaches keep their value. Counts below 1 count as 1.
// The generator is seeded with 0 and drawn in every mode; other modes change no pixel.
// Arguments follow dialogs/PreviewBuffer.h.
#include "dialogs/PreviewBuffer.h"

namespace preview::random_shape {

void PreviewRandomShapes(const Buffer& source, Buffer& target, int mode, int columns, int rows, int w, int h,
                         Progress* progress = nullptr);

} // namespace preview::random_shape
