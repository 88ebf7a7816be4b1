#pragma once
// Previews of the polygon-tile dialog: the triangle, rhombus and hexagon mosaics laid by the
// filters' own lattice walk on the region, its rows from the top as the walk's rows. The
// preview is therefore what the filter gives on a picture whose buffer row i holds the
// region's row i from the top: its tiles are mirrored top to bottom against the result's,
// anchored at the region's top-left corner, and a tile cut by the region's edge takes the
// mean of its part inside the region. Arguments follow dialogs/PreviewBuffer.h; side a.
// A side below 2 leaves the region unchanged.
#include "dialogs/PreviewBuffer.h"

namespace preview::polygon_tile {

void PreviewTriangles(const Buffer& source, Buffer& target, int a, int w, int h, Progress* progress = nullptr);
void PreviewRhombi(const Buffer& source, Buffer& target, int a, int w, int h, Progress* progress = nullptr);
void PreviewHexagons(const Buffer& source, Buffer& target, int a, int w, int h, Progress* progress = nullptr);

} // namespace preview::polygon_tile
