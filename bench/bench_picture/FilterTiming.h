#pragma once
// The timing loop the filter benchmarks share: a method run again and again on one
// committed benchmark picture, its throughput reported in megapixels per second.
#include "BenchPicture.h"
#include "core/RecordingHost.h"
#include "image/QvImage.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace bench_picture {

enum class Overlay { None, Copy };   // Copy: the overlay starts as a copy of the picture

// The base is committed once; a method that reads the base therefore sees the original
// picture on every iteration, one that reads `pixels` its own previous result.
inline void timeFilter(benchmark::State& state, int width, int height, Kind kind,
                       const std::function<void(CQvImage&)>& method, Overlay overlay = Overlay::None)
{
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    host.setProgressRange(0, 4 * height);
    CQvImage image;
    makePicture(image, width, height, kind);
    if (overlay == Overlay::Copy)
        image.CopyPixelsToOver();
    image.CommitToBase();
    for (auto _ : state) {
        host.pos = 0;
        method(image);
        benchmark::DoNotOptimize(image.pixels[0]);
        if (image.overPixels)
            benchmark::DoNotOptimize(image.overPixels[0]);
        benchmark::ClobberMemory();
    }
    const double megapixels = double(width) * height / 1e6;
    state.counters["Mpixels"] = benchmark::Counter(megapixels * double(state.iterations()), benchmark::Counter::kIsRate);
}

}   // namespace bench_picture
