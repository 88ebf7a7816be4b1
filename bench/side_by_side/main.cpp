// Times libvips and this program's filters side by side, in one run, on the same 4000 × 3000
// "photo" benchmark picture, one core each: libvips through its C API with one worker
// thread and no operation cache, the picture and the result in memory; the filters as the
// method alone with the base committed. Prints a Markdown table of the best of N runs
// (CPU time; megapixels of the source picture per second) and the ratio.
//
//     build/bin/vips_side_by_side [N]
#include "BenchPicture.h"
#include "core/RecordingHost.h"
#include "image/QvImage.h"

#include <vips/vips.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <limits>
#include <vector>

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;
// The rates in the table divide this source size, 12 megapixels, by the best time, so an operation
// with a smaller output, such as the resize to 1000 × 750, is still credited with all 12.
constexpr double kMegapixels = double(kWidth) * kHeight / 1e6;

// Returns the given CPU-time clock's reading in seconds. timeVips reads the process clock and
// timeKuorin reads the thread clock.
double cpuSeconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// One libvips operation: builds its output from `in`; the output is computed into memory.
using VipsOp = std::function<int(VipsImage* in, VipsImage** out)>;

// Keeps the best of `runs` runs. Each run times both the building of the operation and its
// evaluation into a memory buffer, and any libvips failure ends the program with the error buffer
// printed.
double timeVips(VipsImage* in, const VipsOp& op, int runs)
{
    // Starts at infinity so the first run's time always replaces it; main passes at least one run,
    // so the result is finite.
    double best = std::numeric_limits<double>::infinity();
    for (int r = 0; r < runs; ++r) {
        // libvips's workers are threads of this process, so the process's CPU time is theirs.
        const double start = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        VipsImage* out = nullptr;
        if (op(in, &out) != 0) {
            std::fprintf(stderr, "libvips: %s\n", vips_error_buffer());
            std::exit(1);
        }
        size_t size = 0;
        void* result = vips_image_write_to_memory(out, &size);
        // The clock is read before the error check and the frees, so releasing the buffer and the
        // output image is not counted.
        const double seconds = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - start;
        if (!result) {
            std::fprintf(stderr, "libvips: %s\n", vips_error_buffer());
            std::exit(1);
        }
        g_free(result);
        g_object_unref(out);
        best = std::min(best, seconds);
    }
    return best;
}

// Each run builds a fresh picture holding the same source bytes and commits the base. Only the
// method call is timed, on this thread's CPU clock; building the picture and copying the bytes are
// left out.
double timeKuorin(const std::vector<uint8_t>& picture, const std::function<void(CQvImage&)>& method, int runs)
{
    core::RecordingHost host;
    // The recording host stays installed for the whole function, through every run.
    core::ScopedHost scoped(host);
    host.setProgressRange(0, 9 * kHeight);
    double best = std::numeric_limits<double>::infinity();
    for (int r = 0; r < runs; ++r) {
        CQvImage image;
        bench_picture::makePicture(image, kWidth, kHeight, bench_picture::Kind::Photo);
        // Overwrites the new picture with the stored bytes. The byte count matches because both
        // pictures are made with the same size and kind.
        std::memcpy(image.pixels, picture.data(), picture.size());
        image.CommitToBase();
        // Progress is reset before each run, so every run starts from the same host state.
        host.pos = 0;
        const double start = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        method(image);
        best = std::min(best, cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - start);
    }
    return best;
}

// One table line: a label, the libvips operation and this program's counterpart on the same input.
struct Row {
    const char* name;
    VipsOp vips;
    std::function<void(CQvImage&)> kuorin;
};

} // namespace

int main(int argc, char** argv)
{
    // The run count comes from the first argument and is clamped to at least 1, so a non-numeric
    // argument (atoi gives 0) still runs once. Without an argument it defaults to 3.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    if (VIPS_INIT(argv[0]))
        vips_error_exit(nullptr);
    vips_concurrency_set(1);
    // With the operation cache at zero, each repeated run recomputes instead of getting back a
    // cached result from the previous run.
    vips_cache_set_max(0);

    CQvImage source;
    bench_picture::makePicture(source, kWidth, kHeight, bench_picture::Kind::Photo);
    // Keeps the source bytes with their row padding (BufferSize), so timeKuorin can restore the
    // identical picture for every run.
    const std::vector<uint8_t> picture(source.pixels, source.pixels + source.BufferSize());
    // The same bytes for libvips, as packed three-band rows.
    std::vector<uint8_t> packed(size_t(kWidth) * kHeight * 3);
    // Copies only width × 3 bytes from each stride-spaced row, which drops any row padding libvips
    // would not expect.
    for (int y = 0; y < kHeight; ++y)
        std::memcpy(packed.data() + size_t(y) * kWidth * 3, source.pixels + size_t(y) * source.Stride(),
                    size_t(kWidth) * 3);
    VipsImage* raw =
        vips_image_new_from_memory_copy(packed.data(), packed.size(), kWidth, kHeight, 3, VIPS_FORMAT_UCHAR);
    VipsImage* in = nullptr;
    // Marking the copy as sRGB gives vips_colourspace a known source space for the grey
    // conversion. Once `in` exists, the reference to `raw` is dropped.
    if (!raw || vips_copy(raw, &in, "interpretation", VIPS_INTERPRETATION_sRGB, nullptr))
        vips_error_exit(nullptr);
    g_object_unref(raw);

    // The same 1-2-1 kernel appears on both sides. Its weights sum to 16, which is why the libvips
    // mask carries scale 16 and Convolve is given a divisor of 16.
    static const int16_t blur3[9] = {1, 2, 1, 2, 4, 2, 1, 2, 1};
    VipsImage* mask = vips_image_new_matrixv(3, 3, 1.0, 2.0, 1.0, 2.0, 4.0, 2.0, 1.0, 2.0, 1.0);
    vips_image_set_double(mask, "scale", 16.0);

    const std::vector<Row> rows = {
        {"invert", [](VipsImage* i, VipsImage** o) { return vips_invert(i, o, nullptr); },
         [](CQvImage& p) { p.Invert(); }},
        {"grey", [](VipsImage* i, VipsImage** o) { return vips_colourspace(i, o, VIPS_INTERPRETATION_B_W, nullptr); },
         [](CQvImage& p) { p.Grayscale(); }},
        {"3 × 3 convolution",
         [mask](VipsImage* i, VipsImage** o) {
             // Integer precision keeps the libvips convolution in integer arithmetic, like the
             // comparison filter.
             return vips_conv(i, o, mask, "precision", VIPS_PRECISION_INTEGER, nullptr);
         },
         [](CQvImage& p) { p.Convolve(blur3, 3, 16); }},
        {"median 3 × 3", [](VipsImage* i, VipsImage** o) { return vips_rank(i, o, 3, 3, 4, nullptr); },
         [](CQvImage& p) { p.RankFilter(1, 4); }},
        {"median 5 × 5", [](VipsImage* i, VipsImage** o) { return vips_rank(i, o, 5, 5, 12, nullptr); },
         [](CQvImage& p) { p.RankFilter(2, 12); }},
        {"Gaussian blur σ 3", [](VipsImage* i, VipsImage** o) { return vips_gaussblur(i, o, 3.0, nullptr); },
         [](CQvImage& p) { p.GaussianBlur(3.0); }},
        {"Gaussian blur σ 10", [](VipsImage* i, VipsImage** o) { return vips_gaussblur(i, o, 10.0, nullptr); },
         [](CQvImage& p) { p.GaussianBlur(10.0); }},
        {"quarter turn", [](VipsImage* i, VipsImage** o) { return vips_rot(i, o, VIPS_ANGLE_D90, nullptr); },
         [](CQvImage& p) { p.Rotate90CW(); }},
        {"bilinear to 1000 × 750",
         [](VipsImage* i, VipsImage** o) {
             // A scale of 0.25 on both axes turns 4000 × 3000 into 1000 × 750, the same size given
             // to ResizeBilinear.
             return vips_affine(i, o, 0.25, 0.0, 0.0, 0.25, "interpolate", vips_interpolate_bilinear_static(),
                                nullptr);
         },
         [](CQvImage& p) { p.ResizeBilinear(1000, 750); }},
        {"horizontal flip",
         [](VipsImage* i, VipsImage** o) { return vips_flip(i, o, VIPS_DIRECTION_HORIZONTAL, nullptr); },
         [](CQvImage& p) { p.FlipHorizontal(); }},
    };

    std::printf("| operation | libvips Mpixel/s | Kuorin Mpixel/s | ratio |\n|---|---|---|---|\n");
    for (const Row& row : rows) {
        const double v = timeVips(in, row.vips, runs);
        const double k = timeKuorin(picture, row.kuorin, runs);
        // The ratio is libvips seconds over this program's seconds, so a value above 1 means this
        // program was faster. For example, 0.2 s against 0.1 s prints 60.0, 120.0 and 2.00.
        std::printf("| %s | %.1f | %.1f | %.2f |\n", row.name, kMegapixels / v, kMegapixels / k, v / k);
        // Flushing after every row shows each result as soon as it is measured.
        std::fflush(stdout);
    }
    // The mask is freed only after every row has run, because the convolution lambda holds the
    // pointer.
    g_object_unref(mask);
    g_object_unref(in);
    vips_shutdown();
    return 0;
}
