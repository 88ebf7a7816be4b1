// Throughput of the bead, circle, crystal and weave mosaics on a 4000 × 3000 "photo"
// benchmark picture, the method alone (the base committed once), in megapixels per second,
// at the dialogs' start values (radius 10, light 100, shade slider 100 → 10, squareness 0,
// weave type 11) and at radius 3.
#include "FilterTiming.h"
#include "image/QvImage.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

void runFilter(benchmark::State& state, const std::function<void(CQvImage&, int)>& method)
{
    const int radius = int(state.range(0));
    bench_picture::timeFilter(state, kWidth, kHeight, bench_picture::Kind::Photo,
                              [&](CQvImage& image) { method(image, radius); });
}

#define MOSAIC_BENCHMARK(name, call)                                                                   \
    void BM_##name(benchmark::State& state) { runFilter(state, [](CQvImage& p, int r) { call; }); } \
    BENCHMARK(BM_##name)->Arg(10)->Arg(3)->Unit(benchmark::kMillisecond)

MOSAIC_BENCHMARK(BeadsMosaic, p.BeadsMosaic(r, 100, 10, 0));
MOSAIC_BENCHMARK(BeadsMosaicStaggered, p.BeadsMosaicStaggered(r, 100, 10, 0));
MOSAIC_BENCHMARK(CircleMosaic, p.CircleMosaic(r, 0));
MOSAIC_BENCHMARK(CrystalMosaic, p.CrystalMosaic(r, 100, 10));
MOSAIC_BENCHMARK(CrystalMosaicAlt, p.CrystalMosaicAlt(r, 100, 10));
MOSAIC_BENCHMARK(WeaveMosaic, p.WeaveMosaic(r, 100, 10, 11));
MOSAIC_BENCHMARK(DiagonalWeaveMosaic, p.DiagonalWeaveMosaic(r, 100, 10, 11));

} // namespace

BENCHMARK_MAIN();
