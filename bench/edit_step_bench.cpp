// The editing command frame's own cost on a 4000 × 3000 picture: one step with an empty
// run function (safety copy, commit, snapshot write and rename) and one undo (snapshot
// read). Goals: 0.3 s a step, 0.15 s an undo.
#include "commands/EditCommand.h"
#include "document/VelmoraDoc.h"
#include "image/QvImage.h"
#include "platform/Profile.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

struct Setup {
    QTemporaryDir dir;
    std::unique_ptr<CVelmoraDoc> doc;
    edit::EditCommand row{.id = 46001, .label = "計測", .run = [](edit::StepContext&) {}};

    Setup()
    {
        platform::Profile::setFileForTests(dir.filePath(QStringLiteral("profile.ini")));
        doc = std::make_unique<CVelmoraDoc>(dir.filePath(QStringLiteral("work")));
        auto* picture = new CQvImage();
        picture->width = 4000;
        picture->height = 3000;
        picture->bytesPerPixel = 3;
        picture->EnsurePixels();
        std::memset(picture->pixels, 0x5A, picture->BufferSize());
        doc->viewImage = picture;
    }
    ~Setup() { platform::Profile::setFileForTests({}); }
};

void BM_EditStep4000x3000(benchmark::State& state)
{
    Setup s;
    for (auto _ : state) {
        // Always the first step, so that one file is rewritten instead of many piling up.
        s.doc->historyNewest = s.doc->historyCurrent = -1;
        edit::RunEditCommand(*s.doc, s.row);
    }
    if (s.doc->historyNewest != 0)
        state.SkipWithError("the step was not taken");
}
BENCHMARK(BM_EditStep4000x3000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_Undo4000x3000(benchmark::State& state)
{
    Setup s;
    edit::RunEditCommand(*s.doc, s.row);
    edit::RunEditCommand(*s.doc, s.row);
    for (auto _ : state) {
        s.doc->historyCurrent = 1;
        s.doc->OnEditUndo();
    }
    if (s.doc->historyCurrent != 0)
        state.SkipWithError("the undo was not taken");
}
BENCHMARK(BM_Undo4000x3000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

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
