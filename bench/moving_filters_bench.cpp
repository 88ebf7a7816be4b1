// Throughput of the mirrors, quarter turns, resizing, rolls, half flips and tilings on a
// 4000 × 3000 "photo" benchmark picture, the method alone (the base committed once), in
// megapixels per second: of the picture for the size-keeping filters and the turns, of the
// target for the resizes and rolls, of the source for the shrink.
#include "BenchPicture.h"
#include "core/RecordingHost.h"
#include "image/QvImage.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

// Runs method on the benchmark picture; a method that resizes starts each run from the
// committed picture again (pixels dropped and the size restored outside the timing).
void runFilter(benchmark::State& state, double megapixels, const std::function<void(CQvImage&)>& method)
{
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    host.setProgressRange(0, 4 * kHeight);
    CQvImage image;
    bench_picture::makePicture(image, kWidth, kHeight, bench_picture::Kind::Photo);
    image.CommitToBase();
    for (auto _ : state) {
        if (image.width != kWidth || image.height != kHeight) {
            state.PauseTiming();
            image.FreePixels();
            image.width = kWidth;
            image.height = kHeight;
            state.ResumeTiming();
        }
        host.pos = 0;
        method(image);
        benchmark::DoNotOptimize(image.pixels[0]);
        benchmark::ClobberMemory();
    }
    state.counters["Mpixels"] = benchmark::Counter(megapixels * double(state.iterations()), benchmark::Counter::kIsRate);
}

constexpr double kPicture = double(kWidth) * kHeight / 1e6;
constexpr double kLarge = 6000.0 * 4500.0 / 1e6;
constexpr double kSmall = 1000.0 * 750.0 / 1e6;
// Roll radii: trunc(4000 / 2π) = 636 and trunc(3000 / 2π) = 477.
constexpr double kRollH = 2.0 * 636 * kHeight / 1e6;
constexpr double kRollV = 2.0 * 477 * kWidth / 1e6;

#define FILTER_BENCHMARK(name, mp, call)                                                           \
    void BM_##name(benchmark::State& state) { runFilter(state, mp, [](CQvImage& p) { call; }); } \
    BENCHMARK(BM_##name)->Unit(benchmark::kMillisecond)

FILTER_BENCHMARK(FlipVertical, kPicture, p.FlipVertical());
FILTER_BENCHMARK(FlipHorizontal, kPicture, p.FlipHorizontal());
FILTER_BENCHMARK(FlipBoth, kPicture, p.FlipBoth());
FILTER_BENCHMARK(Rotate180, kPicture, p.Rotate180());
FILTER_BENCHMARK(Rotate90CW, kPicture, p.Rotate90CW());
FILTER_BENCHMARK(Rotate90CCW, kPicture, p.Rotate90CCW());
FILTER_BENCHMARK(ResizeNearestTo6000x4500, kLarge, p.ResizeNearest(6000, 4500));
FILTER_BENCHMARK(ResizeNearestTo1000x750, kSmall, p.ResizeNearest(1000, 750));
FILTER_BENCHMARK(ResizeBilinearTo6000x4500, kLarge, p.ResizeBilinear(6000, 4500));
FILTER_BENCHMARK(ResizeBilinearTo1000x750, kSmall, p.ResizeBilinear(1000, 750));
FILTER_BENCHMARK(ShrinkAreaAverageTo1000x750, kPicture, p.ShrinkAreaAverage(1000, 750, 0xFFFFFF));
FILTER_BENCHMARK(RollHorizontal, kRollH, p.RollHorizontal(-0.5, 1000));
FILTER_BENCHMARK(RollVertical, kRollV, p.RollVertical(-0.5, 750));
FILTER_BENCHMARK(FlipHalfHorizontal, kPicture, p.FlipHalfHorizontal());
FILTER_BENCHMARK(FlipHalfVertical, kPicture, p.FlipHalfVertical());
FILTER_BENCHMARK(FlipHalfBoth, kPicture, p.FlipHalfBoth());
FILTER_BENCHMARK(ReducedTilesWoven, kPicture, p.ReducedTilesWoven(10));
FILTER_BENCHMARK(ReducedTilesTranslucent, kPicture, p.ReducedTilesTranslucent(10));
FILTER_BENCHMARK(ReducedTilesKaleidoscope, kPicture, p.ReducedTilesKaleidoscope(10));

} // namespace

BENCHMARK_MAIN();
