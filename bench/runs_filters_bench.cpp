// Throughput of the random runs, piles, oil painting, chocolate-bar and cylinder mosaics on a
// 4000 × 3000 "photo" benchmark picture at the dialogs' start values, the method alone (the
// base committed once), in megapixels per second.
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

#define FILTER_BENCHMARK(name, call)                                                       \
    void BM_##name(benchmark::State& state) { runFilter(state, [](CQvImage& p) { call; }); } \
    BENCHMARK(BM_##name)->Unit(benchmark::kMillisecond)

// Line (band 1) and random mosaic (band 10) at length 10.
FILTER_BENCHMARK(RandomRunsHorizontal_Line, p.RandomRunsHorizontal(10, 1));
FILTER_BENCHMARK(RandomRunsHorizontal_Mosaic, p.RandomRunsHorizontal(10, 10));
FILTER_BENCHMARK(RandomRunsVertical_Line, p.RandomRunsVertical(10, 1));
FILTER_BENCHMARK(RandomRunsVertical_Mosaic, p.RandomRunsVertical(10, 10));
// Piles: length 10, slider 100 (step 10.0), band 1; random tiles band 10.
FILTER_BENCHMARK(PileRowsRampToStart, p.PileRowsRampToStart(10, 100 * 0.1, 1, 0));
FILTER_BENCHMARK(PileRowsRampToEnd_Tiles, p.PileRowsRampToEnd(10, 100 * 0.1, 10, 1));
FILTER_BENCHMARK(PileColumnsRampToStart, p.PileColumnsRampToStart(10, 100 * 0.1, 1, 0));
FILTER_BENCHMARK(PileColumnsRampToEnd_Tiles, p.PileColumnsRampToEnd(10, 100 * 0.1, 10, 1));
FILTER_BENCHMARK(BrightnessPileRowsRampToEnd, p.BrightnessPileRowsRampToEnd(10, 100 * 0.1, 1, 1));
FILTER_BENCHMARK(BrightnessPileColumnsRampToStart, p.BrightnessPileColumnsRampToStart(10, 100 * 0.1, 1, 0));
// Oil painting: roughness 10 at radius 1 (start) and 5.
FILTER_BENCHMARK(OilPaint_Radius1, p.OilPaint(1, 10));
FILTER_BENCHMARK(OilPaint_Radius5, p.OilPaint(5, 10));
// Blocks at the dialogs' start values.
FILTER_BENCHMARK(ChocolateMosaic, p.ChocolateMosaic(50, 40, 10, 50, 50, 1));
FILTER_BENCHMARK(ChocolateMosaicVertical, p.ChocolateMosaicVertical(50, 40, 10, 50, 50, 1));
FILTER_BENCHMARK(CylinderMosaic, p.CylinderMosaic(100, 50, 100.0, 50 * 0.1, 0, 1));
FILTER_BENCHMARK(CylinderMosaicAlt, p.CylinderMosaicAlt(100, 50, 100.0, 50 * 0.1, 1, 1));

} // namespace

BENCHMARK_MAIN();
