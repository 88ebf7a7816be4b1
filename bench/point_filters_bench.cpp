// Throughput of the tone, overlay and hue filters on a 4000 × 3000 "photo" benchmark
// picture, the method alone (the base committed once), in megapixels per second.
#include "FilterTiming.h"
#include "image/QvImage.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>

namespace {

// Registers each tone, overlay and hue method of CQvImage as its own benchmark. The macro wraps
// one call in a capture-less lambda, and runFilter hands that lambda to bench_picture::timeFilter
// with the fixed picture size, the photo kind and the Copy overlay, which every benchmark here
// shares. The picture, the timing and the counter all come from timeFilter, so each line below
// differs only in the method and its arguments.
constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

void runFilter(benchmark::State& state, const std::function<void(CQvImage&)>& method)
{
    bench_picture::timeFilter(state, kWidth, kHeight, bench_picture::Kind::Photo, method,
                              bench_picture::Overlay::Copy);
}

// Shared destination for GetHistogram, one 256-entry row per channel. It lives at file scope
// because the lambdas capture nothing, and every iteration writes into the same storage.
uint32_t histogram[3][256];

// Each use defines BM_<name>, whose lambda runs call on the picture p, and registers it with times
// in milliseconds.
#define FILTER_BENCHMARK(name, call)                                                       \
    void BM_##name(benchmark::State& state) { runFilter(state, [](CQvImage& p) { call; }); } \
    BENCHMARK(BM_##name)->Unit(benchmark::kMillisecond)

FILTER_BENCHMARK(AddRGB, p.AddRGB(10, -20, 30));
FILTER_BENCHMARK(AddBrightness, p.AddBrightness(25));
FILTER_BENCHMARK(FillColor, p.FillColor(10, 20, 30));
FILTER_BENCHMARK(MapLevels, p.MapLevels(0, 255, 20, 230, 0));
FILTER_BENCHMARK(GammaCorrect, p.GammaCorrect(2.2, 1.8, 0.45));
FILTER_BENCHMARK(Invert, p.Invert());
FILTER_BENCHMARK(Grayscale, p.Grayscale());
FILTER_BENCHMARK(Posterize, p.Posterize(4));
FILTER_BENCHMARK(Threshold, p.Threshold(128));
FILTER_BENCHMARK(GetHistogram, p.GetHistogram(histogram[0], histogram[1], histogram[2]));
FILTER_BENCHMARK(AverageColorToOver, p.AverageColorToOver(128, 128, 128));
FILTER_BENCHMARK(ColorBalanceToOver, p.ColorBalanceToOver(10, -5, 20));
FILTER_BENCHMARK(ChangeOverRGB, p.ChangeOverRGB(10, -20, 30));
FILTER_BENCHMARK(ShiftOverCyan, p.ShiftOverCyan(10));
FILTER_BENCHMARK(ColorBalanceOver, p.ColorBalanceOver(10, -5, 20));
FILTER_BENCHMARK(ColorOverAverage, p.ColorOverAverage(128, 128, 128));
FILTER_BENCHMARK(LightenOverWithBase, p.LightenOverWithBase());
FILTER_BENCHMARK(AdjustHueSaturation, p.AdjustHueSaturation(30, 20, 10));
FILTER_BENCHMARK(ChangeOverHSB, p.ChangeOverHSB(100, 50, 30));
FILTER_BENCHMARK(SingleHueFilter, p.SingleHueFilter(30));
FILTER_BENCHMARK(TwoColorFilter, p.TwoColorFilter(255, 240, 200, 40, 0, 100));

} // namespace

BENCHMARK_MAIN();
