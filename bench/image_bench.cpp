// Throughput of the whole-picture operations on a 4000 × 3000 picture, in megapixels per second.
#include "core/Numeric.h"
#include "core/RecordingHost.h"
#include "image/QvImage.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;
constexpr double kMegapixels = double(kWidth) * kHeight / 1e6;

// Fills the whole buffer, core::bufferBytes24 bytes, with bits 16 to 23 of a linear congruential
// sequence. A different seed gives a different buffer.
uint8_t* patternBuffer(unsigned seed)
{
    uint8_t* p = CQvImage::AllocPictureBuffer(kWidth, kHeight);
    const size_t n = core::bufferBytes24(kWidth, kHeight);
    unsigned s = seed;
    for (size_t i = 0; i < n; ++i) {
        s = s * 1103515245u + 12345u;
        p[i] = static_cast<uint8_t>(s >> 16);
    }
    return p;
}

// Counts 12 megapixels per iteration, turned into a rate over the time the framework measured.
void setMegapixelRate(benchmark::State& state)
{
    state.counters["Mpixels"] = benchmark::Counter(kMegapixels * double(state.iterations()),
                                                benchmark::Counter::kIsRate);
}

void BM_Compose(benchmark::State& state)
{
    core::RecordingHost rec;
    core::ScopedHost scoped(rec);
    // Progress is counted over the rows. pos goes back to 0 before each call, so every Compose
    // starts from an empty count.
    rec.setProgressRange(0, kHeight);
    CQvImage img;
    img.width = kWidth;
    img.height = kHeight;
    img.bytesPerPixel = 3;
    // Three different seeds, so the base, over and mask layers all differ.
    img.basePixels = patternBuffer(1);
    img.overPixels = patternBuffer(2);
    img.maskPixels = patternBuffer(3);
    // Called once, before the loop, so it stays out of the timing.
    img.EnsurePixels();
    for (auto _ : state) {
        rec.pos = 0;
        img.Compose();
        benchmark::DoNotOptimize(img.pixels[0]);
        benchmark::ClobberMemory();
    }
    setMegapixelRate(state);
}
BENCHMARK(BM_Compose)->Unit(benchmark::kMillisecond);

void BM_SnapshotWriteRead(benchmark::State& state)
{
    core::RecordingHost rec;
    core::ScopedHost scoped(rec);
    std::string dir = (std::filesystem::temp_directory_path() / "kuorin-bench-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX inside the string's own buffer. If it fails, the row is
    // skipped.
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("cannot create a temporary folder");
        return;
    }
    const std::string path = dir + "/kvq_temp_0.tmp";
    CQvImage img;
    img.width = kWidth;
    img.height = kHeight;
    img.bytesPerPixel = 3;
    img.pixels = patternBuffer(4);
    CQvImage back;
    // Each iteration writes the picture and reads it back into the same back object, and both
    // steps are timed.
    for (auto _ : state) {
        img.WriteTempFile(path);
        back.ReadTempFile(path);
        benchmark::DoNotOptimize(back.pixels[0]);
    }
    setMegapixelRate(state);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SnapshotWriteRead)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
