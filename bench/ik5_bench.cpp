// Loading a 12-megapixel JPEG through the picture object against TurboJPEG decoding the
// same file on its own. "vs_bare" is the load path's time per picture over the bare
// decode's (goal: at most 1.2).
#include "core/Numeric.h"
#include "core/RecordingHost.h"
#include "image/Ik5.h"
#include "image/QvImage.h"

#include <benchmark/benchmark.h>
#include <turbojpeg.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

// A photograph-like picture (smooth shading, edges and grain) written once per run.
class Picture {
public:
    // Writes the test JPEG into a fresh temporary folder and then loads the Ik5 libraries. Any
    // failure aborts, since there is no benchmark state yet to report it to.
    Picture()
    {
        // mkdtemp rewrites the XXXXXX in place, so the template must be a writable char array.
        char tmpl[] = "/tmp/kuorin-ik5-bench-XXXXXX";
        if (!mkdtemp(tmpl))
            std::abort();
        folder = tmpl;
        path = folder + "/photo.jpg";
        std::vector<uint8_t> rgb(size_t(kWidth) * kHeight * 3);
        // A fixed seed and a linear congruential step, wrapping modulo 2³², make the same picture
        // on every run.
        unsigned s = 12345;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                s = s * 1103515245u + 12345u;
                // Bits 16 to 19 give 0..15, so the grain spans −8..7.
                const int grain = int((s >> 16) & 15) - 8;
                // sin·cos lies in −1..1, so shade lies in 0..1. Red follows shade and blue follows
                // its complement.
                const double shade = 0.5 + 0.5 * std::sin(x * 0.004) * std::cos(y * 0.003);
                const bool stripe = ((x / 160) + (y / 120)) % 5 == 0;
                uint8_t* p = rgb.data() + (size_t(y) * kWidth + x) * 3;
                p[0] = core::byteFromInt(int(200 * shade) + grain + (stripe ? 40 : 0));
                p[1] = core::byteFromInt(int(120 + 100 * std::sin(y * 0.002)) + grain);
                p[2] = core::byteFromInt(int(255 * (1 - shade)) + grain);
            }
        // Pitch 0 tells TurboJPEG that the rows are packed at width × 3. With jpeg null, TurboJPEG
        // allocates the output, which tjFree releases below. Compression uses 4:2:0 subsampling at
        // quality 90.
        tjhandle tj = tjInitCompress();
        unsigned char* jpeg = nullptr;
        unsigned long size = 0;
        if (tjCompress2(tj, rgb.data(), kWidth, 0, kHeight, TJPF_RGB, &jpeg, &size, TJSAMP_420, 90, 0) != 0)
            std::abort();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(jpeg), std::streamsize(size));
        tjFree(jpeg);
        tjDestroy(tj);
        LoadIk5Libraries();
    }
    ~Picture()
    {
        FreeIk5Libraries();
        std::filesystem::remove_all(folder);
    }
    std::string folder;
    std::string path;
};

Picture& picture()
{
    // Built on the first call, which comes before every timed loop, and destroyed at exit; its
    // destructor deletes the folder.
    static Picture p;
    return p;
}

// Stays 0 until BM_BareDecode has run. That benchmark is registered first, so under the default
// order the later load rows can report vs_bare.
double g_bareSeconds = 0.0;   // per decode, measured by BM_BareDecode

void reportRatio(benchmark::State& state, double seconds)
{
    // With 60 ms per load and 50 ms per bare decode, the ratio is 1.2. With no reference yet, the
    // counter is left out.
    if (g_bareSeconds > 0.0 && state.iterations() > 0)
        state.counters["vs_bare"] = seconds / double(state.iterations()) / g_bareSeconds;
}

// The reference: read the file and decode it into a fresh bottom-up buffer.
void BM_BareDecode(benchmark::State& state)
{
    const std::string& path = picture().path;
    tjhandle tj = tjInitDecompress();
    double seconds = 0.0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        // Opened at the end so that tellg gives the file size; seekg(0) then rewinds for the read.
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        std::vector<unsigned char> data(size_t(in.tellg()));
        in.seekg(0);
        in.read(reinterpret_cast<char*>(data.data()), std::streamsize(data.size()));
        int w = 0, h = 0, sub = 0, cs = 0;
        tjDecompressHeader3(tj, data.data(), static_cast<unsigned long>(data.size()), &w, &h, &sub, &cs);
        // The header's width and height size the output buffer, with each row core::stride24(w)
        // bytes.
        const size_t stride = core::stride24(w);
        auto* out = static_cast<unsigned char*>(std::malloc(stride * size_t(h)));
        if (tjDecompress2(tj, data.data(), static_cast<unsigned long>(data.size()), out, w, int(stride), h,
                          TJPF_BGR, TJFLAG_BOTTOMUP) != 0)
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(out);
        std::free(out);
        // The file read, the decode and the free all fall inside the measured span. The mean per
        // decode becomes the divisor in reportRatio.
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    tjDestroy(tj);
    g_bareSeconds = seconds / double(state.iterations());
}

void BM_LoadImageFile(benchmark::State& state)
{
    const std::string& path = picture().path;
    double seconds = 0.0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        // A fresh object each iteration. Its destructor runs after the span is added, so freeing
        // it counts in the framework's time but not in vs_bare.
        CQvImage img;
        if (!img.LoadImageFile(path))
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(img.pixels);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    reportRatio(state, seconds);
}

void BM_LoadImageFileResized(benchmark::State& state)
{
    const std::string& path = picture().path;
    double seconds = 0.0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        CQvImage img;
        // Asks for a 40 × 30 result, yet is still compared against the full-size bare decode.
        if (!img.LoadImageFileResized(path, 40, 30))
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(img.pixels);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    reportRatio(state, seconds);
}

// Shrinking the loaded picture to 40 × 30 (the commit of the full picture included).
void BM_ResampleAreaAverage(benchmark::State& state)
{
    core::RecordingHost rec;
    core::ScopedHost scoped(rec);
    rec.setProgressRange(0, 1 << 30);
    CQvImage loaded;
    if (!loaded.LoadImageFile(picture().path)) {
        state.SkipWithError("load failed");
        return;
    }
    // The copy below assumes the loaded picture is 4000 × 3000 at 3 bytes per pixel, matching the
    // fields set on img.
    const size_t bytes = loaded.BufferSize();
    for (auto _ : state) {
        state.PauseTiming();
        // A new image from the same bytes each iteration, so every resample starts from the full
        // picture. The previous image is freed as the loop body ends, while timing is running.
        CQvImage img;
        img.width = kWidth;
        img.height = kHeight;
        img.bytesPerPixel = 3;
        img.pixels = CQvImage::AllocBuffer(bytes);
        std::memcpy(img.pixels, loaded.pixels, bytes);
        state.ResumeTiming();
        img.ResampleAreaAverage(40, 30);
        benchmark::DoNotOptimize(img.pixels);
    }
}

} // namespace

// At least two seconds per load row, for a steadier ratio.
BENCHMARK(BM_BareDecode)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LoadImageFile)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LoadImageFileResized)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ResampleAreaAverage)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
