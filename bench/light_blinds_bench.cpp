// Throughput of the light diffusion, the blinds, the button and the frame, the method alone
// (the base committed once). The light diffusion runs on a 4000 × 3000 "sparse" picture
// (about one white pixel in a hundred) at radius 20 and threshold 255 and counts
// (source, offset) pairs: sources × (2 × radius + 1)², the square of offsets the method
// would test one by one. The others run on the "photo" picture at the dialogs' start values
// and count megapixels.
#include "BenchPicture.h"
#include "core/Color.h"
#include "core/RecordingHost.h"
#include "image/QvImage.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;
constexpr double kMegapixels = double(kWidth) * kHeight / 1e6;
constexpr int kRadius = 20;
constexpr int kBand = 150;   // a twentieth of the shorter side

double radians(double degrees) { return degrees * core::kPi * core::kDegToRad; }

// White sources of the sparse picture (no other pixel reaches 255).
long long countSources(const CQvImage& image)
{
    long long n = 0;
    const size_t stride = image.Stride();
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = image.basePixels + size_t(y) * stride + size_t(x) * 3;
            n += (p[0] == 255 || p[1] == 255 || p[2] == 255) ? 1 : 0;
        }
    return n;
}

void runFilter(benchmark::State& state, bench_picture::Kind kind, const std::function<void(CQvImage&)>& method)
{
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    host.setProgressRange(0, 2 * kHeight);
    CQvImage image;
    bench_picture::makePicture(image, kWidth, kHeight, kind);
    image.CommitToBase();
    const long long sources = kind == bench_picture::Kind::Sparse ? countSources(image) : 0;
    for (auto _ : state) {
        state.PauseTiming();
        image.CommitToBase();   // the crossed blinds change the base
        host.pos = 0;
        state.ResumeTiming();
        method(image);
        benchmark::DoNotOptimize(image.pixels[0]);
        benchmark::ClobberMemory();
    }
    const double iterations = double(state.iterations());
    if (kind == bench_picture::Kind::Sparse) {
        const double pairs = double(sources) * (2 * kRadius + 1) * (2 * kRadius + 1);
        state.counters["Mpairs"] = benchmark::Counter(pairs / 1e6 * iterations, benchmark::Counter::kIsRate);
    } else {
        state.counters["Mpixels"] = benchmark::Counter(kMegapixels * iterations, benchmark::Counter::kIsRate);
    }
}

#define LIGHT_BENCHMARK(name, call)                                                                                 \
    void BM_##name(benchmark::State& state) { runFilter(state, bench_picture::Kind::Sparse, [](CQvImage& p) { call; }); } \
    BENCHMARK(BM_##name)->Unit(benchmark::kMillisecond)
#define PHOTO_BENCHMARK(name, call)                                                                                \
    void BM_##name(benchmark::State& state) { runFilter(state, bench_picture::Kind::Photo, [](CQvImage& p) { call; }); } \
    BENCHMARK(BM_##name)->Unit(benchmark::kMillisecond)

LIGHT_BENCHMARK(DiffuseLightCloud, p.DiffuseLightCloud(kRadius, 255));
LIGHT_BENCHMARK(DiffuseLightLine, p.DiffuseLightLine(kRadius, 0.0, 255));
LIGHT_BENCHMARK(DiffuseLightCross, p.DiffuseLightCross(kRadius, radians(45), radians(-45), 255));
LIGHT_BENCHMARK(DiffuseLightSnow, p.DiffuseLightSnow(kRadius, radians(-30), radians(30), radians(90), 255));
PHOTO_BENCHMARK(BlindVertical, p.BlindVertical(30, 3.0));
PHOTO_BENCHMARK(BlindHorizontal, p.BlindHorizontal(30, 3.0));
PHOTO_BENCHMARK(BlindLeftDiagonal, p.BlindLeftDiagonal(30, 3.0));
PHOTO_BENCHMARK(BlindRightDiagonal, p.BlindRightDiagonal(30, 3.0));
PHOTO_BENCHMARK(BlindCross, p.BlindCross(30, 3.0, 3.0));
PHOTO_BENCHMARK(BlindDiagonalCross, p.BlindDiagonalCross(30, 3.0, 3.0));
PHOTO_BENCHMARK(ButtonEffect, p.ButtonEffect(kBand, 128, 128));
PHOTO_BENCHMARK(FrameBorder, p.FrameBorder(kBand, 255, 255, 255));

} // namespace

BENCHMARK_MAIN();
