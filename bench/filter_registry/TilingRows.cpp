// filter_bench rows of the half flips and the reduced-picture tilings.
#include "FilterRegistry.h"

namespace {

// The half flips take no arguments and the reduced tilings take one value each.
const filter_bench::Family tiling([](filter_bench::Rows& rows) {
    // An empty label marks a call with no arguments.
    rows.picture("FlipHalfHorizontal", &CQvImage::FlipHalfHorizontal, "", [](CQvImage& p) { p.FlipHalfHorizontal(); });
    rows.picture("FlipHalfVertical", &CQvImage::FlipHalfVertical, "", [](CQvImage& p) { p.FlipHalfVertical(); });
    rows.picture("FlipHalfBoth", &CQvImage::FlipHalfBoth, "", [](CQvImage& p) { p.FlipHalfBoth(); });
    rows.picture("ReducedTilesWoven", &CQvImage::ReducedTilesWoven, "2", [](CQvImage& p) { p.ReducedTilesWoven(2); });
    rows.picture("ReducedTilesTranslucent", &CQvImage::ReducedTilesTranslucent, "2",
                 [](CQvImage& p) { p.ReducedTilesTranslucent(2); });
    // Kaleidoscope runs at 3, while the two other tilings run at 2.
    rows.picture("ReducedTilesKaleidoscope", &CQvImage::ReducedTilesKaleidoscope, "3",
                 [](CQvImage& p) { p.ReducedTilesKaleidoscope(3); });
});

} // namespace
