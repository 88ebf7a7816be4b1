// Time per call of the spray dialog's preview routines on a 240 × 200 crop of the "photo"
// benchmark picture (about the dialog's preview pane) and on 400 × 300, from the crop into
// a pane buffer.
#include "BenchPicture.h"
#include "core/Numeric.h"
#include "dialogs/effects/SprayPreview.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace sp = preview::spray;
using Routine = std::function<void(const preview::Buffer&, preview::Buffer&, int, int)>;

// The photo picture's rows taken upright, as the dialog's memory copy holds its crop.
preview::Buffer crop(int w, int h)
{
    // The rows come back with a stride of core::stride24(w). Only w × 3 bytes of each row are
    // copied.
    const std::vector<uint8_t> rows = bench_picture::makeRows(w, h, bench_picture::Kind::Photo);
    preview::Buffer b(w, h);
    const size_t stride = core::stride24(w);
    for (int y = 0; y < h; ++y)
        std::memcpy(b.pixel(0, y), rows.data() + size_t(h - 1 - y) * stride, size_t(w) * 3);
    return b;
}

// Registers the routine on the pane's size and on 400 × 300.
void add(const char* name, Routine routine)
{
    // Each routine is registered twice, with names such as "BlockGlass/a20/240x200" and
    // "BlockGlass/a20/400x300".
    for (const auto& [w, h] : {std::pair{240, 200}, std::pair{400, 300}}) {
        const std::string full = std::string(name) + "/" + std::to_string(w) + "x" + std::to_string(h);
        benchmark::RegisterBenchmark(full.c_str(), [routine, w = w, h = h](benchmark::State& state) {
            // The crop and the pane are built once per benchmark, outside the timed loop. The pane
            // starts as a copy of the source, and each iteration writes into it again.
            const preview::Buffer source = crop(w, h);
            preview::Buffer pane = source;
            for (auto _ : state) {
                routine(source, pane, w, h);
                // Both calls keep the compiler from dropping the routine's writes to the pane as
                // unused.
                benchmark::DoNotOptimize(pane.bytes.data());
                benchmark::ClobberMemory();
            }
        })->Unit(benchmark::kMillisecond);
    }
}

// One fixed colour is passed to the mono sand paintings and to the edge-in-colour routine.
constexpr uint32_t kColour = 0x3060C0;

// Each name's suffixes record the arguments passed. For example, "OilPaint/r5/q10" calls
// PreviewOilPaint with 5 and 10, and "SprayAtAngle/a20/30deg" passes 20 and 30.
void registerAll()
{
    add("BlockGlass/a20", [](auto& s, auto& d, int w, int h) { sp::PreviewBlockGlass(s, d, 20, w, h); });
    add("SandPaint/a20", [](auto& s, auto& d, int w, int h) { sp::PreviewSandPaint(s, d, 20, w, h); });
    add("SprayHorizontal/a20", [](auto& s, auto& d, int w, int h) { sp::PreviewSprayHorizontal(s, d, 20, w, h); });
    add("SprayVertical/a20", [](auto& s, auto& d, int w, int h) { sp::PreviewSprayVertical(s, d, 20, w, h); });
    add("SprayRisingRight/a20",
        [](auto& s, auto& d, int w, int h) { sp::PreviewSprayRisingRight(s, d, 20, w, h); });
    add("SprayRisingLeft/a20", [](auto& s, auto& d, int w, int h) { sp::PreviewSprayRisingLeft(s, d, 20, w, h); });
    add("SprayAtAngle/a20/30deg",
        [](auto& s, auto& d, int w, int h) { sp::PreviewSprayAtAngle(s, d, 20, 30, w, h); });
    add("LinesHorizontal/a20", [](auto& s, auto& d, int w, int h) { sp::PreviewLinesHorizontal(s, d, 20, w, h); });
    add("LinesVertical/a20", [](auto& s, auto& d, int w, int h) { sp::PreviewLinesVertical(s, d, 20, w, h); });
    add("RandomRunsHorizontal/a20/band10",
        [](auto& s, auto& d, int w, int h) { sp::PreviewRandomRunsHorizontal(s, d, 20, 10, w, h); });
    add("RandomRunsVertical/a20/band10",
        [](auto& s, auto& d, int w, int h) { sp::PreviewRandomRunsVertical(s, d, 20, 10, w, h); });
    add("SandPaintMonoWhite/a20",
        [](auto& s, auto& d, int w, int h) { sp::PreviewSandPaintMonoWhite(s, d, 20, kColour, w, h); });
    add("SandPaintMonoBlack/a20",
        [](auto& s, auto& d, int w, int h) { sp::PreviewSandPaintMonoBlack(s, d, 20, kColour, w, h); });
    add("SprayOutline/a20/k10", [](auto& s, auto& d, int w, int h) { sp::PreviewSprayOutline(s, d, 20, 10, w, h); });
    add("SprayWhite/a20", [](auto& s, auto& d, int w, int h) { sp::PreviewSprayWhite(s, d, 20, w, h); });
    add("CutGlass/a20", [](auto& s, auto& d, int w, int h) { sp::PreviewCutGlass(s, d, 20, w, h); });
    add("OilPaint/r5/q10", [](auto& s, auto& d, int w, int h) { sp::PreviewOilPaint(s, d, 5, 10, w, h); });
    add("OilPaint/r1/q50", [](auto& s, auto& d, int w, int h) { sp::PreviewOilPaint(s, d, 1, 50, w, h); });
    add("CutGlassHorizontal/a20",
        [](auto& s, auto& d, int w, int h) { sp::PreviewCutGlassHorizontal(s, d, 20, w, h); });
    add("CutGlassVertical/a20", [](auto& s, auto& d, int w, int h) { sp::PreviewCutGlassVertical(s, d, 20, w, h); });
    add("NoiseFullColor/a40", [](auto& s, auto& d, int w, int h) { sp::PreviewNoiseFullColor(s, d, 40, w, h); });
    add("NoiseFullGray/a40", [](auto& s, auto& d, int w, int h) { sp::PreviewNoiseFullGray(s, d, 40, w, h); });
    add("EdgeByShade/t10/s60", [](auto& s, auto& d, int w, int h) { sp::PreviewEdgeByShade(s, d, 10, 60, w, h); });
    add("EdgeInColor/t10", [](auto& s, auto& d, int w, int h) { sp::PreviewEdgeInColor(s, d, 10, kColour, w, h); });
    add("EdgeInImageColor/t60", [](auto& s, auto& d, int w, int h) { sp::PreviewEdgeInImageColor(s, d, 60, w, h); });
    add("Pearl/a20", [](auto& s, auto& d, int w, int h) { sp::PreviewPearl(s, d, 20, w, h); });
    add("Haze/a20", [](auto& s, auto& d, int w, int h) { sp::PreviewHaze(s, d, 20, w, h); });
    add("Dull/a20", [](auto& s, auto& d, int w, int h) { sp::PreviewDull(s, d, 20, w, h); });
    add("SoftGlow/a20", [](auto& s, auto& d, int w, int h) { sp::PreviewSoftGlow(s, d, 20, w, h); });
}

} // namespace

int main(int argc, char** argv)
{
    // Registration happens before Initialize and RunSpecifiedBenchmarks, so a benchmark filter
    // given on the command line can match these names.
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
