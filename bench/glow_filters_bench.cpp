// Throughput of the compound glows (spray size 10, the dialog's start value) and the
// Gaussian blur (sigma 3, 10 and 100) on a 4000 × 3000 "photo" benchmark picture, the method
// alone, in megapixels per second. Every run starts from the picture as the command finds it
// (the reset is outside the timing): in pixels for the glows, which commit it themselves,
// committed to the base for the blur, which leaves its row pass there.
#include "BenchPicture.h"
#include "core/RecordingHost.h"
#include "image/QvImage.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <functional>
#include <vector>

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;
constexpr double kMegapixels = double(kWidth) * kHeight / 1e6;

void runFilter(benchmark::State& state, bool commit, const std::function<void(CQvImage&)>& method)
{
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    host.setProgressRange(0, 9 * kHeight);
    CQvImage image;
    bench_picture::makePicture(image, kWidth, kHeight, bench_picture::Kind::Photo);
    const std::vector<uint8_t> picture(image.pixels, image.pixels + image.BufferSize());
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(image.pixels, picture.data(), picture.size());
        if (commit)
            image.CommitToBase();
        host.pos = 0;
        state.ResumeTiming();
        method(image);
        benchmark::DoNotOptimize(image.pixels[0]);
        benchmark::ClobberMemory();
    }
    state.counters["Mpixels"] = benchmark::Counter(kMegapixels * double(state.iterations()), benchmark::Counter::kIsRate);
}

#define GLOW_BENCHMARK(name, commit, call)                                                           \
    void BM_##name(benchmark::State& state) { runFilter(state, commit, [](CQvImage& p) { call; }); } \
    BENCHMARK(BM_##name)->Unit(benchmark::kMillisecond)

GLOW_BENCHMARK(Pearl, false, p.Pearl(10));
GLOW_BENCHMARK(Haze, false, p.Haze(10));
GLOW_BENCHMARK(Dull, false, p.Dull(10));
GLOW_BENCHMARK(SoftGlow, false, p.SoftGlow(10));
GLOW_BENCHMARK(GaussianBlur_sigma3, true, p.GaussianBlur(3.0));
GLOW_BENCHMARK(GaussianBlur_sigma10, true, p.GaussianBlur(10.0));
GLOW_BENCHMARK(GaussianBlur_sigma100, true, p.GaussianBlur(100.0));

} // namespace

BENCHMARK_MAIN();
