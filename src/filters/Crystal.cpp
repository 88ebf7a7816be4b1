// Crystal and weave mosaics: square or diamond cells in the mean colour of the square under
// them, given a relief by a height E: light + mean - E × shade per channel. The crystals lay
// a row of diamond facets every r rows over a base layer, the order of drawing deciding
// which halves stay visible; the weaves shade their cells with one of twelve heights. The
// cells are those of filters/CrystalWeave.h, laid from the picture's bottom row.
#include "image/QvImage.h"

#include "filters/CrystalWeave.h"

#include <cmath>
#include <cstdlib>

namespace cellbands {

namespace {
int64_t sq(int v) { return int64_t(v) * v; }
} // namespace

double weaveHeight(int type, int dx, int dy)
{
    switch (type) {
    case 1:
    case 6: return double(sq(dx) - sq(dy));
    case 2: return double(std::abs(dx));
    case 3: return double(-std::abs(dx));
    case 4: return double(dx);
    case 5: return double(-dx);
    case 7: return double(std::abs(dy));
    case 8: return double(-std::abs(dy));
    case 9: return double(dy);
    case 10: return double(-dy);
    case 11: return std::sqrt(double(sq(dx) + sq(dy)));
    default: return double(int64_t(std::abs(dx)) + std::abs(dy));   // 12
    }
}

} // namespace cellbands

namespace {

auto rowSteps() { return [](int k) { return core::RowStep(k); }; }

void crystal(CQvImage& image, int r, double light, double shade, bool backwardFacets)
{
    if (r < 1)
        return;
    image.EnsurePixels();
    cellbands::drawCrystal(cellbands::planeOf(image), r, light, shade, backwardFacets, rowSteps());
}

void weave(CQvImage& image, int r, double light, double shade, int type, bool diagonal)
{
    if (!cellbands::knownWeave(r, type))
        return;
    image.EnsurePixels();
    cellbands::drawWeave(cellbands::planeOf(image), r, light, shade, type, diagonal, rowSteps());
}

} // namespace

// Facets drawn upwards from the bottom: the lower halves stay.
void CQvImage::CrystalMosaic(int radius, double light, double shade) { crystal(*this, radius, light, shade, false); }

// Facets drawn downwards, from a row fixed by the height's remainder: the upper halves stay.
void CQvImage::CrystalMosaicAlt(int radius, double light, double shade) { crystal(*this, radius, light, shade, true); }

void CQvImage::WeaveMosaic(int radius, double light, double shade, int type)
{
    weave(*this, radius, light, shade, type, false);
}

void CQvImage::DiagonalWeaveMosaic(int radius, double light, double shade, int type)
{
    weave(*this, radius, light, shade, type, true);
}
