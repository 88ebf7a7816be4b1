// Throughput of the convolutions, noise, median, shake, maximum and minimum on a
// 4000 × 3000 "photo" benchmark picture, the method alone (the base committed once), in
// megapixels per second.
#include "FilterTiming.h"
#include "image/QvImage.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

void runFilter(benchmark::State& state, const std::function<void(CQvImage&)>& method)
{
    bench_picture::timeFilter(state, kWidth, kHeight, bench_picture::Kind::Photo, method,
                              bench_picture::Overlay::Copy);
}

// Blur kernels: 3 × 3 with divisor 16, and the 11 × 11 cone of the strong blur whose weights
// are 8 minus the distance from the centre rounded to the nearest integer (divisor 472).
const std::vector<int16_t> kBlur3 = {1, 2, 1, 2, 4, 2, 1, 2, 1};
const std::vector<int16_t> kCone11 = [] {
    std::vector<int16_t> k;
    for (int r = -5; r <= 5; ++r)
        for (int c = -5; c <= 5; ++c)
            k.push_back(int16_t(8 - int(std::lround(std::sqrt(double(r * r + c * c))))));
    return k;
}();

#define FILTER_BENCHMARK(name, call)                                                       \
    void BM_##name(benchmark::State& state) { runFilter(state, [](CQvImage& p) { call; }); } \
    BENCHMARK(BM_##name)->Unit(benchmark::kMillisecond)

FILTER_BENCHMARK(Convolve3, p.Convolve(kBlur3.data(), 3, 16));
FILTER_BENCHMARK(Convolve11, p.Convolve(kCone11.data(), 11, 472));
FILTER_BENCHMARK(ConvolveInverted3, p.ConvolveInverted(kBlur3.data(), 3, 16));
FILTER_BENCHMARK(ConvolveInverted11, p.ConvolveInverted(kCone11.data(), 11, 472));
FILTER_BENCHMARK(UnsharpMask3, p.UnsharpMask(kBlur3.data(), 3, 16, 1.5f));
FILTER_BENCHMARK(UnsharpMask11, p.UnsharpMask(kCone11.data(), 11, 472, 1.5f));
FILTER_BENCHMARK(ConvolveOver3, p.ConvolveOver(kBlur3.data(), 3, 16));
FILTER_BENCHMARK(ConvolveOver11, p.ConvolveOver(kCone11.data(), 11, 472));
FILTER_BENCHMARK(RemoveNoise, p.RemoveNoise());
FILTER_BENCHMARK(AddNoiseGrid, p.AddNoiseGrid(255, 255, 0, 10, 10, 3, 3));
FILTER_BENCHMARK(AddNoiseRandom, p.AddNoiseRandom(255, 255, 0, 3, 3, 100));
FILTER_BENCHMARK(Shake, p.Shake(100, -50));

void BM_MaxFilter(benchmark::State& state)
{
    const int radius = int(state.range(0)), shape = int(state.range(1));
    runFilter(state, [=](CQvImage& p) { p.MaxFilter(radius, shape); });
}
BENCHMARK(BM_MaxFilter)->ArgsProduct({{1, 20}, {0, 1, 2, 3, 4, 5, 6, 7, 8}})->Unit(benchmark::kMillisecond);

void BM_MinFilter(benchmark::State& state)
{
    const int radius = int(state.range(0)), shape = int(state.range(1));
    runFilter(state, [=](CQvImage& p) { p.MinFilter(radius, shape); });
}
BENCHMARK(BM_MinFilter)->ArgsProduct({{1, 20}, {0, 1, 2, 3, 4, 5, 6, 7, 8}})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
