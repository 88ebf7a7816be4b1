#include "dialogs/effects/RandomShapePreview.h"

#include "filters/RandomShapeGrid.h"

#include <algorithm>
#include <new>

namespace preview::random_shape {

void PreviewRandomShapes(const Buffer& source, Buffer& target, int mode, int columns, int rows, int w, int h,
                         Progress*)
{
    if (source.width != target.width || source.height != target.height)
        return;
    w = std::min(w, source.width);
    h = std::min(h, source.height);
    if (w <= 0 || h <= 0)
        return;
    randomshape::Grid grid;
    try {
        grid = randomshape::buildGrid(w, h, columns, rows);
    } catch (const std::bad_alloc&) {
        return;   // a grid too large to hold: the region stays as it is, as a paint must not fail
    }
    if (mode != 0 && mode != 1)
        return;
    const randomshape::Plane plane{source.bytes.data(), target.bytes.data(), w, h, size_t(source.width) * 3};
    randomshape::paintCells(plane, grid, mode == 0 ? randomshape::Shape::Triangles : randomshape::Shape::Quadrilaterals,
                            randomshape::NoCellStep{});
}

} // namespace preview::random_shape
