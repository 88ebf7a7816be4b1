/*
 * Builds a Plane over the region and runs cellbands layers over it. The circle mosaic lays flat
 * squares, then flat discs. The beads lay an optional lower layer, then a shaded upper one. Each
 * band's start offset comes from cellbands::oddQuotient on the band's row.
 */
#include "dialogs/effects/CellMosaicPreview.h"

#include "filters/CellBands.h"

#include <algorithm>
#include <cstdint>

using cellbands::Area;
using cellbands::Layer;

namespace {

// The region at the buffers' top-left corner as a plane, or none when it is empty.
bool regionPlane(const preview::Buffer& source, preview::Buffer& target, int w, int h, cellbands::Plane& plane)
{
    // Both buffers must share a size, since one stride, source.width × 3, serves both.
    if (source.width != target.width || source.height != target.height)
        return false;
    w = std::min(w, source.width);
    h = std::min(h, source.height);
    if (w <= 0 || h <= 0)
        return false;
    // The stride is a full buffer row, while w and h bound the region.
    plane = {source.bytes.data(), target.bytes.data(), w, h, size_t(source.width) * 3};
    return true;
}


} // namespace

namespace preview::circle_mosaic {

void CircleMosaicPreview(const Buffer& source, Buffer& target, int r, int s, int w, int h, Progress*)
{
    cellbands::Plane plane;
    if (r < 1 || !regionPlane(source, target, w, h, plane))
        return;
    // Bands sit 2r apart; e.g. r = 10 gives pitch 20.
    const int64_t pitch = 2 * int64_t(r);
    // The mean area grows with squareness; e.g. r = 10, s = 5 gives squaredBound(15).
    const Area disc = Area::disc(cellbands::squaredBound(int64_t(r) + s));
    cellbands::FlatPaint paint;
    // First layer: squares whose bands start at −r or 0 by row.
    cellbands::drawLayer(plane, r, Layer{0, pitch, 0, disc, Area::square()},
                         [r, pitch](int64_t y0) { return cellbands::oddQuotient(y0, pitch) ? 0 : -int64_t(r); },
                         paint, cellbands::noBandStep);
    // Second layer starts at row r and paints the same disc it averages.
    cellbands::drawLayer(plane, r, Layer{r, pitch, 0, disc, disc},
                         [r, pitch](int64_t y0) { return cellbands::oddQuotient(y0, pitch) ? int64_t(r) : 0; },
                         paint, cellbands::noBandStep);
}

} // namespace preview::circle_mosaic

namespace preview::beads {

void BeadsPreview(const Buffer& source, Buffer& target, int r, double light, double k, int s, bool doubleLayer,
                  int w, int h, Progress*)
{
    cellbands::Plane plane;
    if (r < 1 || !regionPlane(source, target, w, h, plane))
        return;
    const int64_t pitch = 2 * int64_t(r);
    const Area disc = Area::disc(cellbands::squaredBound(r));
    // The shading terms depend only on r and k, so they are built once for every bead.
    auto terms = cellbands::beadTerms(r, k);
    cellbands::ShadedPaint paint(terms, light);
    // The lower layer goes first so the upper layer covers it.
    if (doubleLayer)
        cellbands::drawLayer(plane, r, Layer{0, pitch, 0, disc, disc}, [r](int64_t) { return int64_t(r / 2); },
                             paint, cellbands::noBandStep);
    cellbands::drawLayer(plane, r,
                         Layer{-int64_t(r), pitch, 0, disc, Area::disc(cellbands::squaredBound(int64_t(r) + s))},
                         [r, pitch](int64_t y0) { return cellbands::oddQuotient(y0, pitch) ? int64_t(r) : 0; },
                         paint, cellbands::noBandStep);
}

} // namespace preview::beads
