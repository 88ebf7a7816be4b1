// Throughput of the halftone, one-ink and two-colour prints on a 4000 × 3000 "photo"
// benchmark picture, the method alone (the base committed once), in megapixels per second.
#include "FilterTiming.h"
#include "image/QvImage.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

// Registers the print filters of CQvImage as benchmarks, each through runFilter, which passes the
// 4000 × 3000 photo setup to timeFilter with that helper's default overlay. The ordered variants
// all take the class's own dither matrix with the argument 4. The ink colours repeat across
// variants, so the three methods of each print family run on equal inputs.
constexpr int kWidth = 4000;
constexpr int kHeight = 3000;
// Points at CQvImage's own dither table, so these runs use whatever matrix the class defines.
const int* const kMatrix = CQvImage::kPrintDitherMatrix;

void runFilter(benchmark::State& state, const std::function<void(CQvImage&)>& method)
{
    bench_picture::timeFilter(state, kWidth, kHeight, bench_picture::Kind::Photo, method);
}

#define FILTER_BENCHMARK(name, call)                                                       \
    void BM_##name(benchmark::State& state) { runFilter(state, [](CQvImage& p) { call; }); } \
    BENCHMARK(BM_##name)->Unit(benchmark::kMillisecond)

FILTER_BENCHMARK(PrintOrderedMono, p.PrintOrderedMono(kMatrix, 4));
FILTER_BENCHMARK(PrintOrderedColor, p.PrintOrderedColor(kMatrix, 4));
// The diffusion and three-level variants take no matrix.
FILTER_BENCHMARK(PrintDiffusionMono, p.PrintDiffusionMono());
FILTER_BENCHMARK(PrintDiffusionColor, p.PrintDiffusionColor());
FILTER_BENCHMARK(PrintThreeLevelMono, p.PrintThreeLevelMono());
FILTER_BENCHMARK(PrintThreeLevelColor, p.PrintThreeLevelColor());
FILTER_BENCHMARK(MonoPrintOrdered, p.MonoPrintOrdered(kMatrix, 4, 0x404080));
FILTER_BENCHMARK(MonoPrintDiffusion, p.MonoPrintDiffusion(0x404080));
FILTER_BENCHMARK(MonoPrintThreeLevel, p.MonoPrintThreeLevel(0x404080));
FILTER_BENCHMARK(DuotonePrintOrdered, p.DuotonePrintOrdered(kMatrix, 4, 0x102030, 0xC0E0FF));
FILTER_BENCHMARK(DuotonePrintDiffusion, p.DuotonePrintDiffusion(0x102030, 0xC0E0FF));
FILTER_BENCHMARK(DuotonePrintThreeLevel, p.DuotonePrintThreeLevel(0x102030, 0xC0E0FF));

} // namespace

BENCHMARK_MAIN();
