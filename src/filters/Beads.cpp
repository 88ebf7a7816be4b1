// Bead and circle mosaics: round cells on bands 2r apart in the mean colour of the base
// under them. Beads are shaded like lit spheres (light + mean - shade × distance from the
// centre); circles are flat discs over a layer of flat squares.
#include "image/QvImage.h"

#include "filters/CellBands.h"

using cellbands::Area;
using cellbands::Layer;

namespace {

// The plain layer: bands from row 0, each band's first bead at r / 2, discs of radius r.
void plainBeads(CQvImage& image, int r, cellbands::ShadedPaint& paint)
{
    const Area disc = Area::disc(cellbands::squaredBound(r));
    const Layer layer{0, 2 * int64_t(r), r, disc, disc};
    cellbands::drawLayer(image, r, layer, [r](int64_t) { return int64_t(r / 2); }, paint);
}

// The staggered layer: bands from -r, starting at 0 or, on the bands whose quotient y0 / 2r
// is odd, at r; the means over the disc of radius r, the beads written where
// dx² + dy² < (r + s)², up to the cell's square.
void staggeredBeads(CQvImage& image, int r, int squareness, int64_t progressPerBand, cellbands::ShadedPaint& paint)
{
    const int64_t pitch = 2 * int64_t(r);
    const Layer layer{-int64_t(r), pitch, progressPerBand, Area::disc(cellbands::squaredBound(r)),
                      Area::disc(cellbands::squaredBound(int64_t(r) + squareness))};
    cellbands::drawLayer(
        image, r, layer, [r, pitch](int64_t y0) { return cellbands::oddQuotient(y0, pitch) ? int64_t(r) : 0; }, paint);
}

} // namespace

void CQvImage::BeadsMosaic(int radius, double light, double shade, int squareness)
{
    if (radius < 1)
        return;
    EnsurePixels();
    auto terms = cellbands::beadTerms(radius, shade);
    cellbands::ShadedPaint paint(terms, light);
    plainBeads(*this, radius, paint);
    staggeredBeads(*this, radius, squareness, radius, paint);
}

void CQvImage::BeadsMosaicStaggered(int radius, double light, double shade, int squareness)
{
    if (radius < 1)
        return;
    EnsurePixels();
    auto terms = cellbands::beadTerms(radius, shade);
    cellbands::ShadedPaint paint(terms, light);
    staggeredBeads(*this, radius, squareness, 2 * int64_t(radius), paint);
}

void CQvImage::CircleMosaic(int radius, int squareness)
{
    if (radius < 1)
        return;
    EnsurePixels();
    const int r = radius;
    const int64_t pitch = 2 * int64_t(r);
    const Area disc = Area::disc(cellbands::squaredBound(int64_t(r) + squareness));
    cellbands::FlatPaint paint;
    // Squares from -r, starting at -r or, on odd quotients, at 0: they cover the whole picture.
    cellbands::drawLayer(*this, r, Layer{-int64_t(r), pitch, pitch, disc, Area::square()},
                         [r, pitch](int64_t y0) { return cellbands::oddQuotient(y0, pitch) ? 0 : -int64_t(r); },
                         paint);
    // Discs from row 0 over the joints of the squares.
    cellbands::drawLayer(*this, r, Layer{0, pitch, pitch, disc, disc},
                         [r, pitch](int64_t y0) { return cellbands::oddQuotient(y0, pitch) ? int64_t(r) : 0; },
                         paint);
}
