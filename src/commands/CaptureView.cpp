// The main view's side of the timed screen capture: the grab, the run's timer and its
// ticks, and the handlers of the capture-area window.
#include "app/MainFrame.h"
#include "app/VelmoraView.h"
#include "commands/CaptureFrameDlg.h"
#include "commands/CaptureTick.h"
#include "commands/ScreenGrabber.h"
#include "document/VelmoraDoc.h"
#include "image/QvImage.h"
#include "platform/Prompts.h"

#include <QDialog>
#include <QElapsedTimer>

#include <optional>

// This is the wait in milliseconds between hiding the capture-area window and grabbing, so the
// window is gone from the screen. It is static and shared by all views.
int CVelmoraView::captureGrabDelayMs = 1000;

namespace {

// This is the default tick clock: milliseconds since construction, monotonic through
// QElapsedTimer.
class SteadyClock : public edit::CaptureTickClock {
public:
    SteadyClock() { timer.start(); }
    int64_t nowMs() override { return timer.elapsed(); }

private:
    QElapsedTimer timer;
};

// Records a wall-clock moment in UTC, split into fields. The run's decisions use only the
// monotonic readings; these stamps just record the moments.
void stampNow(CaptureClock& c)
{
    c.time = QDateTime::currentDateTimeUtc();
    const QTime t = c.time.time();
    c.hour = t.hour();
    c.minute = t.minute();
    c.second = t.second();
    c.millisecond = t.msec();
}

// Converts the frame geometry, decoration included, into left, top, right and bottom with an
// exclusive right edge: x 10 and width 300 give right 310.
core::Rect windowRect(const QWidget& w)
{
    const QRect r = w.frameGeometry();
    return core::Rect{r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
}

const QString kGrabFailed = QStringLiteral("画面を取り込めませんでした。");

// A grab takes nothing while an editing command holds the picture (it would be freed
// under the command) or composite mode keeps its layers in it (a flat frame would leave
// the mode's Cancel nothing to restore).
bool grabTakesNothing(const CVelmoraDoc& doc)
{
    return doc.editStepRunning || doc.compositeMode != 0;
}

} // namespace

// Returns the injected tickClock if there is one, otherwise one static clock shared by every view.
// StartCapture, ToggleCapturePause and each tick all read the same clock, so their readings
// compare.
edit::CaptureTickClock& CVelmoraView::CaptureTickClockInUse()
{
    static SteadyClock own;
    return tickClock ? *tickClock : own;
}

// On success the document's old picture is deleted and the new frame takes its place. A busy
// picture or a failed grab leaves the picture untouched.
bool CVelmoraView::GrabScreenRect()
{
    if (grabTakesNothing(document))
        return false;
    std::unique_ptr<CQvImage> frame = edit::screenGrabber().grab(captureRect);
    if (!frame)
        return false;
    delete document.viewImage;
    document.viewImage = frame.release();
    return true;
}

// The view is re-fitted and repainted only after a successful grab.
bool CVelmoraView::GrabScreenRectAndShow()
{
    if (!GrabScreenRect())
        return false;
    UpdateZoom();
    displayMode = 4;
    viewport()->update();
    UpdateScrollSizes();
    return true;
}

// The window is created on the first call and only shown again after that. captureRangeShown
// disables the range and start commands while the window is up.
void CVelmoraView::ShowCaptureRangeWindow()
{
    if (captureFrame->window())
        captureFrame->window()->show();
    else
        captureFrame->Create();
    captureRangeShown = 1;
}

// This mirrors StartCaptureRun and also starts the timer, which fires every captureIntervalMs.
void CVelmoraView::StartCapture()
{
    captureTimer.start(captureIntervalMs);
    runStartCount = captureCount;
    firstTick = 1;
    captureRunning = 1;
    captureActive = 1;
    ResetCaptureClock();
    tickEndMs = tickStartMs = CaptureTickClockInUse().nowMs();
}

void CVelmoraView::StopCapture()
{
    captureTimer.stop();
    captureRunning = 0;
    captureActive = 0;
}

// The timer keeps firing while the run is paused; OnCaptureTick returns at once while
// captureRunning is 0.
void CVelmoraView::ToggleCapturePause()
{
    firstTick = 1;
    ResetCaptureClock();
    tickEndMs = tickStartMs = CaptureTickClockInUse().nowMs();
    captureRunning = captureRunning ? 0 : 1;
}

void CVelmoraView::StampCaptureStart()
{
    stampNow(runStart);
}

void CVelmoraView::OnCaptureTick()
{
    if (!captureRunning)
        return;
    // Each tick copies the view's settings and state into a fresh run, decides, and copies the
    // state back. The settings are not copied back because the tick does not change them.
    edit::CaptureRun run;
    run.intervalMs = captureIntervalMs;
    run.prefix = capturePrefix.toStdString();
    run.stopOnCount = stopOnCount;
    run.frameLimit = frameLimit;
    run.stopOnDiskSpace = stopOnDiskSpace;
    run.diskLimitGB = diskLimitGB;
    run.stopOnTime = stopOnTime;
    run.timeLimitMinutes = timeLimitMinutes;
    run.folder = document.captureFolder.toStdString();
    run.captureActive = captureActive;
    run.captureRunning = captureRunning;
    run.firstTick = firstTick;
    run.captureCount = captureCount;
    run.runStartCount = runStartCount;
    run.tickStartMs = tickStartMs;
    run.tickEndMs = tickEndMs;
    run.runStartMs = runStartMs;
    run.pictureBusy = grabTakesNothing(document);

    // A single local object serves as the free-space, grab and writer ports; the clock comes from
    // CaptureTickClockInUse.
    struct Ports : edit::CaptureFreeSpace, edit::CaptureFrameSource, edit::CaptureFrameWriter {
        CVelmoraView& view;
        explicit Ports(CVelmoraView& v) : view(v) {}
        std::optional<int64_t> freeKB() override
        {
            // A negative result from the document means unknown; nullopt makes the disk limit stop
            // nothing.
            const int64_t kb = view.document.GetCaptureFreeKB();
            return kb < 0 ? std::nullopt : std::optional<int64_t>(kb);
        }
        bool grab() override { return view.GrabScreenRect(); }
        bool write(const std::string& path) override
        {
            // With no picture there is nothing to save, so the write fails and the run stops.
            return view.document.viewImage && view.document.viewImage->SaveJpeg(path);
        }
        void addTile(const std::string& path, const std::string& name) override
        {
            view.AddTileEntry(QString::fromStdString(path), QString::fromStdString(name));
        }
        void show() override
        {
            view.UpdateZoom();
            view.viewport()->update();
            view.UpdateScrollSizes();
        }
    } ports(*this);
    const edit::TickResult result =
        edit::RunCaptureTick(run, edit::CapturePorts{CaptureTickClockInUse(), ports, ports, ports});

    // The comparison runs before the copy back, so it can see which moments the tick moved; only
    // those get wall-clock stamps. firstTick going from 1 to 0 means the run's start was reset,
    // even if the millisecond value came out equal.
    if (run.runStartMs != runStartMs || (firstTick && !run.firstTick))
        StampCaptureStart();
    if (run.tickStartMs != tickStartMs)
        stampNow(tickStart);
    if (run.tickEndMs != tickEndMs)
        stampNow(tickEnd);
    firstTick = run.firstTick;
    captureCount = run.captureCount;
    runStartCount = run.runStartCount;
    tickStartMs = run.tickStartMs;
    tickEndMs = run.tickEndMs;
    runStartMs = run.runStartMs;

    // Nothing and Frame leave the timer running for the next tick.
    if (result == edit::TickResult::Nothing || result == edit::TickResult::Frame)
        return;
    // Every stop ends the timer before its message, so no tick runs under the box.
    StopCapture();
    platform::prompts().messageBox(QString::fromUtf8(edit::CaptureStopMessage(result)));
}

// The test shot grabs the window's current frame without storing it as the capture range; the kept
// captureRect is restored after the grab.
void CVelmoraView::OnCaptureTestShot()
{
    QDialog* frame = captureFrame->window();
    if (!frame)
        return;
    const core::Rect area = windowRect(*frame);
    frame->hide();
    // Grab once the window is off the screen; the event loop keeps running meanwhile.
    QTimer::singleShot(captureGrabDelayMs, this, [this, area] {
        const core::Rect kept = captureRect;
        captureRect = area;
        // This is read before the grab, so a grab refused because the picture is busy shows no
        // error; only a real failure does.
        const bool skipped = grabTakesNothing(document);
        const bool ok = GrabScreenRectAndShow();
        captureRect = kept;
        if (QDialog* w = captureFrame->window())
            w->show();
        if (!ok && !skipped)
            platform::prompts().messageBox(kGrabFailed);
    });
}

// Unlike the test shot, this keeps the window's frame as the range and sets rangeSet, which the
// start command needs.
void CVelmoraView::OnCaptureSetRange()
{
    QDialog* frame = captureFrame->window();
    if (!frame)
        return;
    captureRect = windowRect(*frame);
    rangeSet = 1;
    frame->hide();
    captureRangeShown = 0;
    QTimer::singleShot(captureGrabDelayMs, this, [this] {
        const bool skipped = grabTakesNothing(document);
        if (!GrabScreenRectAndShow() && !skipped)
            platform::prompts().messageBox(kGrabFailed);
    });
}

void CVelmoraView::OnCaptureFrameClosed()
{
    captureRangeShown = 0;
}

void CVelmoraView::OnUpdateCaptureRange(platform::CommandUI& ui)
{
    // The range, settings and start commands are available only while no run is active; stop and
    // pause are available only during a run. Pause shows as checked while the run is paused.
    ui.Enable(!captureActive && !captureRangeShown && !document.busy);
}

void CVelmoraView::OnUpdateCaptureStart(platform::CommandUI& ui)
{
    ui.Enable(!captureRangeShown && !captureActive && rangeSet && !document.busy &&
              document.captureFolderChosen);
}

void CVelmoraView::OnUpdateCaptureStop(platform::CommandUI& ui)
{
    ui.Enable(captureActive && !document.busy);
}

void CVelmoraView::OnUpdateCapturePause(platform::CommandUI& ui)
{
    ui.Enable(captureActive && !document.busy);
    ui.SetCheck(captureRunning ? 0 : 1);
}

void CVelmoraView::OnUpdateCaptureSettings(platform::CommandUI& ui)
{
    ui.Enable(!captureActive && !document.busy);
}
