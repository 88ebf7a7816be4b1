// Drawing a large picture into the main view's pane, and span generation of polygon
// regions for a hexagon tiling.
#include "core/Region.h"
#include "image/QvImage.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Three-byte pixels set to x, row and x ^ row truncated to 8 bits, so the pattern repeats every
// 256 pixels.
std::unique_ptr<CQvImage> makePicture(int w, int h)
{
    auto img = std::make_unique<CQvImage>();
    img->width = w;
    img->height = h;
    img->bytesPerPixel = 3;
    img->EnsurePixels();
    // Each row is addressed through Stride, which may be wider than width × 3.
    const size_t stride = img->Stride();
    for (int r = 0; r < h; ++r)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = img->pixels + size_t(r) * stride + size_t(x) * 3;
            p[0] = uint8_t(x);
            p[1] = uint8_t(r);
            p[2] = uint8_t(x ^ r);
        }
    return img;
}

// A 4000 × 3000 picture fitted into a 1000 × 750 pane (scale 0.25, own reduction).
void BM_DrawFitted4000x3000(benchmark::State& state)
{
    auto img = makePicture(4000, 3000);
    QImage pane(1000, 750, QImage::Format_RGB32);
    for (auto _ : state) {
        // The painter is opened and ended inside every iteration, so each timed iteration is one
        // complete paint of the pane.
        QPainter dc(&pane);
        img->DrawScaled(dc, 0.25f);
        dc.end();
        benchmark::DoNotOptimize(pane.constBits());
    }
}
BENCHMARK(BM_DrawFitted4000x3000)->Unit(benchmark::kMillisecond);

// The same picture at actual size: the 1000 × 750 part in view, drawn through the flip.
void BM_DrawClipActualSize(benchmark::State& state)
{
    auto img = makePicture(4000, 3000);
    QImage pane(1000, 750, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter dc(&pane);
        // The translation puts picture point (1500, 1100) at the pane's origin. The clip rectangle
        // spans 1000 × 750 from there, the pane's size.
        dc.translate(-1500, -1100);
        img->DrawClip(dc, core::Rect{1500, 1100, 2500, 1850});
        dc.end();
        benchmark::DoNotOptimize(pane.constBits());
    }
}
BENCHMARK(BM_DrawClipActualSize)->Unit(benchmark::kMillisecond);

// A 250 × 188 picture enlarged 4 times into the pane (pixel replication).
void BM_DrawEnlarged(benchmark::State& state)
{
    // At 4 times, 250 × 188 becomes 1000 × 752, two rows taller than the pane.
    auto img = makePicture(250, 188);
    QImage pane(1000, 750, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter dc(&pane);
        img->DrawScaled(dc, 4.0f);
        dc.end();
        benchmark::DoNotOptimize(pane.constBits());
    }
}
BENCHMARK(BM_DrawEnlarged)->Unit(benchmark::kMillisecond);

// Spans of 10,000 pointy-top hexagons of radius 12 (real corners), one call = all of them.
void BM_HexagonSpans10000(benchmark::State& state)
{
    // w = √3 × r ≈ 20.78 is a pointy-top hexagon's width. Rows are 1.5 r = 18 apart, and odd rows
    // shift by half a width.
    const double r = 12.0, w = std::sqrt(3.0) * r;
    std::vector<std::vector<core::PointF>> hexagons;
    for (int row = 0; row < 100; ++row)
        for (int col = 0; col < 100; ++col) {
            std::vector<core::PointF> hex;
            for (int k = 0; k < 6; ++k) {
                static const int dx[6] = {0, 1, 1, 0, -1, -1};
                static const int dy[6] = {-2, -1, 1, 2, 1, -1};
                // Corners are in units of w / 2 and r / 2 around the centre (w/2 × (2 col + row &
                // 1), 1.5 r × row). For example, the top corner of row 0, column 0 is (0, −12).
                hex.push_back({(w / 2) * (2 * col + (row & 1) + dx[k]), (r / 2) * (3 * row + dy[k])});
            }
            hexagons.push_back(std::move(hex));
        }
    size_t pixels = 0;
    for (auto _ : state) {
        // Reset each pass, so the counter reports the pixel total of one pass over all 10,000
        // hexagons.
        pixels = 0;
        for (const auto& hex : hexagons) {
            const core::PolygonRegion region(hex);
            pixels += region.area();
        }
        benchmark::DoNotOptimize(pixels);
    }
    state.counters["pixels"] = double(pixels);
    // Items are iterations × 10,000, so the items-per-second rate counts hexagons.
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(hexagons.size()));
}
BENCHMARK(BM_HexagonSpans10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform is set only if none is already chosen, since the last argument 0
    // keeps an existing value.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // An unrecognised argument ends the program with exit code 1 before anything runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
