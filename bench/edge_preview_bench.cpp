// Throughput of the edge family's preview routines on a 200 × 230 crop of the "photo"
// benchmark picture (about one preview pane), in megapixels per second; the passes
// routine counts every pass, so its figure is per pass.
#include "BenchPicture.h"
#include "core/Numeric.h"
#include "edge/DirectionalKernel.h"
#include "edge/PreviewRoutines.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <functional>
#include <vector>

namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 230;

// The photo picture's rows taken upright, as a dialog's memory copy holds its region.
preview::Buffer paneCrop()
{
    const std::vector<uint8_t> rows = bench_picture::makeRows(kWidth, kHeight, bench_picture::Kind::Photo);
    preview::Buffer b(kWidth, kHeight);
    const size_t stride = core::stride24(kWidth);
    for (int y = 0; y < kHeight; ++y)
        std::memcpy(b.pixel(0, y), rows.data() + size_t(kHeight - 1 - y) * stride, size_t(kWidth) * 3);
    return b;
}

const std::vector<int16_t> kCone = {
    1, 2, 2, 3, 3, 3, 3, 3, 2, 2, 1, 2, 2, 3, 4, 4, 4, 4, 4, 3, 2, 2, 2, 3, 4, 4, 5, 5, 5, 4, 4, 3, 2, 3, 4,
    4, 5, 6, 6, 6, 5, 4, 4, 3, 3, 4, 5, 6, 7, 7, 7, 6, 5, 4, 3, 3, 4, 5, 6, 7, 8, 7, 6, 5, 4, 3, 3, 4, 5, 6,
    7, 7, 7, 6, 5, 4, 3, 3, 4, 4, 5, 6, 6, 6, 5, 4, 4, 3, 2, 3, 4, 4, 5, 5, 5, 4, 4, 3, 2, 2, 2, 3, 4, 4, 4,
    4, 4, 3, 2, 2, 1, 2, 2, 3, 3, 3, 3, 3, 2, 2, 1,
};

// Runs the routine from the crop into a pane buffer, or with the pane as both (the sketch
// dialog's way: it repeats on its own result, which costs the same); `passes` pixels'
// worth per call.
void runRoutine(benchmark::State& state, int passes,
                const std::function<void(const preview::Buffer&, preview::Buffer&)>& routine, bool inPlace = false)
{
    const preview::Buffer source = paneCrop();
    preview::Buffer pane = source;
    for (auto _ : state) {
        routine(inPlace ? pane : source, pane);
        benchmark::DoNotOptimize(pane.bytes.data());
        benchmark::ClobberMemory();
    }
    state.counters["Mpixels"] = benchmark::Counter(double(kWidth) * kHeight * passes / 1e6 * double(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}

edge::DirectionalKernel directional(int direction, int s, int t)
{
    return *edge::BuildDirectionalKernel(direction, s, t, edge::RowOrder::TopDown);
}

void BM_ConvolvePreview(benchmark::State& state)
{
    const auto k = directional(int(state.range(0)), 5, int(state.range(1)));
    runRoutine(state, 1, [&](const preview::Buffer& s, preview::Buffer& d) {
        preview::edge::ConvolvePreview(s, d, k.data(), k.n, k.divisor, kWidth, kHeight);
    });
}
// Direction (up, upper left), s = 5, t = 1 and 5.
BENCHMARK(BM_ConvolvePreview)->Args({1, 5})->Args({0, 5})->Args({1, 1})->Unit(benchmark::kMicrosecond);

// Direction, s = 5, t; the third argument 1 runs with one buffer as both.
void BM_ConvolveInvertedPreview(benchmark::State& state)
{
    const auto k = directional(int(state.range(0)), 5, int(state.range(1)));
    runRoutine(
        state, 1,
        [&](const preview::Buffer& s, preview::Buffer& d) {
            preview::edge::ConvolveInvertedPreview(s, d, k.data(), k.n, k.divisor, kWidth, kHeight);
        },
        state.range(2) != 0);
}
BENCHMARK(BM_ConvolveInvertedPreview)
    ->Args({1, 5, 0})
    ->Args({0, 5, 0})
    ->Args({1, 1, 0})
    ->Args({1, 5, 1})
    ->Unit(benchmark::kMicrosecond);

// The 11 × 11 cone with divisor 472, one and five passes; then five with one buffer as both.
void BM_ConvolvePassesPreview(benchmark::State& state)
{
    const int passes = int(state.range(0));
    runRoutine(
        state, passes,
        [&](const preview::Buffer& s, preview::Buffer& d) {
            preview::edge::ConvolvePassesPreview(s, d, kCone.data(), 11, 472, passes, kWidth, kHeight);
        },
        state.range(1) != 0);
}
BENCHMARK(BM_ConvolvePassesPreview)->Args({1, 0})->Args({5, 0})->Args({5, 1})->Unit(benchmark::kMicrosecond);

void BM_MetalCurvePreview(benchmark::State& state)
{
    const bool grey = state.range(0) != 0;
    runRoutine(state, 1, [&](const preview::Buffer& s, preview::Buffer& d) {
        preview::edge::MetalCurvePreview(s, d, grey, 40, kWidth, kHeight);
    });
}
BENCHMARK(BM_MetalCurvePreview)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Radius; the second argument 1 runs with one buffer as both.
void BM_ScatterPreview(benchmark::State& state)
{
    const int radius = int(state.range(0));
    runRoutine(
        state, 1,
        [&](const preview::Buffer& s, preview::Buffer& d) {
            preview::edge::ScatterPreview(s, d, radius, kWidth, kHeight);
        },
        state.range(1) != 0);
}
BENCHMARK(BM_ScatterPreview)->Args({5, 0})->Args({15, 0})->Args({300, 0})->Args({15, 1})->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
