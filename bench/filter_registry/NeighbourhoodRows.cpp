// filter_bench rows of the convolutions, noise, median, shake, maximum and minimum.
// A kernel is given as its n × n elements, then n, then the divisor.
#include "FilterRegistry.h"

#include <vector>

namespace {

using Kernel = filter_bench::Elements<int16_t, filter_bench::Count::Square>;

// 3 × 3: a kernel that is not symmetric top to bottom, so a flipped kernel would show.
const std::vector<int16_t> kSample = {1, 2, 1, 0, 4, 3, -1, 2, 1};

const filter_bench::Family neighbourhood([](filter_bench::Rows& rows) {
    rows.picture(
        "Convolve", [](CQvImage& p, Kernel k, int n, int divisor) { p.Convolve(k.data(), n, divisor); },
        "1,2,1,0,4,3,-1,2,1,3,13", [](CQvImage& p) { p.Convolve(kSample.data(), 3, 13); });
    rows.picture(
        "ConvolveInverted",
        [](CQvImage& p, Kernel k, int n, int divisor) { p.ConvolveInverted(k.data(), n, divisor); },
        "1,2,1,0,4,3,-1,2,1,3,-7", [](CQvImage& p) { p.ConvolveInverted(kSample.data(), 3, -7); });
    rows.overlay(
        "ConvolveOver", [](CQvImage& p, Kernel k, int n, int divisor) { p.ConvolveOver(k.data(), n, divisor); },
        "1,2,1,0,4,3,-1,2,1,3,13", [](CQvImage& p) { p.ConvolveOver(kSample.data(), 3, 13); });
    rows.picture(
        "UnsharpMask",
        [](CQvImage& p, Kernel k, int n, int divisor, float amount) { p.UnsharpMask(k.data(), n, divisor, amount); },
        "1,2,1,0,4,3,-1,2,1,3,13,2.7", [](CQvImage& p) { p.UnsharpMask(kSample.data(), 3, 13, 2.7f); });
    rows.picture("AddNoiseGrid", &CQvImage::AddNoiseGrid, "255,128,0,3,2,2,1",
                 [](CQvImage& p) { p.AddNoiseGrid(255, 128, 0, 3, 2, 2, 1); });
    rows.picture("AddNoiseRandom", &CQvImage::AddNoiseRandom, "255,255,0,1,2,3",
                 [](CQvImage& p) { p.AddNoiseRandom(255, 255, 0, 1, 2, 3); });
    rows.picture("RemoveNoise", &CQvImage::RemoveNoise, "", [](CQvImage& p) { p.RemoveNoise(); });
    rows.picture("Shake", &CQvImage::Shake, "2,-1", [](CQvImage& p) { p.Shake(2, -1); });
    rows.picture("MaxFilter", &CQvImage::MaxFilter, "2,0", [](CQvImage& p) { p.MaxFilter(2, 0); });
    rows.picture("MinFilter", &CQvImage::MinFilter, "1,6", [](CQvImage& p) { p.MinFilter(1, 6); });
});

} // namespace
