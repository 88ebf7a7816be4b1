// filter_bench rows of the triangle, rhombus and hexagon mosaics (side length) and of the
// random triangle and quadrilateral mosaics (columns, rows).
#include "FilterRegistry.h"

namespace {

const filter_bench::Family polygonMosaics([](filter_bench::Rows& rows) {
    rows.picture("TriangleMosaic", &CQvImage::TriangleMosaic, "3", [](CQvImage& p) { p.TriangleMosaic(3); });
    rows.picture("RhombusMosaic", &CQvImage::RhombusMosaic, "4", [](CQvImage& p) { p.RhombusMosaic(4); });
    rows.picture("HexagonMosaic", &CQvImage::HexagonMosaic, "2", [](CQvImage& p) { p.HexagonMosaic(2); });
    rows.picture("RandomTriangleMosaic", &CQvImage::RandomTriangleMosaic, "3,2",
                 [](CQvImage& p) { p.RandomTriangleMosaic(3, 2); });
    rows.picture("RandomQuadMosaic", &CQvImage::RandomQuadMosaic, "2,3", [](CQvImage& p) { p.RandomQuadMosaic(2, 3); });
});

} // namespace
