#pragma once
// The crystal and weave cells shared by their filters and the crystal and twill dialogs'
// previews, on a plane whose first row in memory is where the bands begin. Each takes the
// progress step of one band as bandStep(k) (a row step in the filters, nothing in the
// previews); what it returns lives until the band is done.
#include "filters/CellBands.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace cellbands {

// The height of a weave type at offset (dx, dy), dy counted along the plane's rows. The
// saddles (1 and 6) give dx² - dy² here; the straight weave turns some of its cells over,
// the diagonal weave turns type 6 always.
double weaveHeight(int type, int dx, int dy);

inline bool knownWeave(int r, int type) { return r >= 1 && type >= 1 && type <= 12; }

// Crystals: a base layer of diamonds on bands 2r apart from -r, starting at -r or, on odd
// quotients y0 / 2r, at -2r; then the facet layer, bands only r apart, so each band covers
// half of the diamonds of the band drawn before it, starting at 0 or, on odd quotients, at
// -r. Forward facets run from -r onwards; backward facets from a row fixed by the height's
// remainder back to -r. A radius below 1 draws nothing.
template <class BandStep>
void drawCrystal(const Plane& plane, int r, double light, double shade, bool backwardFacets, BandStep bandStep)
{
    if (r < 1)
        return;
    ShadeTerms terms(r, shade, [](int dx, int dy) { return double(int64_t(std::abs(dx)) + std::abs(dy)); });
    ShadedPaint paint(terms, light);
    const int64_t pitch = 2 * int64_t(r);
    drawLayer(plane, r, Layer{-int64_t(r), pitch, r, Area::square(), Area::diamond()},
              [r, pitch](int64_t y0) { return oddQuotient(y0, pitch) ? -pitch : -int64_t(r); }, paint, bandStep);
    const int64_t h = plane.height;
    const int64_t firstY0 = backwardFacets ? h + 2 * int64_t(r) - 1 - h % r : -int64_t(r);
    const int64_t yStep = backwardFacets ? -int64_t(r) : int64_t(r);
    drawLayer(plane, r, Layer{firstY0, yStep, r, Area::square(), Area::diamond()},
              [r, pitch](int64_t y0) { return oddQuotient(y0, pitch) ? -int64_t(r) : 0; }, paint, bandStep);
}

// Weaves of one of the twelve types: straight (squares on bands 2r apart from row 0, cells
// from r / 2, the saddles alternating with the band and cell numbers) or diagonal
// (diamonds on bands r apart, starting alternately at 0 and r). An unknown type or a
// radius below 1 draws nothing.
template <class BandStep>
void drawWeave(const Plane& plane, int r, double light, double shade, int type, bool diagonal, BandStep bandStep)
{
    if (!knownWeave(r, type))
        return;
    ShadeTerms terms(r, shade, [type](int dx, int dy) { return weaveHeight(type, dx, dy); });
    ShadedPaint paint(terms, light);
    const int64_t pitch = 2 * int64_t(r);
    if (!diagonal) {
        // The saddles alternate with the band number n and the cell number c: type 1 in a
        // checkerboard (dy² - dx² when n + c is odd), type 6 with period 3 (dy² - dx² unless
        // n and c are both or neither multiples of 3).
        if (type == 1)
            paint.turnedOver = [](const Place& p) { return (p.band + p.cell) % 2 != 0; };
        else if (type == 6)
            paint.turnedOver = [](const Place& p) { return (p.band % 3 == 0) != (p.cell % 3 == 0); };
        drawLayer(plane, r, Layer{0, pitch, pitch, Area::square(), Area::square()},
                  [r](int64_t) { return int64_t(r / 2); }, paint, bandStep);
        return;
    }
    if (type == 6)
        paint.turnedOver = [](const Place&) { return true; };
    drawLayer(plane, r, Layer{0, r, r, Area::square(), Area::diamond()},
              [r](int64_t y0) { return oddQuotient(y0, r) ? int64_t(r) : 0; }, paint, bandStep);
}

} // namespace cellbands
