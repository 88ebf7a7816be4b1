// The outline effect on the 4000 × 3000 "photo" picture at sensitivity 1, 3 and 5 (its cost
// is the convolution's), and one filtered paint of the outline dialog on that picture:
// overview, red frame, region and preview at sensitivity 5. Goal of the paint: 20 ms.
#include "BenchPicture.h"
#include "FilterTiming.h"
#include "document/VelmoraDoc.h"
#include "edge/Outline.h"
#include "edge/OutlineDlg.h"
#include "image/QvImage.h"
#include "platform/Profile.h"

#include <QApplication>
#include <QSlider>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

void BM_DrawOutline(benchmark::State& state)
{
    const int s = int(state.range(0));
    bench_picture::timeFilter(state, 4000, 3000, bench_picture::Kind::Photo,
                              [s](CQvImage& p) { edge::DrawOutline(p, 0, s, s); });
}
BENCHMARK(BM_DrawOutline)->Arg(1)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OutlineDialogPaint(benchmark::State& state)
{
    QTemporaryDir dir;
    platform::Profile::setFileForTests(dir.filePath(QStringLiteral("profile.ini")));
    {
        CVelmoraDoc doc(dir.filePath(QStringLiteral("work")));
        doc.viewImage = new CQvImage();
        bench_picture::makePicture(*doc.viewImage, 4000, 3000, bench_picture::Kind::Photo);
        COutlineDlg dlg;
        dlg.Initialize();
        dlg.show();
        dlg.item<QSlider>(1066)->setValue(5);
        dlg.item<QSlider>(1067)->setValue(5);
        for (auto _ : state)
            dlg.RunPaintSequence();
    }
    platform::Profile::setFileForTests({});
}
BENCHMARK(BM_OutlineDialogPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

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
