// Crystal and weave mosaics: square or diamond cells in the mean colour of the square under
// them, given a relief by a height E: light + mean - E × shade per channel. The crystals lay
// a row of diamond facets every r rows over a base layer, the order of drawing deciding
// which halves stay visible; the weaves shade their cells with one of twelve heights.
#include "image/QvImage.h"

#include "filters/CellBands.h"

#include <cmath>
#include <cstdlib>

using cellbands::Area;
using cellbands::Layer;
using cellbands::Place;

namespace {

int64_t sq(int v) { return int64_t(v) * v; }

// The base layer of both crystals: diamonds on bands 2r apart from -r, starting at -r or,
// on odd quotients y0 / 2r, at -2r.
void crystalBase(CQvImage& image, int r, cellbands::ShadedPaint& paint)
{
    const int64_t pitch = 2 * int64_t(r);
    cellbands::drawLayer(image, r, Layer{-int64_t(r), pitch, r, Area::square(), Area::diamond()},
                         [r, pitch](int64_t y0) { return cellbands::oddQuotient(y0, pitch) ? -pitch : -int64_t(r); },
                         paint);
}

// The facet layer: bands only r apart, so each band covers half of the diamonds of the band
// drawn before it; starts at 0 or, on odd quotients y0 / 2r, at -r.
void crystalFacets(CQvImage& image, int r, int64_t firstY0, int64_t yStep, cellbands::ShadedPaint& paint)
{
    const int64_t pitch = 2 * int64_t(r);
    cellbands::drawLayer(image, r, Layer{firstY0, yStep, r, Area::square(), Area::diamond()},
                         [r, pitch](int64_t y0) { return cellbands::oddQuotient(y0, pitch) ? -int64_t(r) : 0; },
                         paint);
}

void crystal(CQvImage& image, int r, double light, double shade, bool facetsUp)
{
    image.EnsurePixels();
    cellbands::ShadeTerms terms(r, shade, [](int dx, int dy) { return double(int64_t(std::abs(dx)) + std::abs(dy)); });
    cellbands::ShadedPaint paint(terms, light);
    crystalBase(image, r, paint);
    if (facetsUp) {
        // Drawn downwards, from a row fixed by the height's remainder, the upper halves stay.
        const int64_t h = image.height;
        crystalFacets(image, r, h + 2 * int64_t(r) - 1 - h % r, -int64_t(r), paint);
    } else {
        crystalFacets(image, r, -int64_t(r), r, paint);
    }
}

// The height of a weave type at offset (dx, dy). The saddles (1 and 6) give dx² - dy² here;
// the square weave turns some of its cells over, the diagonal weave turns type 6 always.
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

bool knownWeave(int r, int type) { return r >= 1 && type >= 1 && type <= 12; }

} // namespace

void CQvImage::CrystalMosaic(int radius, double light, double shade)
{
    if (radius < 1)
        return;
    crystal(*this, radius, light, shade, false);
}

void CQvImage::CrystalMosaicAlt(int radius, double light, double shade)
{
    if (radius < 1)
        return;
    crystal(*this, radius, light, shade, true);
}

void CQvImage::WeaveMosaic(int radius, double light, double shade, int type)
{
    if (!knownWeave(radius, type))
        return;
    EnsurePixels();
    const int r = radius;
    cellbands::ShadeTerms terms(r, shade, [type](int dx, int dy) { return weaveHeight(type, dx, dy); });
    cellbands::ShadedPaint paint(terms, light);
    // The saddles alternate with the band number n and the cell number c: type 1 in a
    // checkerboard (dy² - dx² when n + c is odd), type 6 with period 3 (dy² - dx² unless
    // n and c are both or neither multiples of 3).
    if (type == 1)
        paint.turnedOver = [](const Place& p) { return (p.band + p.cell) % 2 != 0; };
    else if (type == 6)
        paint.turnedOver = [](const Place& p) { return (p.band % 3 == 0) != (p.cell % 3 == 0); };
    const int64_t pitch = 2 * int64_t(r);
    cellbands::drawLayer(*this, r, Layer{0, pitch, pitch, Area::square(), Area::square()},
                         [r](int64_t) { return int64_t(r / 2); }, paint);
}

void CQvImage::DiagonalWeaveMosaic(int radius, double light, double shade, int type)
{
    if (!knownWeave(radius, type))
        return;
    EnsurePixels();
    const int r = radius;
    cellbands::ShadeTerms terms(r, shade, [type](int dx, int dy) { return weaveHeight(type, dx, dy); });
    cellbands::ShadedPaint paint(terms, light);
    if (type == 6)
        paint.turnedOver = [](const Place&) { return true; };
    // Diamonds on bands r apart, starting alternately at 0 and r.
    cellbands::drawLayer(*this, r, Layer{0, r, r, Area::square(), Area::diamond()},
                         [r](int64_t y0) { return cellbands::oddQuotient(y0, r) ? int64_t(r) : 0; }, paint);
}
