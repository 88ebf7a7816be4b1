// Triangle, rhombus and hexagon glass on the whole picture: the glass cells of
// filters/GlassCells.h laid from the picture's bottom row upwards, input the base, output
// the pixels, one progress step of the cell length per band.
#include "image/QvImage.h"

#include "core/Host.h"
#include "filters/GlassCells.h"

namespace {

void glass(CQvImage& img, glasscells::Shape shape, int a, int b)
{
    if (!glasscells::usable(shape, a, b) || !img.HasBase())
        return;
    img.EnsurePixels();
    glasscells::drawGlass(cellbands::planeOf(img), shape, a, b, [](int k) { return core::RowStep(k); });
}

} // namespace

void CQvImage::GlassEffect1(int tileWidth, int tileLength) { glass(*this, glasscells::Shape::Triangle, tileWidth, tileLength); }

void CQvImage::GlassEffect2(int tileWidth, int tileLength) { glass(*this, glasscells::Shape::Rhombus, tileWidth, tileLength); }

void CQvImage::GlassEffect3(int tileWidth, int tileLength) { glass(*this, glasscells::Shape::Hexagon, tileWidth, tileLength); }
