// Throughput of the hexagonal disc patterns and the hue gradients on a 4000 × 3000 "photo"
// benchmark picture, the method alone (the base committed once), in megapixels per second,
// at the dialogs' start values: interval 20, radius 16 (ratio 0.8), shade 5, brightness 50,
// light position 0, a white background; spacing 10 (scale 10), base hue 0; for the rotation
// and hexagon gradients spacing 1 (scale 5) and side 20.
#include "FilterTiming.h"
#include "image/QvImage.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

void runFilter(benchmark::State& state, const std::function<void(CQvImage&)>& method)
{
    bench_picture::timeFilter(state, kWidth, kHeight, bench_picture::Kind::Photo, method);
}

#define HEX_HUE_BENCHMARK(name, call)                                                           \
    void BM_##name(benchmark::State& state) { runFilter(state, [](CQvImage& p) { call; }); } \
    BENCHMARK(BM_##name)->Unit(benchmark::kMillisecond)

HEX_HUE_BENCHMARK(DiscPattern, p.DiscPattern(20, 0.8, 255, 255, 255));
HEX_HUE_BENCHMARK(SpherePattern, p.SpherePattern(20, 5, 50, 0.8, 255, 255, 255, 0));
HEX_HUE_BENCHMARK(RaisedRound, p.RaisedRound(20, 5, 50, 0.8));
HEX_HUE_BENCHMARK(PatternedSphere, p.PatternedSphere(20, 5, 50, 0.8, 255, 255, 255, 0));
HEX_HUE_BENCHMARK(PatternedDisc, p.PatternedDisc(20, 0.8, 255, 255, 255));
HEX_HUE_BENCHMARK(HueGradientH, p.HueGradientH(10, 0));
HEX_HUE_BENCHMARK(HueGradientV, p.HueGradientV(10, 0));
HEX_HUE_BENCHMARK(HueGradientLeftDiagonal, p.HueGradientLeftDiagonal(10, 0));
HEX_HUE_BENCHMARK(HueGradientRightDiagonal, p.HueGradientRightDiagonal(10, 0));
HEX_HUE_BENCHMARK(HueGradientConcentric, p.HueGradientConcentric(10, 0));
HEX_HUE_BENCHMARK(HueGradientRotation, p.HueGradientRotation(5, 0));
HEX_HUE_BENCHMARK(HueGradientHexagon, p.HueGradientHexagon(20, 5, 0));

} // namespace

BENCHMARK_MAIN();
