// Triangle, rhombus and hexagon mosaics on the picture's buffer rows (row 0 at the bottom),
// laid by the lattice walks of filters/PolygonLattice.h with one progress step per lattice
// row. Pixels of no tile keep the committed picture.
#include "image/QvImage.h"

#include "filters/PolygonLattice.h"

namespace {

bool prepared(CQvImage& img, int side)
{
    if (!polygontile::usableSide(side) || !img.basePixels || img.width <= 0 || img.height <= 0)
        return false;
    img.EnsurePixels();
    return true;
}

polygontile::Plane planeOf(CQvImage& img)
{
    return {img.basePixels, img.pixels, img.width, img.height, img.Stride()};
}

} // namespace

void CQvImage::TriangleMosaic(int a)
{
    if (prepared(*this, a))
        polygontile::triangles(planeOf(*this), a, polygontile::FilterRowStep{});
}

void CQvImage::RhombusMosaic(int a)
{
    if (prepared(*this, a))
        polygontile::rhombi(planeOf(*this), a, polygontile::FilterRowStep{});
}

void CQvImage::HexagonMosaic(int a)
{
    if (prepared(*this, a))
        polygontile::hexagons(planeOf(*this), a, polygontile::FilterRowStep{});
}
