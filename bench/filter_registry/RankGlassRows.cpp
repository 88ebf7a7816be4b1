// filter_bench rows of the rank filter, the glass effects and the pyramid effect. The byte
// sort is a helper of these methods, not a filter, and has no row.
#include "FilterRegistry.h"

namespace {

const filter_bench::Family rankGlass([](filter_bench::Rows& rows) {
    rows.picture("RankFilter", &CQvImage::RankFilter, "1,4", [](CQvImage& p) { p.RankFilter(1, 4); });
    rows.picture("GlassEffect1", &CQvImage::GlassEffect1, "3,2", [](CQvImage& p) { p.GlassEffect1(3, 2); });
    rows.picture("GlassEffect2", &CQvImage::GlassEffect2, "3,2", [](CQvImage& p) { p.GlassEffect2(3, 2); });
    rows.picture("GlassEffect3", &CQvImage::GlassEffect3, "3,3", [](CQvImage& p) { p.GlassEffect3(3, 3); });
    rows.picture("PyramidEffect", &CQvImage::PyramidEffect, "4,4,2,2",
                 [](CQvImage& p) { p.PyramidEffect(4, 4, 2, 2); });
});

} // namespace
