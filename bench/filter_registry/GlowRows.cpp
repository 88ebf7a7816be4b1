// filter_bench rows of the compound glows and the Gaussian blur. The glows commit the
// picture themselves, so filter_bench runs them without committing first, as their
// commands do.
#include "FilterRegistry.h"

namespace {

const filter_bench::Family glow([](filter_bench::Rows& rows) {
    rows.selfCommitting("Pearl", &CQvImage::Pearl, "3", [](CQvImage& p) { p.Pearl(3); });
    rows.selfCommitting("Haze", &CQvImage::Haze, "4", [](CQvImage& p) { p.Haze(4); });
    rows.selfCommitting("Dull", &CQvImage::Dull, "5", [](CQvImage& p) { p.Dull(5); });
    rows.selfCommitting("SoftGlow", &CQvImage::SoftGlow, "10", [](CQvImage& p) { p.SoftGlow(10); });
    rows.picture("GaussianBlur", &CQvImage::GaussianBlur, "1.5", [](CQvImage& p) { p.GaussianBlur(1.5); });
});

} // namespace
