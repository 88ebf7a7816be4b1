// Throughput of the sprays, sand paintings, displacement glass, light sources and
// whole-picture noise on a 4000 × 3000 "photo" benchmark picture at the dialogs' start
// values, the method alone (the base committed once), in megapixels per second.
#include "FilterTiming.h"
#include "image/QvImage.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;
// The light dialog starts at the picture's middle, the inner radius at a twentieth of the
// diagonal (5000) and the outer at half of it.
constexpr int kInner = 250, kOuter = 2500;

void runFilter(benchmark::State& state, const std::function<void(CQvImage&)>& method)
{
    bench_picture::timeFilter(state, kWidth, kHeight, bench_picture::Kind::Photo, method);
}

#define FILTER_BENCHMARK(name, call)                                                       \
    void BM_##name(benchmark::State& state) { runFilter(state, [](CQvImage& p) { call; }); } \
    BENCHMARK(BM_##name)->Unit(benchmark::kMillisecond)

FILTER_BENCHMARK(CutGlass, p.CutGlass(10));
FILTER_BENCHMARK(CutGlassHorizontal, p.CutGlassHorizontal(10));
FILTER_BENCHMARK(CutGlassVertical, p.CutGlassVertical(10));
FILTER_BENCHMARK(BlockGlass, p.BlockGlass(10));
FILTER_BENCHMARK(NoiseFullColor, p.NoiseFullColor(50));
FILTER_BENCHMARK(NoiseFullGray, p.NoiseFullGray(50));
FILTER_BENCHMARK(AddLightSphere, p.AddLightSphere(kWidth / 2, kHeight / 2, kOuter, kInner, 255, 255, 255));
FILTER_BENCHMARK(AddLightCrossLaser, p.AddLightCrossLaser(kWidth / 2, kHeight / 2, kOuter, kInner, 255, 255, 255));
FILTER_BENCHMARK(SprayUniform, p.SprayUniform(10));
FILTER_BENCHMARK(SandPaint, p.SandPaint(100));
FILTER_BENCHMARK(SprayHorizontal, p.SprayHorizontal(10));
FILTER_BENCHMARK(SprayVertical, p.SprayVertical(10));
FILTER_BENCHMARK(SprayRisingRight, p.SprayRisingRight(10));
FILTER_BENCHMARK(SprayRisingLeft, p.SprayRisingLeft(10));
FILTER_BENCHMARK(SprayAtAngle, p.SprayAtAngle(10, 0));
FILTER_BENCHMARK(SandPaintMonoWhite, p.SandPaintMonoWhite(100, 0xFFFFFF));
FILTER_BENCHMARK(SandPaintMonoBlack, p.SandPaintMonoBlack(100, 0xFFFFFF));
FILTER_BENCHMARK(SprayOutline, p.SprayOutline(10, 10));
FILTER_BENCHMARK(SprayWhite, p.SprayWhite(10));
FILTER_BENCHMARK(SprayMoveLeftToRight, p.SprayMoveLeftToRight(10));
FILTER_BENCHMARK(SprayMoveRightToLeft, p.SprayMoveRightToLeft(10));
FILTER_BENCHMARK(SprayMoveTopToBottom, p.SprayMoveTopToBottom(10));
FILTER_BENCHMARK(SprayMoveBottomToTop, p.SprayMoveBottomToTop(10));
FILTER_BENCHMARK(SprayMoveFromCenter, p.SprayMoveFromCenter(10));
FILTER_BENCHMARK(SprayMoveFromPoint, p.SprayMoveFromPoint(10, 0, 0));

} // namespace

BENCHMARK_MAIN();
