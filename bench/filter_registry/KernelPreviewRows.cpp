// filter_bench rows of the unsharp-mask and Gaussian previews. Each runs on the whole
// picture taken upright as its region; OUT receives the destination. A kernel is given as
// its n × n elements, then n, then the divisor and the amount.
#include "FilterRegistry.h"
#include "PreviewCrops.h"

#include "dialogs/tone/KernelPreview.h"

#include <cstdint>
#include <vector>

namespace {

using Kernel = filter_bench::Elements<int16_t, filter_bench::Count::Square>;
using filter_bench::Crop;
using filter_bench::onCrops;

// 3 × 3 and not symmetric top to bottom, so a kernel met upside down would show.
const std::vector<int16_t> kSample = {1, 2, 1, 0, 4, 3, -1, 2, 1};

const filter_bench::Family kernelPreviews([](filter_bench::Rows& rows) {
    rows.preview(
        "UnsharpPreview",
        [](const Crop& s, Crop& d, Kernel k, int n, int divisor, float amount) {
            onCrops(s, d, [&](const auto& a, auto& b, int w, int h) {
                preview::kernel::UnsharpPreview(a, b, k.data(), n, divisor, amount, w, h);
            });
        },
        "1,2,1,0,4,3,-1,2,1,3,13,2.7",
        [](const Crop& s, Crop& d) {
            onCrops(s, d, [](const auto& a, auto& b, int w, int h) {
                preview::kernel::UnsharpPreview(a, b, kSample.data(), 3, 13, 2.7f, w, h);
            });
        });
    rows.preview(
        "GaussianPreview",
        [](const Crop& s, Crop& d, double sigma) {
            onCrops(s, d, [&](const auto& a, auto& b, int w, int h) { preview::kernel::GaussianPreview(a, b, sigma, w, h); });
        },
        "1.5",
        [](const Crop& s, Crop& d) {
            onCrops(s, d, [](const auto& a, auto& b, int w, int h) { preview::kernel::GaussianPreview(a, b, 1.5, w, h); });
        });
});

} // namespace
