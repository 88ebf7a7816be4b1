// One tick of the timed screen capture in the real main window, offscreen: a 1920 × 1080
// rectangle taken from a fake screen, written as a JPEG of quality 100, appended to the
// tile list with its line, and the picture repainted. Goal: under 100 ms, the shortest
// interval the settings allow. Run on an X display of at least 1920 × 1080 (for example
// `xvfb-run -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb ...`), it also times the
// same tick with the screen's own grabber.
#include "app/MainFrame.h"
#include "app/MosaicApp.h"
#include "app/VelmoraView.h"
#include "BenchPicture.h"
#include "commands/CaptureTick.h"
#include "commands/ScreenGrabber.h"
#include "commands/ScreenGrabberQt.h"
#include "document/VelmoraDoc.h"
#include "image/QvImage.h"
#include "platform/Profile.h"
#include "platform/ScriptedPrompts.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// A screen showing the "photo" benchmark picture (gradients, hard edges, fine noise): more
// work for the JPEG encoder than a desktop of flat windows. It goes through the same
// conversion as a real screen grab.
class FakeScreen : public edit::ScreenGrabber {
public:
    FakeScreen() : image(1920, 1080, QImage::Format_RGB32)
    {
        const std::vector<uint8_t> rows = bench_picture::makeRows(1920, 1080, bench_picture::Kind::Photo);
        const size_t stride = (size_t(1920) * 3 + 3) & ~size_t(3);
        for (int y = 0; y < image.height(); ++y) {
            const uint8_t* row = rows.data() + stride * size_t(image.height() - 1 - y);
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]));
        }
    }
    std::unique_ptr<CQvImage> grab(const core::Rect&) override { return edit::FramePictureFromImage(image); }

private:
    QImage image;
};

class StepClock : public edit::CaptureTickClock {
public:
    int64_t now = 0;
    int64_t nowMs() override { return now; }
};

struct Program {
    QTemporaryDir scratch;
    platform::ScriptedPrompts prompts;
    CMosaicApp app;
    FakeScreen screen;
    StepClock clock;
    CVelmoraView* view = nullptr;

    bool start()
    {
        if (!scratch.isValid())
            return false;
        QDir().mkpath(scratch.path() + QStringLiteral("/runtime"));
        QDir().mkpath(scratch.path() + QStringLiteral("/start"));
        QDir().mkpath(scratch.path() + QStringLiteral("/frames"));
        platform::Profile::setFileForTests(scratch.path() + QStringLiteral("/profile.ini"));
        platform::setPrompts(&prompts);
        app.runtimeDirOverride = scratch.path() + QStringLiteral("/runtime");
        app.startDirOverride = scratch.path() + QStringLiteral("/start");
        app.workFolderOverride = scratch.path() + QStringLiteral("/work");
        if (!app.InitInstance({QStringLiteral("kuorin")}) || !app.GetMainFrame())
            return false;
        view = app.GetMainFrame()->GetView();
        edit::setScreenGrabber(&screen);
        view->SetCaptureTickClock(&clock);
        CVelmoraDoc& doc = *app.GetDocument();
        doc.captureFolder = scratch.path() + QStringLiteral("/frames");
        doc.captureFolderChosen = 1;
        view->rangeSet = 1;
        view->captureRect = core::Rect{0, 0, 1920, 1080};
        view->captureIntervalMs = 100;
        view->frameLimit = 1000000;
        view->stopOnTime = 0;
        view->StartCapture();
        return view->captureRunning != 0;
    }
    ~Program()
    {
        edit::setScreenGrabber(nullptr);
        if (view)
            view->SetCaptureTickClock(nullptr);
        platform::setPrompts(nullptr);
        platform::Profile::setFileForTests({});
    }
};

Program* program = nullptr;

void BM_CaptureTick1920x1080(benchmark::State& state)
{
    CVelmoraView& view = *program->view;
    for (auto _ : state) {
        program->clock.now += view.captureIntervalMs;
        const int before = view.captureCount;
        view.OnCaptureTick();
        // The repaint the tick asked for.
        view.viewport()->repaint();
        if (view.captureCount != before + 1) {
            state.SkipWithError("the tick wrote no frame");
            break;
        }
    }
}
// A fixed number of frames keeps the written JPEGs to about 50 MB.
BENCHMARK(BM_CaptureTick1920x1080)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(40);

// The same tick reading the display instead of the fake screen.
void BM_CaptureTickRealScreen1920x1080(benchmark::State& state)
{
    edit::setScreenGrabber(nullptr);
    BM_CaptureTick1920x1080(state);
    edit::setScreenGrabber(&program->screen);
}

// A display to read: an X server whose first screen holds the whole rectangle.
bool DisplayToRead()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return QGuiApplication::platformName() == QStringLiteral("xcb") && edit::ScreenReadable() && screen &&
           screen->geometry().contains(QRect(0, 0, 1920, 1080));
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication qapp(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Program p;
    if (!p.start()) {
        std::fprintf(stderr, "the program did not start a capture run\n");
        return 1;
    }
    program = &p;
    if (DisplayToRead())
        benchmark::RegisterBenchmark("BM_CaptureTickRealScreen1920x1080", BM_CaptureTickRealScreen1920x1080)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(40);
    else
        std::fprintf(stderr, "no X display of 1920 x 1080 to read: the real screen's tick is not timed\n");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    program = nullptr;
    return 0;
}
