// filter_bench rows of the resizing, the colour-ignoring shrink and the rolls.
#include "FilterRegistry.h"

namespace {

const filter_bench::Family resample([](filter_bench::Rows& rows) {
    // Both resize rows pass the same 11 and 4, so the two rows differ only in the method they
    // call.
    rows.picture("ResizeBilinear", &CQvImage::ResizeBilinear, "11,4", [](CQvImage& p) { p.ResizeBilinear(11, 4); });
    rows.picture("ResizeNearest", &CQvImage::ResizeNearest, "11,4", [](CQvImage& p) { p.ResizeNearest(11, 4); });
    // The 16777215 in the string is 0xFFFFFF in the sample.
    rows.picture("ShrinkAreaAverage", &CQvImage::ShrinkAreaAverage, "3,2,16777215",
                 [](CQvImage& p) { p.ShrinkAreaAverage(3, 2, 0xFFFFFF); });
    // The rolls take a real value and then an integer, and either may be negative, as -0.75 and -2
    // show.
    rows.picture("RollHorizontal", &CQvImage::RollHorizontal, "-0.75,3",
                 [](CQvImage& p) { p.RollHorizontal(-0.75, 3); });
    rows.picture("RollVertical", &CQvImage::RollVertical, "1.5,-2", [](CQvImage& p) { p.RollVertical(1.5, -2); });
});

} // namespace
