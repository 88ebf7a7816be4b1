// The commands of the timed screen capture: range window, start, stop, pause, settings,
// the capture folder alone, and the test loop that takes frames as fast as it can.
#include "commands/EditCommand.h"

#include "app/MainFrame.h"
#include "app/VelmoraView.h"
#include "commands/CaptureSettingsDlg.h"
#include "commands/CaptureTick.h"
#include "commands/ScreenGrabber.h"
#include "document/VelmoraDoc.h"
#include "image/QvImage.h"
#include "platform/Prompts.h"
#include "resources/Ids.h"

#include <QStorageInfo>
#include <QTimer>

namespace edit {

// The capture commands are all OwnHandler entries that route to document methods, and
// withoutPicture lets each run with no picture loaded. The two test-loop controls and the folder
// command have no update rule, while the test start has an inline one that disables it in
// composite mode.
std::vector<EditCommand> CaptureCommands()
{
    return {
        {.id = res::ID_CAPTURE_START, .menuText = "開始", .variant = Variant::OwnHandler, .update = Update::Own,
         .handler = &CVelmoraDoc::OnCaptureStart, .updateHandler = &CVelmoraDoc::OnUpdateCaptureStart,
         .effect = {.withoutPicture = true}},
        {.id = res::ID_CAPTURE_STOP, .menuText = "停止", .variant = Variant::OwnHandler, .update = Update::Own,
         .handler = &CVelmoraDoc::OnCaptureStop, .updateHandler = &CVelmoraDoc::OnUpdateCaptureStop,
         .effect = {.withoutPicture = true}},
        {.id = res::ID_CAPTURE_PAUSE, .menuText = "一時停止", .variant = Variant::OwnHandler, .update = Update::Own,
         .handler = &CVelmoraDoc::OnCapturePause, .updateHandler = &CVelmoraDoc::OnUpdateCapturePause,
         .effect = {.withoutPicture = true}},
        {.id = res::ID_CAPTURE_RANGE, .menuText = "範囲", .variant = Variant::OwnHandler, .update = Update::Own,
         .handler = &CVelmoraDoc::OnCaptureRange, .updateHandler = &CVelmoraDoc::OnUpdateCaptureRange,
         .effect = {.withoutPicture = true}},
        {.id = res::ID_CAPTURE_SETTINGS, .menuText = "設定", .variant = Variant::OwnHandler, .update = Update::Own,
         .handler = &CVelmoraDoc::OnCaptureSettings, .updateHandler = &CVelmoraDoc::OnUpdateCaptureSettings,
         .effect = {.withoutPicture = true}},
        {.id = res::ID_CAPTURE_TEST_PAUSE, .menuText = "一時停止", .variant = Variant::OwnHandler,
         .update = Update::None, .handler = &CVelmoraDoc::OnTestCapturePause,
         .effect = {.withoutPicture = true}},
        {.id = res::ID_CAPTURE_TEST_STOP, .menuText = "停止", .variant = Variant::OwnHandler,
         .update = Update::None, .handler = &CVelmoraDoc::OnTestCaptureStop,
         .effect = {.withoutPicture = true}},
        {.id = res::ID_CAPTURE_TEST_WORK_FOLDER, .menuText = "作業用フォルダーの設定", .variant = Variant::OwnHandler,
         .update = Update::None, .handler = &CVelmoraDoc::OnSetCaptureFolder,
         .effect = {.withoutPicture = true}},
        {.id = res::ID_CAPTURE_TEST_START, .menuText = "コマドリ開始", .variant = Variant::OwnHandler,
         .update = Update::Own, .handler = &CVelmoraDoc::OnTestCapture,
         .updateHandler = [](CVelmoraDoc& doc, platform::CommandUI& ui) { ui.Enable(!doc.compositeMode); },
         .effect = {.withoutPicture = true}},
    };
}

} // namespace edit

// ----- the document's side

namespace {

// The most frames one test-loop run takes: the passes stop once testLoopCount reaches it, so the
// files run from test000001.jpg to test003000.jpg.
constexpr int kTestLoopFrames = 3000;

} // namespace

void CVelmoraDoc::OnCaptureRange()
{
    if (busy || !g_pVelmoraView)
        return;
    // A false answer from ScreenReadableOrSay ends the command before the view is touched.
    if (!edit::ScreenReadableOrSay())
        return;
    g_pVelmoraView->ShowCaptureRangeWindow();
}

void CVelmoraDoc::OnCaptureStart()
{
    if (busy || !g_pVelmoraView)
        return;
    if (!edit::ScreenReadableOrSay())
        return;
    g_pVelmoraView->StartCapture();
}

// Stop and pause grab nothing, so unlike range and start they skip the screen check.
void CVelmoraDoc::OnCaptureStop()
{
    if (busy || !g_pVelmoraView)
        return;
    g_pVelmoraView->StopCapture();
}

void CVelmoraDoc::OnCapturePause()
{
    if (busy || !g_pVelmoraView)
        return;
    g_pVelmoraView->ToggleCapturePause();
}

void CVelmoraDoc::OnSetCaptureFolder()
{
    const QString chosen = platform::prompts().folder(
        platform::FileKind::Capture, QStringLiteral("コマ画像を保存するフォルダを指定してください。"));
    // An empty result is a cancelled prompt and keeps the previous folder.
    if (!chosen.isEmpty())
        captureFolder = chosen;
}

// The view's rule first, then the document's: disabled while busy (the view's rules
// already hold the document's conditions, so one handler answers for both). Range, start
// and the test loop are also disabled in composite mode, whose layers a grab would drop.
void CVelmoraDoc::OnUpdateCaptureRange(platform::CommandUI& ui)
{
    if (g_pVelmoraView)
        g_pVelmoraView->OnUpdateCaptureRange(ui);
    // The document's veto comes after the view's rule so it overrides any enable the view gave.
    if (busy || compositeMode)
        ui.Enable(false);
}

void CVelmoraDoc::OnUpdateCaptureStart(platform::CommandUI& ui)
{
    if (g_pVelmoraView)
        g_pVelmoraView->OnUpdateCaptureStart(ui);
    // Start also needs captureFolderChosen, which the settings dialog sets when accepted.
    if (busy || !captureFolderChosen || compositeMode)
        ui.Enable(false);
}

void CVelmoraDoc::OnUpdateCaptureStop(platform::CommandUI& ui)
{
    if (g_pVelmoraView)
        g_pVelmoraView->OnUpdateCaptureStop(ui);
    if (busy)
        ui.Enable(false);
}

void CVelmoraDoc::OnUpdateCapturePause(platform::CommandUI& ui)
{
    if (g_pVelmoraView)
        g_pVelmoraView->OnUpdateCapturePause(ui);
    if (busy)
        ui.Enable(false);
}

void CVelmoraDoc::OnUpdateCaptureSettings(platform::CommandUI& ui)
{
    if (g_pVelmoraView)
        g_pVelmoraView->OnUpdateCaptureSettings(ui);
    if (busy)
        ui.Enable(false);
}

// Kind 1 is the space this user may write, 2 the volume's size, 3 its free space including any
// reserved part. An unknown kind gives 0, while an empty folder or an invalid or unready volume
// gives -1, so callers can tell "no answer" from "no space".
int64_t CVelmoraDoc::GetDiskSpace(const QString& folder, int kind)
{
    if (kind < 1 || kind > 3)
        return 0;
    if (folder.isEmpty())
        return -1;
    const QStorageInfo volume(folder);
    if (!volume.isValid() || !volume.isReady())
        return -1;
    switch (kind) {
    case 1: return volume.bytesAvailable();
    case 2: return volume.bytesTotal();
    default: return volume.bytesFree();
    }
}

int64_t CVelmoraDoc::GetCaptureFreeKB() const
{
    const int64_t bytes = GetDiskSpace(captureFolder, 1);
    // The -1 of an unknown volume passes through; otherwise bytes are truncated to kilobytes, so
    // 1,500,000 bytes give 1464.
    return bytes < 0 ? -1 : bytes / 1024;
}

// ----- the test loop: one pass per timeout of a zero-interval timer, so the window and
// the document stay alive and its stop and pause commands get through between passes.

void CVelmoraDoc::OnTestCapture()
{
    // Each start clears the flags and the count, so a new run names its files from test000001.jpg
    // again.
    testLoopPaused = 0;
    testLoopStopped = 0;
    testLoopCount = 0;
    // The timer is made once, owned by the document and reused; connecting on every start would
    // run several passes per timeout.
    if (!testLoopTimer) {
        testLoopTimer = new QTimer(this);
        testLoopTimer->setInterval(0);
        connect(testLoopTimer, &QTimer::timeout, this, [this] { TestCapturePass(); });
    }
    // Starting a running timer restarts it, so a second start during a run only resets the
    // counters.
    testLoopTimer->start();
}

void CVelmoraDoc::OnTestCaptureStop()
{
    // The flag is read at the end of the next pass, so stopping works while paused too.
    testLoopStopped = 1;
}

void CVelmoraDoc::OnTestCapturePause()
{
    testLoopPaused = testLoopPaused ? 0 : 1;
}

void CVelmoraDoc::TestCapturePass()
{
    // Stops the timer and marks the loop stopped.
    auto end = [this] {
        if (testLoopTimer)
            testLoopTimer->stop();
        testLoopStopped = 1;
    };
    // Catches a timeout that arrives after the limit was already reached.
    if (testLoopCount >= kTestLoopFrames) {
        end();
        return;
    }
    // Paused, an editing command holds the picture or composite mode its layers: the pass waits.
    if (!testLoopPaused && !editStepRunning && !compositeMode && g_pVelmoraView) {
        // The loop ends before the message box shows, because the box's own event loop would
        // otherwise keep firing passes.
        if (!g_pVelmoraView->GrabScreenRect()) {
            end();
            platform::prompts().messageBox(QStringLiteral("画面を取り込めませんでした。"));
            return;
        }
        // The count plus one padded to six digits: a count of 41 gives test000042.jpg.
        const QString name = QStringLiteral("test%1.jpg").arg(testLoopCount + 1, 6, 10, QLatin1Char('0'));
        // The grab has just replaced viewImage, and it is saved into workFolder, not
        // captureFolder.
        if (!viewImage || !viewImage->SaveJpeg((workFolder + QLatin1Char('/') + name).toStdString())) {
            end();
            platform::prompts().messageBox(
                QStringLiteral("コマ画像を保存できませんでした。処理を停止します。"));
            return;
        }
        // Row 0 puts the newest frame at the top of the list.
        if (g_pMainFrame)
            g_pMainFrame->InsertListItem(name, 0);
        ++testLoopCount;
    }
    // Checking again after the pass ends the loop right after the 3000th frame instead of one
    // timeout later.
    if (testLoopStopped || testLoopCount >= kTestLoopFrames)
        end();
}

void CVelmoraDoc::OnCaptureSettings()
{
    if (busy || !g_pVelmoraView)
        return;
    CVelmoraView& view = *g_pVelmoraView;
    CCaptureSettingsDlg dlg;
    // The dialog gets copies of the current settings; they are written back only when DoModal
    // returns 1, so a cancel leaves the document and view unchanged.
    dlg.folderChosen = captureFolderChosen;
    dlg.folder = captureFolder;
    dlg.intervalMs = view.captureIntervalMs;
    dlg.timeLimitMinutes = view.timeLimitMinutes;
    dlg.frameLimit = view.frameLimit;
    dlg.diskLimitGB = view.diskLimitGB;
    dlg.stopOnTime = view.stopOnTime;
    dlg.stopOnCount = view.stopOnCount;
    dlg.stopOnDiskSpace = view.stopOnDiskSpace;
    dlg.prefix = view.capturePrefix;
    edit::DialogSpec how;
    how.modal = [](QDialog& d) { return dynamic_cast<CCaptureSettingsDlg&>(d).DoModal() == 1; };
    if (!edit::runDialog(dlg, how))
        return;
    captureFolderChosen = dlg.folderChosen;
    captureFolder = dlg.folder;
    view.captureIntervalMs = dlg.intervalMs;
    view.timeLimitMinutes = dlg.timeLimitMinutes;
    view.frameLimit = dlg.frameLimit;
    view.diskLimitGB = dlg.diskLimitGB;
    view.stopOnTime = dlg.stopOnTime;
    view.stopOnCount = dlg.stopOnCount;
    view.stopOnDiskSpace = dlg.stopOnDiskSpace;
    view.capturePrefix = dlg.prefix;
}
