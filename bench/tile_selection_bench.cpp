// One tile selection for one cell, per method, over 1,000 analysed tiles: the optimal-picture
// methods (RGB, HSV, limited uses) on grids of 3 × 3 and 10 × 10 blocks, the dot picture
// on its single block. Each iteration is one cell.
#include "core/CrtRand.h"
#include "image/QvImage.h"
#include "mosaic/TileSelection.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace {

constexpr int kTiles = 1000;
constexpr int kColumns = 50;
// 50 × 50 gives 2,500 cells. The benchmarks' cell counters wrap after that many iterations.
constexpr int kRows = 50;

struct Lists {
    std::vector<double> tileR, tileG, tileB, tileHue, tileChroma, tileLuma;
    std::vector<double> cellR, cellG, cellB, varR, varG, varB;
    std::vector<int> cols, rows, enabled, uses, candidates;
    std::vector<double> scores;
    double carryR = 0, carryG = 0, carryB = 0;
    std::array<std::vector<double>, 3> rowsA, rowsB;

    // Seeding with 1 makes every run build the same data. There are kTiles × n × n values per tile
    // channel (100,000 for n = 10) and 50 × 50 × n × n cell values (250,000 for n = 10).
    explicit Lists(int n)
    {
        core::CrtRand::seed(1);
        // Each value lies in 0 to 255.
        auto value = [] { return double(core::CrtRand::next() % 256); };
        for (int i = 0; i < kTiles * n * n; ++i) {
            const double r = value(), g = value(), b = value();
            tileR.push_back(r);
            tileG.push_back(g);
            tileB.push_back(b);
            tileHue.push_back(HueFromRgb(r, g, b));
            tileChroma.push_back(ChromaFromRgb(r, g, b));
            tileLuma.push_back(LumaFromRgb(r, g, b));
        }
        for (int i = 0; i < kColumns * kRows * n * n; ++i) {
            cellR.push_back(value());
            cellG.push_back(value());
            cellB.push_back(value());
        }
        // One entry per cell: column i % 50 and row i / 50 (cell 51 is column 1, row 1), with all
        // three variances zero.
        for (int i = 0; i < kColumns * kRows; ++i) {
            cols.push_back(i % kColumns);
            rows.push_back(i / kColumns);
            varR.push_back(0);
            varG.push_back(0);
            varB.push_back(0);
        }
        // Every tile starts enabled and unused.
        enabled.assign(kTiles, 1);
        uses.assign(kTiles, 0);
        // Both error-row sets get three channels of 50 zeros, one value per column.
        for (auto* r : {&rowsA, &rowsB})
            for (auto& channel : *r)
                channel.assign(kColumns, 0.0);
    }

    mosaic::SelectionLists view()
    {
        return {{tileR, tileG, tileB, tileHue, tileChroma, tileLuma},
                {cellR, cellG, cellB, varR, varG, varB, cols, rows},
                enabled,
                uses,
                scores,
                candidates};
    }
};

enum Method { Rgb, Hsv, Limited };

// The last cell of a run: ten candidates and a spread of 10, as with scatter degrees of 10.
void BM_SelectOptimal(benchmark::State& state)
{
    const auto method = static_cast<Method>(state.range(0));
    const int n = static_cast<int>(state.range(1));
    Lists l(n);
    mosaic::SelectionLists lists = l.view();
    mosaic::OptimalSelection how;
    how.distance = method == Hsv ? mosaic::TileDistance::Hsv : mosaic::TileDistance::Rgb;
    how.gridSize = n;
    how.colCount = kColumns;
    // Limited uses narrows selection to one candidate with spread 1 and turns on the use limit of
    // 3. RGB and HSV use ten candidates and a spread of 10.
    how.candidatesPerCell = method == Limited ? 1 : 10;
    how.spread = method == Limited ? 1 : 10;
    how.limitUses = method == Limited;
    how.useLimit = 3;
    // The random generator is reseeded before the loop so the selection sequence repeats between
    // runs.
    core::CrtRand::seed(0);
    int cell = 0;
    for (auto _ : state) {
        // The cell walks row by row: column cell % 50, row (cell / 50) % 50. Iteration 2,500
        // returns to cell 0.
        const int t = mosaic::selectOptimalTile(lists, how, cell % kColumns, (cell / kColumns) % kRows);
        benchmark::DoNotOptimize(t);
        // A negative result skips counting. A tile reaching 3 uses is reset to 0, so the limit
        // never runs out of tiles during a long run.
        if (t >= 0 && ++l.uses[size_t(t)] >= 3)
            l.uses[size_t(t)] = 0;   // keep tiles under the limit
        // Once the candidate list passes 100,000 entries it is emptied, which bounds its size over
        // many iterations.
        if (l.candidates.size() > 100000)
            l.candidates.clear();
        ++cell;
    }
    state.SetLabel(method == Rgb ? "RGB per cell" : method == Hsv ? "HSV per cell" : "limited uses per cell");
}
// This registers six runs: three methods times grids of 3 and 10.
BENCHMARK(BM_SelectOptimal)->ArgsProduct({{Rgb, Hsv, Limited}, {3, 10}})->ArgNames({"method", "n"});

void BM_SelectDot(benchmark::State& state)
{
    Lists l(1);
    mosaic::SelectionLists lists = l.view();
    // The carried errors and both row buffers come from Lists, so the dot selection's error state
    // persists across iterations.
    mosaic::DotErrorState errors{l.carryR, l.carryG, l.carryB, l.rowsA, l.rowsB};
    mosaic::DotDiffusion how;
    how.colCount = kColumns;
    int cell = 0;
    for (auto _ : state) {
        const int t = mosaic::selectDotTile(lists, errors, how, cell % kColumns, (cell / kColumns) % kRows);
        benchmark::DoNotOptimize(t);
        ++cell;
    }
    state.SetLabel("dot picture per cell");
}
BENCHMARK(BM_SelectDot);

} // namespace

BENCHMARK_MAIN();
