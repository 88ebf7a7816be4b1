// The spray dialog's repaint after a slider release on a 4000 × 3000 "photo" (navigator
// scaled from the whole picture, then the mode's routine on the preview pane's crop), and
// the spray-move preview on a pane of about 1700 × 900 (a 1920 × 1080 desktop).
#include "BenchPicture.h"
#include "dialogs/effects/SprayDlg.h"
#include "dialogs/effects/SprayMovePreview.h"
#include "document/VelmoraDoc.h"
#include "image/QvImage.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

void BM_SprayRepaint(benchmark::State& state)
{
    QTemporaryDir dir;
    CVelmoraDoc doc(dir.filePath(QStringLiteral("work")));
    auto* picture = new CQvImage();
    bench_picture::makePicture(*picture, 4000, 3000, bench_picture::Kind::Photo);
    doc.viewImage = picture;
    {
        CSprayDlg dlg;
        dlg.mode = int(state.range(0));
        dlg.Initialize();
        for (auto _ : state)
            dlg.RunPaintSequence();
    }
    state.SetLabel("mode " + std::to_string(state.range(0)));
}
// Scatter, horizontal spray, oil painting, edge in colour, pearl, soft glow.
BENCHMARK(BM_SprayRepaint)->Arg(0)->Arg(4)->Arg(11)->Arg(19)->Arg(22)->Arg(25)->Unit(benchmark::kMillisecond);

void BM_SprayMovePreview(benchmark::State& state)
{
    const int w = 1700, h = 900;
    const std::vector<uint8_t> rows = bench_picture::makeRows(w, h, bench_picture::Kind::Photo);
    preview::Buffer copy(w, h);
    const size_t stride = (size_t(w) * 3 + 3) & ~size_t(3);
    for (int y = 0; y < h; ++y)
        std::memcpy(copy.pixel(0, y), rows.data() + size_t(y) * stride, size_t(w) * 3);
    preview::Buffer pane(w, h);
    const int direction = int(state.range(0));
    for (auto _ : state) {
        preview::spray_move::SprayMovePreview(copy, pane, direction, 10, w / 3, h / 3, w, h);
        benchmark::DoNotOptimize(pane.bytes.data());
    }
}
BENCHMARK(BM_SprayMovePreview)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
