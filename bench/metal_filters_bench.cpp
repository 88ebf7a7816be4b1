// Throughput of the metal tone curve filters on a 4000 × 3000 "photo" benchmark picture,
// the method alone (the base committed before each call, outside the timing, since
// MetalGray leaves it grey), in megapixels per second.
#include "BenchPicture.h"
#include "core/RecordingHost.h"
#include "image/QvImage.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;
constexpr double kMegapixels = double(kWidth) * kHeight / 1e6;

void runFilter(benchmark::State& state, const std::function<void(CQvImage&)>& method)
{
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    host.setProgressRange(0, 2 * kHeight);
    CQvImage image;
    bench_picture::makePicture(image, kWidth, kHeight, bench_picture::Kind::Photo);
    image.CommitToBase();
    for (auto _ : state) {
        state.PauseTiming();
        image.CommitToBase();
        host.pos = 0;
        state.ResumeTiming();
        method(image);
        benchmark::DoNotOptimize(image.pixels[0]);
        benchmark::ClobberMemory();
    }
    state.counters["Mpixels"] = benchmark::Counter(kMegapixels * double(state.iterations()), benchmark::Counter::kIsRate);
}

// Strengths inside the commands' 10..70; a weight inside the illustration's 31..150.
void BM_MetalColor(benchmark::State& state) { runFilter(state, [](CQvImage& p) { p.MetalColor(40); }); }
void BM_MetalGray(benchmark::State& state) { runFilter(state, [](CQvImage& p) { p.MetalGray(40); }); }
void BM_Illustration(benchmark::State& state) { runFilter(state, [](CQvImage& p) { p.Illustration(50, 90); }); }
BENCHMARK(BM_MetalColor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MetalGray)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Illustration)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
