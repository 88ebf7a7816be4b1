/*
 * Builds a cell plane over the region, stops when that fails, and otherwise draws the weave into
 * the plane with the type's method code.
 */
#include "dialogs/effects/TwillPreview.h"

#include "dialogs/effects/RegionPlane.h"
#include "filters/CrystalWeave.h"

namespace preview::twill {

void TwillPreview(const Buffer& source, Buffer& target, int r, double a, double s, int mode, int type, int w, int h,
                  Progress*)
{
    cellbands::Plane plane;
    if (!regionPlane(source, target, w, h, plane))
        return;
    int code = twillType(type).methodCode;
    // So 9 becomes 10 and 10 becomes 9.
    if (code == 9 || code == 10)
        code = 19 - code;   // the vertical sign counted down the screen
    cellbands::drawWeave(plane, r, a, s, code, mode == 1, cellbands::noBandStep);
}

} // namespace preview::twill
