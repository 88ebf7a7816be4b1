// The timed screen capture in the real main window: its commands through the router, a
// scripted screen and clock, the settings dialog and the capture-area window.
#include "app/VelmoraView.h"
#include "commands/CaptureFrameDlg.h"
#include "commands/CaptureSettingsDlg.h"
#include "commands/CaptureStartDlg.h"
#include "commands/CaptureTick.h"
#include "commands/ScreenGrabberQt.h"
#include "image/QvImage.h"
#include "platform/DialogTemplate.h"
#include "support/CaptureFakes.h"
#include "support/DialogShots.h"
#include "support/MosaicAppFixture.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScreen>
#include <QStorageInfo>
#include <QWindow>

#include <cstring>
#include <map>

namespace {

// A screen of distinct pixels: colour from the screen position.
class FakeScreen : public edit::ScreenGrabber {
public:
    // Drives the timed screen capture through the real main window. FakeScreen stands in for the
    // screen grabber, a ManualClock for the tick clock, and the grab delay is set to 0. Commands
    // go through the router with send and enabled. Ticks run by advancing the clock and calling
    // OnCaptureTick directly. Modal dialogs are scripted through withModal, and messages are read
    // from prompts. Separate tests cover the ScreenSession readability rules, the real grabber on
    // the offscreen platform, and how FramePictureFromImage lays out rows and bytes.
    bool fail = false;
    int grabs = 0;
    core::Rect last;
    // Counts every call and records its rect even when it fails. Each pixel's red and green are
    // the screen coordinates masked to 255 and its blue is 77, so screen point (10,20) gives
    // (10,20,77).
    std::unique_ptr<CQvImage> grab(const core::Rect& rect) override
    {
        ++grabs;
        last = rect;
        if (fail)
            return nullptr;
        QImage image(rect.width(), rect.height(), QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb((rect.left + x) & 255, (rect.top + y) & 255, 77));
        return edit::FramePictureFromImage(image);
    }
};

using testing_support::ManualClock;

class ScreenCaptureTest : public testing_support::MosaicAppFixture {
protected:
    // The name passed here is used for the fixture's temporary folder.
    ScreenCaptureTest() : MosaicAppFixture("kuorin-capture") {}
    // The fakes are installed after the base SetUp, so the view exists. TearDown detaches them and
    // puts the grab delay back to 1000.
    void SetUp() override
    {
        MosaicAppFixture::SetUp();
        view = frame->GetView();
        edit::setScreenGrabber(&screen);
        view->SetCaptureTickClock(&clock);
        CVelmoraView::captureGrabDelayMs = 0;
        captureDir = dir.filePath(QStringLiteral("frames"));
        QDir().mkpath(captureDir);
    }
    void TearDown() override
    {
        edit::setScreenGrabber(nullptr);
        // view stays null if SetUp failed before assigning it.
        if (view)
            view->SetCaptureTickClock(nullptr);
        CVelmoraView::captureGrabDelayMs = 1000;
        MosaicAppFixture::TearDown();
    }
    // Five processEvents passes let repaints and queued clicks that post further events finish.
    void settle()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    // Opens the settings and runs `script` on them.
    void withSettings(const std::function<void(CCaptureSettingsDlg&)>& script)
    {
        bool seen = false;
        withModal([&] { send(res::ID_CAPTURE_SETTINGS); },
                  [&](QDialog& d) {
                      // Other modal dialogs may show up during the call; only the settings dialog
                      // is scripted, and seen confirms that it appeared.
                      if (auto* s = qobject_cast<CCaptureSettingsDlg*>(&d)) {
                          seen = true;
                          script(*s);
                      }
                  });
        EXPECT_TRUE(seen);
    }
    void setText(CCaptureSettingsDlg& d, int id, const char* text)
    {
        d.item<QLineEdit>(id)->setText(QString::fromUtf8(text));
    }

    CVelmoraView* view = nullptr;
    FakeScreen screen;
    ManualClock clock;
    QString captureDir;
};

// Range is enabled unless the range window is shown or a run is active. Start needs both the range
// and a chosen folder: a folder path alone is not enough. Stop and pause need an active run, and
// settings are unavailable during a run. busy disables every command.
TEST_F(ScreenCaptureTest, CommandsAreEnabledByTheRunAndRangeState)
{
    struct Row {
        const char* name;
        std::function<void(CVelmoraView&, CVelmoraDoc&)> state;
        bool range, start, stop, pause, settings;
    };
    const std::vector<Row> rows = {
        {"fresh", [](CVelmoraView&, CVelmoraDoc&) {}, true, false, false, false, true},
        {"folder from 33080 alone",
         [](CVelmoraView& v, CVelmoraDoc& d) {
             v.rangeSet = 1;
             d.captureFolder = QStringLiteral("/tmp");
         },
         true, false, false, false, true},
        {"range set and folder confirmed",
         [](CVelmoraView& v, CVelmoraDoc& d) {
             v.rangeSet = 1;
             d.captureFolderChosen = 1;
         },
         true, true, false, false, true},
        {"range window shown",
         [](CVelmoraView& v, CVelmoraDoc& d) {
             v.rangeSet = 1;
             d.captureFolderChosen = 1;
             v.captureRangeShown = 1;
         },
         false, false, false, false, true},
        {"a run is active",
         [](CVelmoraView& v, CVelmoraDoc& d) {
             v.rangeSet = 1;
             d.captureFolderChosen = 1;
             v.captureActive = 1;
         },
         false, false, true, true, false},
        {"busy",
         [](CVelmoraView& v, CVelmoraDoc& d) {
             v.rangeSet = 1;
             d.captureFolderChosen = 1;
             v.captureActive = 1;
             d.busy = 1;
         },
         false, false, false, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Each row starts from the state OnInitialUpdate leaves plus cleared document flags, so
        // rows do not inherit one another's settings.
        view->OnInitialUpdate();
        doc->captureFolderChosen = 0;
        doc->captureFolder.clear();
        doc->busy = 0;
        r.state(*view, *doc);
        EXPECT_EQ(enabled(res::ID_CAPTURE_RANGE), r.range);
        EXPECT_EQ(enabled(res::ID_CAPTURE_START), r.start);
        EXPECT_EQ(enabled(res::ID_CAPTURE_STOP), r.stop);
        EXPECT_EQ(enabled(res::ID_CAPTURE_PAUSE), r.pause);
        EXPECT_EQ(enabled(res::ID_CAPTURE_SETTINGS), r.settings);
    }
    // Cleared so TearDown does not meet an active run.
    doc->busy = 0;
    view->captureActive = 0;
}

// Ticks save numbered JPEG frames and add each one as a tile. Pause carries a check mark while
// set. Reaching the frame limit or a failed grab stops the run with one message, and the stop
// command stops it too.
TEST_F(ScreenCaptureTest, RunsWriteFramesAsTilesAndPauseBearsACheckMark)
{
    view->rangeSet = 1;
    // Rect fields are left, top, right, bottom; this one is 3 wide and 2 high, which gives the
    // view picture its width of 3.
    view->captureRect = core::Rect{10, 20, 13, 22};
    doc->captureFolder = captureDir;
    doc->captureFolderChosen = 1;
    view->frameLimit = 1;
    ASSERT_TRUE(send(res::ID_CAPTURE_START));
    EXPECT_TRUE(view->captureTimer.isActive());
    // The default interval is 1000 ms, so each clock step below is one full interval.
    EXPECT_EQ(view->captureTimer.interval(), 1000);
    EXPECT_EQ(platform::CommandRouter::instance().query(res::ID_CAPTURE_PAUSE).check, 0);

    clock.now += 1000;
    view->OnCaptureTick();
    const QString path = captureDir + QStringLiteral("/pic_000001.jpg");
    EXPECT_TRUE(QFileInfo::exists(path));
    // The tile keeps the saved path, the file name and a temporary copy in the work folder.
    auto tiles = doc->tileEntries();
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_EQ(tiles.sourcePaths.back(), path.toStdString());
    EXPECT_EQ(tiles.names.back(), "pic_000001.jpg");
    EXPECT_EQ(tiles.tempPaths.back(), (doc->workFolderCopy + QStringLiteral("/kvq_tile_0.tmp")).toStdString());
    EXPECT_EQ(frame->tileList()->count(), 1);
    ASSERT_NE(doc->viewImage, nullptr);
    EXPECT_EQ(doc->viewImage->width, 3);

    // Sending pause twice sets the check and then clears it, so the run continues.
    ASSERT_TRUE(send(res::ID_CAPTURE_PAUSE));
    EXPECT_EQ(platform::CommandRouter::instance().query(res::ID_CAPTURE_PAUSE).check, 1);
    ASSERT_TRUE(send(res::ID_CAPTURE_PAUSE));

    // The frame limit is reached: the run stops before its message.
    prompts.calls.clear();
    // With a frame limit of 1, this tick ends the run and raises exactly one message.
    clock.now += 1000;
    view->OnCaptureTick();
    EXPECT_FALSE(view->captureTimer.isActive());
    EXPECT_EQ(view->captureActive, 0);
    ASSERT_EQ(prompts.calls.size(), 1u);
    EXPECT_EQ(prompts.calls[0].text, QStringLiteral("コマ撮り枚数が指定枚数に達しました。処理を停止します。"));

    // A failed grab keeps the picture and stops the run.
    view->frameLimit = 10;
    // The failed grab must leave this same picture pointer in the document.
    CQvImage* kept = doc->viewImage;
    ASSERT_TRUE(send(res::ID_CAPTURE_START));
    screen.fail = true;
    prompts.calls.clear();
    clock.now += 1000;
    view->OnCaptureTick();
    EXPECT_EQ(doc->viewImage, kept);
    EXPECT_FALSE(view->captureTimer.isActive());
    ASSERT_EQ(prompts.calls.size(), 1u);
    EXPECT_EQ(prompts.calls[0].text, QStringLiteral("画面を取り込めませんでした。"));
    screen.fail = false;

    // Stop by command kills the timer.
    ASSERT_TRUE(send(res::ID_CAPTURE_START));
    // A stop command sent straight after the start stops the timer and clears captureActive.
    ASSERT_TRUE(send(res::ID_CAPTURE_STOP));
    EXPECT_FALSE(view->captureTimer.isActive());
    EXPECT_EQ(view->captureActive, 0);
}

// While an editing step runs, a due tick grabs nothing and does not advance the count, but the
// timer keeps going.
TEST_F(ScreenCaptureTest, ATickDuringAnEditingCommandTakesNothing)
{
    view->rangeSet = 1;
    doc->captureFolder = captureDir;
    doc->captureFolderChosen = 1;
    ASSERT_TRUE(send(res::ID_CAPTURE_START));
    doc->editStepRunning = true;
    clock.now += 5000;
    view->OnCaptureTick();
    doc->editStepRunning = false;
    // Even 5000 ms after the start, no grab is taken.
    EXPECT_EQ(screen.grabs, 0);
    EXPECT_TRUE(view->captureTimer.isActive());
    EXPECT_EQ(view->captureCount, 0);
    send(res::ID_CAPTURE_STOP);
}

// Closing the frame stops the run at once. The frame then disappears through the event loop,
// within a ten-second limit.
TEST_F(ScreenCaptureTest, ClosingTheMainWindowDuringARunStopsItAndCloses)
{
    frame->show();
    settle();
    view->rangeSet = 1;
    doc->captureFolder = captureDir;
    doc->captureFolderChosen = 1;
    ASSERT_TRUE(send(res::ID_CAPTURE_START));
    frame->close();
    EXPECT_FALSE(view->captureTimer.isActive());
    EXPECT_EQ(view->captureActive, 0);
    QElapsedTimer t;
    t.start();
    while (frame->isVisible() && t.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_FALSE(frame->isVisible());
}

// Stopping the test loop right after starting it still leaves exactly one test frame. That frame
// is in the work folder and the tile list, but not among the document's tile entries.
TEST_F(ScreenCaptureTest, TestLoopStoppedAtOnceWritesOneFrame)
{
    ASSERT_TRUE(send(res::ID_CAPTURE_TEST_START));
    ASSERT_TRUE(send(res::ID_CAPTURE_TEST_STOP));
    doc->TestCapturePass();
    EXPECT_TRUE(QFileInfo::exists(doc->workFolder + QStringLiteral("/test000001.jpg")));
    EXPECT_FALSE(QFileInfo::exists(doc->workFolder + QStringLiteral("/test000002.jpg")));
    ASSERT_GE(frame->tileList()->count(), 1);
    EXPECT_EQ(frame->tileList()->item(0)->text(), QStringLiteral("test000001.jpg"));
    EXPECT_EQ(doc->testLoopStopped, 1);
    ASSERT_NE(doc->testLoopTimer, nullptr);
    EXPECT_FALSE(doc->testLoopTimer->isActive());
    EXPECT_EQ(doc->tileEntries().size(), 0u);
}

// The capture-area window's test shot grabs the window's outer frame without changing the range.
// Set range adopts that rect and hides the window. Reject also hides it and enables the range
// command again.
TEST_F(ScreenCaptureTest, CaptureAreaWindowShotRangeAndEscape)
{
    frame->show();
    ASSERT_TRUE(send(res::ID_CAPTURE_RANGE));
    QDialog* w = view->captureFrame->window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(view->captureRangeShown, 1);
    EXPECT_FALSE(enabled(res::ID_CAPTURE_RANGE));
    testing_support::saveShot(*w, QStringLiteral("CCaptureFrameDlg"));

    const core::Rect before{5, 6, 105, 86};
    view->captureRect = before;
    auto button = [&](int id) {
        QWidget* c = platform::DialogTemplate::find(w, id);
        return qobject_cast<QAbstractButton*>(c);
    };
    ASSERT_NE(button(res::IDC_CAPTURE_TEST_SHOT), nullptr);
    button(res::IDC_CAPTURE_TEST_SHOT)->click();
    settle();
    EXPECT_EQ(view->captureRect, before);
    EXPECT_EQ(screen.grabs, 1);
    const QRect g = w->frameGeometry();
    // core::Rect takes right and bottom as edges, so the expected rect is the frame's position
    // plus its size.
    const core::Rect expected{g.x(), g.y(), g.x() + g.width(), g.y() + g.height()};
    EXPECT_EQ(screen.last, expected);
    EXPECT_TRUE(w->isVisible());

    // Set range takes a second grab, so grabs reaches 2.
    button(res::IDC_CAPTURE_SET_RANGE)->click();
    settle();
    EXPECT_EQ(view->captureRect, expected);
    EXPECT_EQ(view->rangeSet, 1);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(view->captureRangeShown, 0);
    EXPECT_EQ(screen.grabs, 2);

    // Sending the range command again shows the same window object.
    ASSERT_TRUE(send(res::ID_CAPTURE_RANGE));
    EXPECT_TRUE(w->isVisible());
    w->reject();   // what Escape and the close box do
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(view->captureRangeShown, 0);
    EXPECT_TRUE(enabled(res::ID_CAPTURE_RANGE));
}

// OK stays disabled until a folder is picked. The frame limit is read even when unticked. On OK
// the disk limit is checked before the interval. The prefix input refuses "/" and holds at most 20
// characters. Accepted values are copied into the document and the view.
TEST_F(ScreenCaptureTest, SettingsNeedAFolderAndValidateInOrder)
{
    prompts.folderAnswers.push_back(captureDir);
    withSettings([&](CCaptureSettingsDlg& d) {
        // The control with id 1 is the settings dialog's OK button.
        EXPECT_FALSE(d.item<QWidget>(1)->isEnabled());
        EXPECT_TRUE(d.item<QLineEdit>(res::IDC_CAPTURE_FOLDER)->text().isEmpty());
        d.item<QAbstractButton>(res::IDC_CAPTURE_BROWSE)->click();
        EXPECT_TRUE(d.item<QWidget>(1)->isEnabled());
        testing_support::saveShot(d, QStringLiteral("CCaptureSettingsDlg"));
        // The free-space label shows whole gigabytes: available bytes divided by 2^30, rounded
        // down.
        const int64_t gb = QStorageInfo(captureDir).bytesAvailable() / 1073741824;
        EXPECT_EQ(d.item<QLabel>(res::IDC_CAPTURE_FREE_SPACE)->text(),
                  QStringLiteral("ディスクドライブの空き容量　・・・＞　%1GB").arg(gb));
        // Unticked, the frame limit is disabled but still read and copied back.
        d.item<QAbstractButton>(res::IDC_CAPTURE_STOP_ON_COUNT)->click();
        // Unticking disables the limit field; the value typed into it is still returned after OK.
        EXPECT_FALSE(d.item<QWidget>(res::IDC_CAPTURE_FRAME_LIMIT)->isEnabled());
        setText(d, res::IDC_CAPTURE_FRAME_LIMIT, "50");
        // Out of range: the disk limit is reported before the interval.
        prompts.calls.clear();
        // Both fields are out of range here; the first message is about the disk limit at 0, and
        // the dialog stays open.
        setText(d, res::IDC_CAPTURE_INTERVAL, "99");
        setText(d, res::IDC_CAPTURE_DISK_LIMIT, "0");
        d.item<QAbstractButton>(1)->click();
        ASSERT_FALSE(prompts.calls.empty());
        EXPECT_EQ(prompts.calls.back().text, QStringLiteral("1 から 100 までの整数を入力してください。"));
        EXPECT_TRUE(d.isVisible());
        setText(d, res::IDC_CAPTURE_DISK_LIMIT, "2");
        d.item<QAbstractButton>(1)->click();
        // With the disk limit fixed, the next OK reports the interval of 99, and the dialog is
        // still open.
        EXPECT_EQ(prompts.calls.back().text, QStringLiteral("100 から 600000 までの整数を入力してください。"));
        EXPECT_TRUE(d.isVisible());
        setText(d, res::IDC_CAPTURE_INTERVAL, "250");
        // "/" and a 21st character cannot be typed.
        auto* prefix = d.item<QLineEdit>(res::IDC_CAPTURE_PREFIX);
        // The whole "a/b" insertion is refused, and the 21-character insertion is cut to its first
        // 20 characters.
        prefix->clear();
        prefix->insert(QStringLiteral("a/b"));
        EXPECT_TRUE(prefix->text().isEmpty());
        prefix->insert(QStringLiteral("abcdefghijklmnopqrstu"));
        EXPECT_EQ(prefix->text(), QStringLiteral("abcdefghijklmnopqrst"));
        d.item<QAbstractButton>(1)->click();
    });
    EXPECT_EQ(doc->captureFolderChosen, 1);
    EXPECT_EQ(doc->captureFolder, captureDir);
    // stopOnCount is 0 because the click unticked it.
    EXPECT_EQ(view->stopOnCount, 0);
    EXPECT_EQ(view->frameLimit, 50);
    EXPECT_EQ(view->captureIntervalMs, 250);
    EXPECT_EQ(view->diskLimitGB, 2);
    EXPECT_EQ(view->capturePrefix, QStringLiteral("abcdefghijklmnopqrst"));
}

// Names already taken, including the one held by a dangling link, are skipped. Each new frame
// takes the next free number, and nothing is written through the link.
TEST_F(ScreenCaptureTest, FramesNeverReplaceFilesAlreadyInTheFolder)
{
    // An earlier run of the program left two frames; a dangling link holds a third name.
    auto put = [&](const char* name, const QByteArray& bytes) {
        QFile f(captureDir + QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    // Frames 1 and 2 exist with text contents that no JPEG could have.
    put("pic_000001.jpg", "first run 1");
    put("pic_000002.jpg", "first run 2");
    const QString gone = dir.filePath(QStringLiteral("gone.jpg"));
    // Frame 4's name is taken by a link to a file that does not exist.
    ASSERT_TRUE(QFile::link(gone, captureDir + QStringLiteral("/pic_000004.jpg")));

    view->rangeSet = 1;
    view->captureRect = core::Rect{0, 0, 4, 3};
    doc->captureFolder = captureDir;
    doc->captureFolderChosen = 1;
    // With a limit of 3, the run stops after writing three new frames; the loop gives it at most
    // four ticks.
    view->frameLimit = 3;
    ASSERT_TRUE(send(res::ID_CAPTURE_START));
    for (int tick = 0; tick < 4 && view->captureActive; ++tick) {
        clock.now += 1000;
        view->OnCaptureTick();
    }
    EXPECT_EQ(view->captureActive, 0);
    ASSERT_EQ(prompts.calls.size(), 1u);
    EXPECT_EQ(prompts.calls[0].text, QStringLiteral("コマ撮り枚数が指定枚数に達しました。処理を停止します。"));

    auto bytes = [&](const char* name) {
        QFile f(captureDir + QLatin1Char('/') + QLatin1String(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    EXPECT_EQ(bytes("pic_000001.jpg"), QByteArray("first run 1"));
    EXPECT_EQ(bytes("pic_000002.jpg"), QByteArray("first run 2"));
    // The link is still a link and its target was never created.
    EXPECT_TRUE(QFileInfo(captureDir + QStringLiteral("/pic_000004.jpg")).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(gone));
    // The new frames take numbers 3, 5 and 6 and begin with the JPEG start marker.
    const std::vector<std::string> frames = {"pic_000003.jpg", "pic_000005.jpg", "pic_000006.jpg"};
    for (const std::string& name : frames)
        EXPECT_TRUE(bytes(name.c_str()).startsWith("\xFF\xD8")) << name;
    EXPECT_EQ(doc->tileEntries().names, frames);
    // The counter ends at 6 because skipped names advance it as well.
    EXPECT_EQ(view->captureCount, 6);
}

// A session whose screen cannot be read.
struct WaylandUnderX11 : edit::ScreenSession {
    // The X11 platform name, with an environment that reports a Wayland session type; every other
    // variable reads as empty.
    WaylandUnderX11()
    {
        platform = "xcb";
        environment = [](const char* name) {
            return std::string(name) == "XDG_SESSION_TYPE" ? "wayland" : "";
        };
    }
};

// On xcb the screen is readable unless the session type is wayland or WAYLAND_DISPLAY is set.
// Wayland platforms are never readable. Offscreen is readable whatever the environment says.
TEST(ScreenSession, TheScreenCannotBeReadOnWayland)
{
    struct Row {
        const char* platform;
        std::map<std::string, std::string> environment;
        bool readable;
    };
    const std::vector<Row> rows = {
        {"xcb", {}, true},
        {"xcb", {{"XDG_SESSION_TYPE", "x11"}}, true},
        {"xcb", {{"XDG_SESSION_TYPE", "wayland"}}, false},
        {"xcb", {{"WAYLAND_DISPLAY", "wayland-0"}}, false},
        {"xcb", {{"XDG_SESSION_TYPE", "x11"}, {"WAYLAND_DISPLAY", "wayland-0"}}, false},
        {"wayland", {}, false},
        {"wayland-egl", {{"XDG_SESSION_TYPE", "wayland"}}, false},
        // Off the desktop the platform reads its own windows.
        {"offscreen", {{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-0"}}, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.platform + std::string(" ") + std::to_string(r.environment.size()));
        // Unset variables come back as empty strings, the same as variables set to nothing.
        const edit::ScreenSession session{r.platform, [&](const char* name) {
                                              const auto it = r.environment.find(name);
                                              return it == r.environment.end() ? std::string() : it->second;
                                          }};
        EXPECT_EQ(edit::ScreenReadable(session), r.readable);
    }
}

// With an unreadable session, each of the four capture actions raises exactly one message, grabs
// nothing and leaves its window as it was.
TEST_F(ScreenCaptureTest, WhereTheScreenCannotBeReadCaptureSaysSoAndStartsNothing)
{
    frame->show();
    view->rangeSet = 1;
    doc->captureFolder = captureDir;
    doc->captureFolderChosen = 1;
    // The capture-area window is up from before.
    ASSERT_TRUE(send(res::ID_CAPTURE_RANGE));
    // The area window is hidden and marked not shown, so the range row can show that the command
    // does not bring it back.
    QDialog* area = view->captureFrame->window();
    ASSERT_NE(area, nullptr);
    area->hide();
    view->captureRangeShown = 0;
    // A mode window is created for the frame so its test shot can be checked too.
    CCaptureStartDlg modeWindow(frame);
    ASSERT_TRUE(modeWindow.Create());

    const WaylandUnderX11 session;
    edit::setScreenSession(&session);
    struct Row {
        const char* name;
        std::function<void()> act;
        std::function<void()> check;
    };
    const std::vector<Row> rows = {
        {"start", [&] { ASSERT_TRUE(send(res::ID_CAPTURE_START)); },
         [&] {
             EXPECT_FALSE(view->captureTimer.isActive());
             EXPECT_EQ(view->captureActive, 0);
         }},
        {"range", [&] { ASSERT_TRUE(send(res::ID_CAPTURE_RANGE)); },
         [&] {
             EXPECT_FALSE(area->isVisible());
             EXPECT_EQ(view->captureRangeShown, 0);
         }},
        {"capture-area test shot",
         [&] {
             area->show();
             auto* shot = qobject_cast<QAbstractButton*>(
                 platform::DialogTemplate::find(area, res::IDC_CAPTURE_TEST_SHOT));
             ASSERT_NE(shot, nullptr);
             shot->click();
         },
         [&] { EXPECT_TRUE(area->isVisible()); }},
        {"mode window test shot", [&] { modeWindow.OnTestShot(); },
         [&] { EXPECT_TRUE(modeWindow.isVisible()); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        prompts.calls.clear();
        r.act();
        settle();
        ASSERT_EQ(prompts.calls.size(), 1u);
        EXPECT_EQ(prompts.calls[0].text, QStringLiteral("画面を取り込めませんでした。"));
        EXPECT_EQ(screen.grabs, 0);
        r.check();
    }
    // The session is reset to null and the area window hidden, so later tests start without
    // either.
    edit::setScreenSession(nullptr);
    area->hide();
}

// The screen's own grabber on the offscreen platform, which paints the windows shown.
TEST(QtScreenGrabber, ReadsAWindowBottomUpInBlueGreenRedAndNothingOffTheScreens)
{
    // Four quarters of known colours in a frameless window at the screen's corner.
    auto colourAt = [](int x, int y) {
        // The quarters split the 20×10 window at x 10 and y 5.
        static const QRgb quarters[2][2] = {{qRgb(10, 20, 30), qRgb(200, 100, 50)},
                                            {qRgb(1, 2, 3), qRgb(250, 240, 230)}};
        // Indexed row first; (12,6) lands in row 1, column 1, giving (250,240,230).
        return quarters[y >= 5][x >= 10];
    };
    // The frameless window paints its pixels exactly, with no border to shift positions.
    class Quarters : public QWidget {
    public:
        std::function<QRgb(int, int)> colour;
        Quarters() : QWidget(nullptr, Qt::FramelessWindowHint) {}

    protected:
        void paintEvent(QPaintEvent*) override
        {
            QPainter p(this);
            for (int y = 0; y < height(); ++y)
                for (int x = 0; x < width(); ++x)
                    p.fillRect(x, y, 1, 1, QColor(colour(x, y)));
        }
    } window;
    window.colour = colourAt;
    window.setGeometry(0, 0, 20, 10);
    window.show();
    QElapsedTimer waited;
    waited.start();
    // Waits up to ten seconds for the window to be exposed, then repaints so the offscreen
    // platform holds its pixels.
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) && waited.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    window.repaint();
    QApplication::processEvents();

    edit::ScreenGrabber& grabber = edit::screenGrabber();
    struct Shot {
        const char* name;
        core::Rect rect;
    };
    // Inside the window: five columns (rows padded to 16 bytes) across all four quarters;
    // over the screen's corner: what lies outside the screen is black.
    for (const Shot& s : {Shot{"inside", {8, 3, 13, 7}}, Shot{"over the corner", {-3, -2, 4, 3}}}) {
        // The first rect is 5×4 and crosses both splits. The second starts at (-3,-2), so parts of
        // it lie off the screen and must read as black.
        SCOPED_TRACE(s.name);
        const std::unique_ptr<CQvImage> p = grabber.grab(s.rect);
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->width, s.rect.width());
        ASSERT_EQ(p->height, s.rect.height());
        EXPECT_EQ(p->bytesPerPixel, 3);
        const size_t stride = p->Stride();
        for (int y = 0; y < p->height; ++y)
            for (int x = 0; x < p->width; ++x) {
                const int sx = s.rect.left + x, sy = s.rect.top + y;
                // Any pixel left of or above the screen origin is expected to be black.
                const QRgb want = sx < 0 || sy < 0 ? qRgb(0, 0, 0) : colourAt(sx, sy);
                // Rows are stored bottom first, so picture row y lies at height-1-y, and each
                // pixel is stored as blue, green, red.
                const uint8_t* px = p->pixels + stride * size_t(p->height - 1 - y) + 3 * size_t(x);
                EXPECT_EQ(px[0], qBlue(want)) << x << "," << y;
                EXPECT_EQ(px[1], qGreen(want)) << x << "," << y;
                EXPECT_EQ(px[2], qRed(want)) << x << "," << y;
            }
    }
    // Off every screen there is nothing to read.
    const QRect screens = QGuiApplication::primaryScreen()->virtualGeometry();
    // The rects lie wholly left of and above the screens, wholly right of them, and wholly below
    // them; each grab gives null.
    for (const core::Rect& off : {core::Rect{-50, -40, -10, -10},
                                  core::Rect{screens.right() + 1, 0, screens.right() + 41, 30},
                                  core::Rect{0, screens.bottom() + 100, 30, screens.bottom() + 130}}) {
        SCOPED_TRACE(off.left);
        EXPECT_EQ(grabber.grab(off), nullptr);
    }
}

// FramePictureFromImage stores rows bottom first, each pixel as blue, green, red, with rows padded
// to a multiple of four bytes. DrawScaled still draws the top row at the top.
TEST(ScreenFramePicture, RowsBottomFirstInBlueGreenRed)
{
    QImage image(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            image.setPixel(x, y, qRgb(10 * x + 1, 100 + y, 200 + x + 3 * y));
    const std::unique_ptr<CQvImage> p = edit::FramePictureFromImage(image);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->bytesPerPixel, 3);
    // Three pixels of three bytes make 9 bytes, padded to 12.
    ASSERT_EQ(p->Stride(), 12u);
    ASSERT_TRUE(p->HasPixels());
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            // Picture row y sits at row 1-y of the buffer.
            const uint8_t* px = p->pixels + 12 * (1 - y) + 3 * x;
            EXPECT_EQ(px[0], 200 + x + 3 * y);
            EXPECT_EQ(px[1], 100 + y);
            EXPECT_EQ(px[2], 10 * x + 1);
        }
    // Drawn 1:1 and scaled, the top row stays on top.
    for (float scale : {1.0f, 4.0f}) {
        QImage canvas(12, 8, QImage::Format_RGB32);
        canvas.fill(Qt::black);
        QPainter painter(&canvas);
        p->DrawScaled(painter, scale);
        painter.end();
        SCOPED_TRACE(scale);
        EXPECT_EQ(qGreen(canvas.pixel(0, 0)), 100);
        // The bottom row ends at y = 2×scale - 1: row 1 at scale 1 and row 7 at scale 4.
        EXPECT_EQ(qGreen(canvas.pixel(0, int(scale * 2) - 1)), 101);
    }
}

} // namespace
