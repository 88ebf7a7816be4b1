// The liquid dialog's previews on a 200 × 180 crop of the "photo" benchmark picture (about
// its preview pane, whatever the picture's size), from the crop into a pane buffer: molten
// metal at softness 1 and 5, grey and colour, and the illustration.
#include "BenchPicture.h"
#include "core/Numeric.h"
#include "dialogs/effects/LiquidPreview.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <functional>
#include <vector>

namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 180;

// The photo picture's rows taken upright, as the dialog's memory copy holds its region.
preview::Buffer paneCrop()
{
    const std::vector<uint8_t> rows = bench_picture::makeRows(kWidth, kHeight, bench_picture::Kind::Photo);
    preview::Buffer b(kWidth, kHeight);
    const size_t stride = core::stride24(kWidth);
    for (int y = 0; y < kHeight; ++y)
        std::memcpy(b.pixel(0, y), rows.data() + size_t(kHeight - 1 - y) * stride, size_t(kWidth) * 3);
    return b;
}

void runRoutine(benchmark::State& state, const std::function<void(const preview::Buffer&, preview::Buffer&)>& routine)
{
    const preview::Buffer source = paneCrop();
    preview::Buffer pane = source;
    for (auto _ : state) {
        routine(source, pane);
        benchmark::DoNotOptimize(pane.bytes.data());
        benchmark::ClobberMemory();
    }
    state.counters["Mpixels"] =
        benchmark::Counter(double(kWidth) * kHeight / 1e6 * double(state.iterations()), benchmark::Counter::kIsRate);
}

// Softness, then 1 for grey; the strength 40 (gloss 40).
void BM_PreviewMoltenMetal(benchmark::State& state)
{
    const int softness = int(state.range(0));
    const bool grey = state.range(1) != 0;
    runRoutine(state, [&](const preview::Buffer& s, preview::Buffer& d) {
        preview::liquid::PreviewMoltenMetal(s, d, grey, softness, 40, kWidth, kHeight);
    });
}
BENCHMARK(BM_PreviewMoltenMetal)->Args({1, 1})->Args({5, 1})->Args({5, 0})->Unit(benchmark::kMicrosecond);

// Effect 90, strength 40.
void BM_PreviewIllustration(benchmark::State& state)
{
    runRoutine(state, [](const preview::Buffer& s, preview::Buffer& d) {
        preview::liquid::PreviewIllustration(s, d, 40, 90, kWidth, kHeight);
    });
}
BENCHMARK(BM_PreviewIllustration)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
