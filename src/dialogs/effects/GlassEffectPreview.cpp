/*
 * Sends the three glass previews through one helper. The helper maps the region onto a cell plane
 * and draws the chosen cell shape on it without a band step. When regionPlane returns false, the
 * target is left as it is. Progress is accepted but never used.
 */
#include "dialogs/effects/GlassEffectPreview.h"

#include "dialogs/effects/RegionPlane.h"
#include "filters/GlassCells.h"

namespace preview::glass_effect {

namespace {

void glass(const Buffer& source, Buffer& target, glasscells::Shape shape, int W, int L, int w, int h)
{
    cellbands::Plane plane;
    if (!regionPlane(source, target, w, h, plane))
        return;
    glasscells::drawGlass(plane, shape, W, L, cellbands::noBandStep);
}

} // namespace

void TrianglePreview(const Buffer& source, Buffer& target, int W, int L, int w, int h, Progress*)
{
    glass(source, target, glasscells::Shape::Triangle, W, L, w, h);
}

void RhombusPreview(const Buffer& source, Buffer& target, int W, int L, int w, int h, Progress*)
{
    glass(source, target, glasscells::Shape::Rhombus, W, L, w, h);
}

void HexagonPreview(const Buffer& source, Buffer& target, int W, int L, int w, int h, Progress*)
{
    glass(source, target, glasscells::Shape::Hexagon, W, L, w, h);
}

} // namespace preview::glass_effect
