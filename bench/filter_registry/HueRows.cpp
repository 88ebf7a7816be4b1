// filter_bench rows of the hue, chroma and two-colour filters.
#include "FilterRegistry.h"

namespace {

const filter_bench::Family hue([](filter_bench::Rows& rows) {
    rows.picture("AdjustHueSaturation", &CQvImage::AdjustHueSaturation, "180,-40,25",
                 [](CQvImage& p) { p.AdjustHueSaturation(180, -40, 25); });
    rows.overlay("ChangeOverHSB", &CQvImage::ChangeOverHSB, "100,50,30",
                 [](CQvImage& p) { p.ChangeOverHSB(100, 50, 30); });
    // The string's 65566 and the sample's 30 agree only in their low 16 bits: 65566 = 65536 + 30.
    rows.picture("SingleHueFilter", &CQvImage::SingleHueFilter, "65566",
                 [](CQvImage& p) { p.SingleHueFilter(30); });
    // The last value is written as -156 but sampled as 100; the two share their low byte, since
    // -156 + 256 = 100.
    rows.picture("TwoColorFilter", &CQvImage::TwoColorFilter, "255,240,200,40,0,-156",
                 [](CQvImage& p) { p.TwoColorFilter(255, 240, 200, 40, 0, 100); });
});

} // namespace
