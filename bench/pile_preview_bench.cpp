// Time per call of the pile dialog's preview routines on a 230 × 280 crop of the "photo"
// benchmark picture (about the dialog's preview pane, whatever the picture's size), from
// the crop into a pane buffer, at the dialog's start values.
#include "BenchPicture.h"
#include "core/Numeric.h"
#include "dialogs/effects/PilePreview.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

namespace pl = preview::pile;
using Routine = void (*)(const preview::Buffer&, preview::Buffer&, int, double, int, int, int, int,
                         preview::Progress*);

constexpr int kWidth = 230;
constexpr int kHeight = 280;

// The photo picture's rows taken upright, as the dialog's memory copy holds its crop.
preview::Buffer crop(int w, int h)
{
    const std::vector<uint8_t> rows = bench_picture::makeRows(w, h, bench_picture::Kind::Photo);
    preview::Buffer b(w, h);
    const size_t stride = core::stride24(w);
    for (int y = 0; y < h; ++y)
        std::memcpy(b.pixel(0, y), rows.data() + size_t(h - 1 - y) * stride, size_t(w) * 3);
    return b;
}

// a 10 and the step of slider 100 (10.0) in both signs; band 1 for the piles, 10 for the
// random tiles.
void add(const char* name, Routine routine, int band)
{
    for (int sign : {1, 0}) {
        const std::string full = std::string(name) + "/band" + std::to_string(band) + (sign ? "/add" : "/subtract");
        benchmark::RegisterBenchmark(full.c_str(), [routine, band, sign](benchmark::State& state) {
            const preview::Buffer source = crop(kWidth, kHeight);
            preview::Buffer pane = source;
            for (auto _ : state) {
                routine(source, pane, 10, 100 * 0.1, band, sign, kWidth, kHeight, nullptr);
                benchmark::DoNotOptimize(pane.bytes.data());
                benchmark::ClobberMemory();
            }
        })->Unit(benchmark::kMillisecond);
    }
}

void registerAll()
{
    add("PileRowsRampToStart", pl::PreviewPileRowsRampToStart, 1);
    add("PileRowsRampToEnd", pl::PreviewPileRowsRampToEnd, 1);
    add("PileColumnsRampToStart", pl::PreviewPileColumnsRampToStart, 1);
    add("PileColumnsRampToEnd", pl::PreviewPileColumnsRampToEnd, 1);
    add("PileRowsRampToEnd", pl::PreviewPileRowsRampToEnd, 10);
    add("PileColumnsRampToStart", pl::PreviewPileColumnsRampToStart, 10);
    add("BrightnessPileRowsRampToStart", pl::PreviewBrightnessPileRowsRampToStart, 1);
    add("BrightnessPileRowsRampToEnd", pl::PreviewBrightnessPileRowsRampToEnd, 1);
    add("BrightnessPileColumnsRampToStart", pl::PreviewBrightnessPileColumnsRampToStart, 1);
    add("BrightnessPileColumnsRampToEnd", pl::PreviewBrightnessPileColumnsRampToEnd, 1);
}

} // namespace

int main(int argc, char** argv)
{
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
