// Throughput of the rank filter, the glass effects and the pyramid effect on a 4000 × 3000
// "photo" benchmark picture, the method alone (the base committed once), in megapixels per
// second.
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

// Radius and rank: the median of each radius, and the painting dialog's start (3, 24).
void BM_RankFilter(benchmark::State& state)
{
    const int radius = int(state.range(0)), rank = int(state.range(1));
    runFilter(state, [=](CQvImage& p) { p.RankFilter(radius, rank); });
}
BENCHMARK(BM_RankFilter)
    ->Args({1, 0})
    ->Args({1, 4})
    ->Args({2, 12})
    ->Args({3, 24})
    ->Args({4, 40})
    ->Args({5, 60})
    ->Args({7, 112})
    ->Args({7, 0})
    ->Unit(benchmark::kMillisecond);

// The dialogs' start values: width and length 10; the pyramid 40 × 40 with the centred apex.
void BM_GlassEffect1(benchmark::State& state) { runFilter(state, [](CQvImage& p) { p.GlassEffect1(10, 10); }); }
void BM_GlassEffect2(benchmark::State& state) { runFilter(state, [](CQvImage& p) { p.GlassEffect2(10, 10); }); }
void BM_GlassEffect3(benchmark::State& state) { runFilter(state, [](CQvImage& p) { p.GlassEffect3(10, 10); }); }
void BM_PyramidEffect(benchmark::State& state) { runFilter(state, [](CQvImage& p) { p.PyramidEffect(40, 40, 20, 20); }); }
BENCHMARK(BM_GlassEffect1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GlassEffect2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GlassEffect3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PyramidEffect)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
