// Ordering the cells of a mosaic, most varied first, at the sizes the settings allow
// (up to a million cells). "ties" draws sums from few values (many tie groups);
// "flat" has a quarter of the cells varied and the rest flat (one large tie group).
#include "mosaic/CellOrder.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

std::vector<double> makeSums(size_t n, bool flat)
{
    std::mt19937 gen(1);
    std::vector<double> sums(n);
    for (double& s : sums)
        s = flat ? ((gen() % 4 == 0) ? double(gen() % 100000) * 0.25 : 0.0) : double(gen() % 2000) * 0.5;
    return sums;
}

void BM_OrderTies(benchmark::State& state)
{
    const auto sums = makeSums(size_t(state.range(0)), false);
    for (auto _ : state)
        benchmark::DoNotOptimize(mosaic::OrderByVarianceSum(sums));
}
BENCHMARK(BM_OrderTies)->Arg(10000)->Arg(250000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_OrderFlat(benchmark::State& state)
{
    const auto sums = makeSums(size_t(state.range(0)), true);
    for (auto _ : state)
        benchmark::DoNotOptimize(mosaic::OrderByVarianceSum(sums));
}
BENCHMARK(BM_OrderFlat)->Arg(10000)->Arg(250000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
