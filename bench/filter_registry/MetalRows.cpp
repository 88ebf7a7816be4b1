// filter_bench rows of the metal tone curve filters.
#include "FilterRegistry.h"

namespace {

const filter_bench::Family metal([](filter_bench::Rows& rows) {
    rows.picture("MetalGray", &CQvImage::MetalGray, "40", [](CQvImage& p) { p.MetalGray(40); });
    rows.picture("MetalColor", &CQvImage::MetalColor, "70", [](CQvImage& p) { p.MetalColor(70); });
    rows.picture("Illustration", &CQvImage::Illustration, "30,150", [](CQvImage& p) { p.Illustration(30, 150); });
});

} // namespace
