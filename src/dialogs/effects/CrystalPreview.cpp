/*
 * Both previews turn the region into a cell plane and draw crystal facets on it; they differ only
 * in the backward flag.
 */
#include "dialogs/effects/CrystalPreview.h"

#include "dialogs/effects/RegionPlane.h"
#include "filters/CrystalWeave.h"

namespace preview::crystal {

namespace {

void crystal(const Buffer& source, Buffer& target, int r, double a, double s, bool backward, int w, int h)
{
    cellbands::Plane plane;
    // If the region cannot become a plane, the target is left as it was.
    if (!regionPlane(source, target, w, h, plane))
        return;
    cellbands::drawCrystal(plane, r, a, s, backward, cellbands::noBandStep);
}

} // namespace

void CrystalUpPreview(const Buffer& source, Buffer& target, int r, double a, double s, int w, int h, Progress*)
{
    crystal(source, target, r, a, s, false, w, h);
}

void CrystalDownPreview(const Buffer& source, Buffer& target, int r, double a, double s, int w, int h, Progress*)
{
    crystal(source, target, r, a, s, true, w, h);
}

} // namespace preview::crystal
