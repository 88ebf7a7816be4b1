// The document's background-picture, back/forward and tile-list commands and the
// enabling of the mosaic commands, sent through the router as the menus send them.
#include "app/MainFrame.h"
#include "app/VelmoraView.h"
#include "document/VelmoraDoc.h"
#include "image/Ik5.h"
#include "image/QvImage.h"
#include "mosaic/BackgroundRotationDlg.h"
#include "mosaic/RZNView.h"
#include "platform/CommandRouter.h"
#include "platform/EventPump.h"
#include "platform/InputBlocker.h"
#include "platform/Profile.h"
#include "platform/ScriptedPrompts.h"
#include "resources/Ids.h"
#include "support/DialogShots.h"
#include "support/MainFrameFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace res;

using testing_support::settle;

namespace {

// Converts a Qt path to the 8-bit file-name encoding used by the image routines, which take
// std::string paths.
std::string local(const QString& path) { return QFile::encodeName(path).toStdString(); }

// A w × h picture of one grey level, top-down rows; `corner` paints its top-left quarter red.
CQvImage* makePicture(int w, int h, uint8_t grey = 40, bool corner = false)
{
    // The caller owns the returned image. The width, height and bytes per pixel are set before
    // EnsurePixels, which sizes the buffer from them.
    auto* img = new CQvImage;
    img->width = w;
    img->height = h;
    img->bytesPerPixel = 3;
    img->EnsurePixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Rows are stored bottom-up, so row y counted from the top lives at buffer row h - 1 -
            // y.
            uint8_t* p = img->pixels + size_t(h - 1 - y) * img->Stride() + size_t(x) * 3;
            const bool red = corner && x < w / 2 && y < h / 2;
            // Bytes are in blue, green, red order, so red is 0, 0, 255. For 64 × 32 the red
            // quarter covers x < 32 and y < 16, counted from the top.
            p[0] = red ? 0 : grey;
            p[1] = red ? 0 : grey;
            p[2] = red ? 255 : grey;
        }
    return img;
}

// Red at (x, y), y counted from the top (JPEG: roughly).
bool isRed(const CQvImage& img, int x, int y)
{
    const uint8_t* p = img.pixels + size_t(img.height - 1 - y) * img.Stride() + size_t(x) * 3;
    // Loose thresholds (red above 180, the other two below 80) let the check survive JPEG loss at
    // the edges of the red area.
    return p[2] > 180 && p[0] < 80 && p[1] < 80;
}

// Runs on MainFrameFixture built with 1000 and 700. SetUp writes the red-cornered photograph once
// per test, and the helpers send commands through the router just as the menus do.
class BackgroundCommandsTest : public testing_support::MainFrameFixture {
protected:
    BackgroundCommandsTest() : MainFrameFixture(1000, 700) {}

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(MainFrameFixture::SetUp());
        // A 64 × 32 photograph whose top-left quarter is red.
        std::unique_ptr<CQvImage> photo(makePicture(64, 32, 40, true));
        // The upper-case .JPG extension tests the open dialog's case handling.
        ASSERT_TRUE(photo->SaveJpeg(local(photoPath())));
    }

    QString photoPath() const { return dir.filePath("Photo.JPG"); }
    bool send(int id) { return platform::CommandRouter::instance().execute(id); }
    bool enabled(int id) { return platform::CommandRouter::instance().query(id).enabled; }

    // Opens `path` as the background; the rotation question is answered with `choice`
    // (-1 Cancel). True when the question came up, with "そのまま" checked at first.
    bool openBackground(const QString& path, int choice)
    {
        // The path is queued as the open dialog's answer before the command is sent, since the
        // dialog consumes it inside send().
        prompts.openAnswers.push_back(path);
        bool asked = false;
        // A zero-delay timer fires once the rotation dialog's modal loop runs. When no such dialog
        // is up, for example after a file that fails to open, it returns and asked stays false.
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<CBackgroundRotationDlg*>(QApplication::activeModalWidget());
            if (!dlg)
                return;
            asked = dlg->item<QAbstractButton>(IDC_ROTATION_NONE)->isChecked();
            testing_support::saveShot(*dlg, QStringLiteral("background-rotation"));
            if (choice < 0) {
                // Button 2 cancels and button 1 accepts. The radio button is picked as
                // IDC_ROTATION_NONE plus the choice, so choice 1 turns right, 2 left and 3 a half
                // turn.
                dlg->item<QAbstractButton>(2)->click();
                return;
            }
            dlg->item<QAbstractButton>(IDC_ROTATION_NONE + choice)->click();
            dlg->item<QAbstractButton>(1)->click();
        });
        send(ID_MOSAIC_OPEN_BACKGROUND);
        // settle() lets the timer fire even when no dialog came up, before the locals the lambda
        // holds by reference go out of scope.
        settle();
        return asked;
    }

    void writeSnapshot(int n, CQvImage* picture)
    {
        // Takes ownership of the picture, so it is freed after being written to the document's
        // snapshot file n.
        std::unique_ptr<CQvImage> owned(picture);
        owned->WriteTempFile(local(doc->GetTempFilePath(n)));
    }

};

} // namespace

TEST_F(BackgroundCommandsTest, OpeningShowsThePictureFittedAndOffersOneTurn)
{
    struct Case {
        const char* name;
        int choice;      // -1 Cancel, else the radio button's value
        int w, h;
        QPoint redCorner;   // a pixel inside the red quarter, top-down
    };
    // Cancelling the rotation question still opens the picture, just unturned, as in the first
    // case.
    const Case cases[] = {
        {"as it is", 0, 64, 32, {4, 4}},
        {"cancelled", -1, 64, 32, {4, 4}},
        {"right", 1, 32, 64, {27, 4}},    // top-left goes to the top right
        {"left", 2, 32, 64, {4, 59}},     // top-left goes to the bottom left
        {"half", 3, 64, 32, {59, 27}},    // top-left goes to the bottom right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Actual size is set first, so fitToWindow = 1 afterwards shows that opening the
        // background switched the view to fit by itself.
        frame->GetMosaicView()->OnViewActualSize();
        ASSERT_TRUE(openBackground(photoPath(), c.choice));
        ASSERT_NE(doc->backgroundImage, nullptr);
        const CQvImage& bg = *doc->backgroundImage;
        EXPECT_EQ(bg.width, c.w);
        EXPECT_EQ(bg.height, c.h);
        EXPECT_TRUE(isRed(bg, c.redCorner.x(), c.redCorner.y()));
        // The point mirrored through the centre must not be red. For the right turn, (27, 4)
        // mirrors to (31 - 27, 63 - 4) = (4, 59), the bottom-left corner.
        EXPECT_FALSE(isRed(bg, bg.width - 1 - c.redCorner.x(), bg.height - 1 - c.redCorner.y()));
        EXPECT_EQ(doc->backgroundShown, 1);
        CRZNView* viewer = frame->GetMosaicView();
        EXPECT_EQ(viewer->fitToWindow, 1);
        const QSize pane = viewer->viewport()->size();
        // Fit uses the smaller of the two scale ratios; a 640 × 480 pane and a 64 × 32 picture
        // give min(10, 15) = 10.
        EXPECT_FLOAT_EQ(viewer->zoom, float(std::min(double(pane.width()) / c.w, double(pane.height()) / c.h)));
        // After opening, input is no longer blocked and no override cursor is left set.
        EXPECT_FALSE(platform::InputBlocker::isBlocked());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
    // The open dialog offers JPEG files whatever the case of their extension.
    ASSERT_FALSE(prompts.calls.empty());
    const QString filter = prompts.calls.front().filter;
    const QString shown = platform::caseInsensitivePatterns(platform::qtFileFilter(filter));
    // The text inside the last parentheses of the displayed filter becomes the wildcard pattern
    // matched below.
    const QString pattern = shown.section(QLatin1Char('('), -1).chopped(1);
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern));
    for (const char* name : {"a.jpg", "b.JPG", "c.jpeg", "d.Jpeg"})
        EXPECT_TRUE(re.match(QString::fromLatin1(name)).hasMatch()) << name;
    EXPECT_FALSE(re.match(QStringLiteral("e.png")).hasMatch());
    EXPECT_EQ(filter, QStringLiteral("Jpegファイル(*.jpg,*.jpeg)|*.jp*g||"));
}

TEST_F(BackgroundCommandsTest, AFileThatIsNoPictureLeavesNoBackgroundAndSaysSoTwice)
{
    // A picture is already loaded, to show that a failed open drops it rather than keeping it.
    doc->backgroundImage = makePicture(10, 10);
    QFile text(dir.filePath("notes.jpg"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    // false here means the rotation question never came up, since the file failed to load first.
    EXPECT_FALSE(openBackground(text.fileName(), 0));
    EXPECT_EQ(doc->backgroundImage, nullptr);
    const std::vector<QString> expected = {
        QStringLiteral("ファイルを開くことができませんでした。"),
        QStringLiteral("クオリンはPCにインストールし、アプリケーションメニューから起動するようにしてください。"
                       "それでもうまくいかない場合は、他のソフトをすべて終了した状態で試してみてください。"),
    };
    // Exactly two messages are shown, in this order.
    EXPECT_EQ(prompts.messages(), expected);
    EXPECT_FALSE(platform::InputBlocker::isBlocked());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // The viewer is grey again.
    const QImage shot = frame->GetMosaicView()->viewport()->grab().toImage();
    // With no background, the mosaic viewer paints plain grey (128, 128, 128).
    EXPECT_EQ(shot.pixel(5, 5), qRgb(128, 128, 128));
}

namespace {

// The program's own dialogs and message boxes; only the file to open is scripted.
class OpenAnswerPrompts : public platform::Prompts {
public:
    QString answer;

protected:
    // Every open dialog returns answer; the program's own rotation dialog and message boxes run
    // unscripted.
    QString showOpenDialog(platform::FileKind, const QString&, const QString&, const QString&) override
    {
        return answer;
    }
};

} // namespace

TEST_F(BackgroundCommandsTest, TheWaitCursorIsLiftedWhileAQuestionOrAMessageIsUpAndBackAfter)
{
    OpenAnswerPrompts real;
    platform::ScopedPrompts use{real};
    QFile text(dir.filePath("notes.jpg"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();

    // Each dialog in turn (the question by name, a message by its text), and whether an
    // override cursor was set while it was up.
    std::vector<std::string> shown;
    std::vector<bool> cursorSet;
    bool turnAsked = false;
    std::optional<bool> waitCursorWhileTurning;
    // A zero-interval timer fires on every pass of any event loop, including the modal loops of
    // the dialogs, and acts on whichever modal widget is up.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* question = qobject_cast<CBackgroundRotationDlg*>(modal)) {
            shown.push_back("rotation");
            cursorSet.push_back(QGuiApplication::overrideCursor() != nullptr);
            // Picks the right turn and accepts, so the 64 × 32 photograph comes back 32 wide.
            question->item<QAbstractButton>(IDC_ROTATION_NONE + 1)->click();
            question->item<QAbstractButton>(1)->click();
            turnAsked = true;
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            shown.push_back(box->text().toStdString());
            cursorSet.push_back(QGuiApplication::overrideCursor() != nullptr);
            box->accept();
        } else if (turnAsked && !waitCursorWhileTurning && platform::insidePump()) {
            // The turn drains events between its rows.
            const QCursor* cursor = QGuiApplication::overrideCursor();
            waitCursorWhileTurning = cursor && cursor->shape() == Qt::WaitCursor;
        }
    });
    watch.start(0);

    real.answer = photoPath();
    send(ID_MOSAIC_OPEN_BACKGROUND);
    // The dialog ran to its end inside send(), so the turned picture is present by the time send()
    // returns.
    ASSERT_NE(doc->backgroundImage, nullptr);
    EXPECT_EQ(doc->backgroundImage->width, 32) << "turned right";
    real.answer = text.fileName();
    send(ID_MOSAIC_OPEN_BACKGROUND);
    // The watch is stopped before the locals it captures go out of scope.
    watch.stop();

    const std::vector<std::string> expected = {
        "rotation",
        "ファイルを開くことができませんでした。",
        "クオリンはPCにインストールし、アプリケーションメニューから起動するようにしてください。"
        "それでもうまくいかない場合は、他のソフトをすべて終了した状態で試してみてください。",
    };
    EXPECT_EQ(shown, expected);
    // No override cursor was set while any of the three dialogs was up, yet the wait cursor was
    // set during the turn, and none is left afterwards.
    EXPECT_EQ(cursorSet, std::vector<bool>(3, false));
    EXPECT_EQ(waitCursorWhileTurning, std::optional<bool>(true));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(BackgroundCommandsTest, CancelInTheOpenDialogOrBusyChangesNothing)
{
    CQvImage* old = makePicture(10, 10);
    doc->backgroundImage = old;
    // With no queued answer, the open dialog counts as cancelled and the same picture object is
    // kept.
    send(ID_MOSAIC_OPEN_BACKGROUND);   // no answer queued: cancelled
    EXPECT_EQ(doc->backgroundImage, old);
    doc->busy = 1;
    prompts.openAnswers.push_back(photoPath());
    // The handler is called directly, bypassing the router's enabling. While busy it returns
    // before asking anything, so the queued answer stays unused.
    doc->OnOpenBackgroundImage();
    EXPECT_EQ(doc->backgroundImage, old);
    EXPECT_EQ(prompts.openAnswers.size(), 1u);
}

TEST_F(BackgroundCommandsTest, OpeningAfterACompletedRunEndsBackAndForwardAndAllowsANewMosaic)
{
    writeSnapshot(0, makePicture(8, 4));
    writeSnapshot(1, makePicture(8, 4, 90));
    doc->backgroundImage = makePicture(8, 4, 90);
    doc->viewImage = makePicture(5, 5);
    doc->backgroundShown = 0;
    doc->backgroundSaved = 1;
    doc->mosaicSaved = 1;
    doc->settingsConfirmed = 1;
    // Before the open, back is enabled while settings and creation are not.
    EXPECT_TRUE(enabled(ID_MOSAIC_BACK));
    EXPECT_FALSE(enabled(ID_MOSAIC_SETTINGS));
    EXPECT_FALSE(enabled(ID_MOSAIC_CREATE_HQ));

    ASSERT_TRUE(openBackground(photoPath(), 0));
    // Opening a new background deletes both snapshot files and clears both saved flags, which
    // turns back and forward off and settings and creation on.
    EXPECT_FALSE(QFile::exists(doc->GetTempFilePath(0)));
    EXPECT_FALSE(QFile::exists(doc->GetTempFilePath(1)));
    EXPECT_EQ(doc->backgroundSaved, 0);
    EXPECT_EQ(doc->mosaicSaved, 0);
    EXPECT_FALSE(enabled(ID_MOSAIC_BACK));
    EXPECT_FALSE(enabled(ID_MOSAIC_FORWARD));
    EXPECT_TRUE(enabled(ID_MOSAIC_SETTINGS));
    EXPECT_TRUE(enabled(ID_MOSAIC_CREATE_HQ));
    EXPECT_TRUE(enabled(ID_MOSAIC_VIEW_FAST));
}

TEST_F(BackgroundCommandsTest, BackAndForwardSwitchBetweenTheTwoSnapshots)
{
    writeSnapshot(0, makePicture(40, 30, 20));
    writeSnapshot(1, makePicture(80, 60, 200));
    // The run's background is 40 × 30 and the mosaic is 80 × 60, matching the two snapshots
    // written above.
    doc->runBackgroundWidth = 40;
    doc->runBackgroundHeight = 30;
    doc->mosaicWidth = 80;
    doc->mosaicHeight = 60;
    doc->backgroundImage = makePicture(80, 60, 200);
    doc->backgroundShown = 0;
    doc->backgroundSaved = 1;
    doc->mosaicSaved = 1;
    CRZNView* viewer = frame->GetMosaicView();
    // Fit is switched on first, so each switch below has to refit the zoom to the new picture's
    // size.
    viewer->OnViewFit();

    ASSERT_TRUE(send(ID_MOSAIC_BACK));
    ASSERT_NE(doc->backgroundImage, nullptr);
    EXPECT_EQ(doc->backgroundImage->width, 40);
    // Exactly 20 is read back, so the snapshot file keeps pixel values unchanged, unlike the JPEG
    // used for the photograph.
    EXPECT_EQ(doc->backgroundImage->pixels[0], 20);
    // Back loads snapshot 0 and marks the background as shown; forward loads snapshot 1 and clears
    // the flag. Each leaves only the other direction enabled.
    EXPECT_EQ(doc->backgroundShown, 1);
    const QSize pane = viewer->viewport()->size();
    // Refitted to the 40 × 30 picture: the smaller of the pane's width / 40 and height / 30.
    EXPECT_FLOAT_EQ(viewer->zoom, float(std::min(pane.width() / 40.0, pane.height() / 30.0)));
    EXPECT_FALSE(enabled(ID_MOSAIC_BACK));
    EXPECT_TRUE(enabled(ID_MOSAIC_FORWARD));

    ASSERT_TRUE(send(ID_MOSAIC_FORWARD));
    EXPECT_EQ(doc->backgroundImage->width, 80);
    EXPECT_EQ(doc->backgroundImage->pixels[0], 200);
    EXPECT_EQ(doc->backgroundShown, 0);
    EXPECT_FLOAT_EQ(viewer->zoom, float(std::min(pane.width() / 80.0, pane.height() / 60.0)));
    EXPECT_TRUE(enabled(ID_MOSAIC_BACK));
    EXPECT_FALSE(enabled(ID_MOSAIC_FORWARD));
}

TEST_F(BackgroundCommandsTest, ASnapshotThatCannotBeReadChangesNothingButSaysSo)
{
    const std::vector<QString> cannotOpen = {QStringLiteral("ファイルを開くことができませんでした。")};
    struct Case {
        const char* name;
        QByteArray bytes;   // empty: the file is missing
    };
    QByteArray shortRows("\x04\0\0\0\x04\0\0\0", 8);
    shortRows.append(10, '\x11');
    const Case cases[] = {
        {"missing", {}},
        {"rows missing", shortRows},
        {"negative width", QByteArray("\xff\xff\xff\xff\x04\0\0\0", 8)},
    };
    // Each case writes the same bytes to both snapshot files, or removes both when the bytes are
    // empty.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int n : {0, 1}) {
            QFile::remove(doc->GetTempFilePath(n));
            if (!c.bytes.isEmpty()) {
                QFile f(doc->GetTempFilePath(n));
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(c.bytes);
            }
        }
        delete doc->backgroundImage;
        CQvImage* shown = makePicture(16, 8);
        doc->backgroundImage = shown;
        doc->backgroundSaved = doc->mosaicSaved = 1;
        doc->backgroundShown = 0;
        // Recorded calls are cleared before each command, so each command is shown to give exactly
        // one message.
        prompts.calls.clear();
        doc->OnMosaicBack();
        // A snapshot that cannot be read keeps the same picture object and the same shown flag, in
        // both directions.
        EXPECT_EQ(doc->backgroundImage, shown);
        EXPECT_EQ(doc->backgroundShown, 0);
        EXPECT_EQ(prompts.messages(), cannotOpen);
        doc->backgroundShown = 1;
        prompts.calls.clear();
        doc->OnMosaicForward();
        EXPECT_EQ(doc->backgroundImage, shown);
        EXPECT_EQ(doc->backgroundShown, 1);
        EXPECT_EQ(prompts.messages(), cannotOpen);
    }
}

TEST_F(BackgroundCommandsTest, ClearingTheTileListAsksFirst)
{
    for (const char* name : {"a.jpg", "b.jpg"}) {
        // Each tile goes both into the document's entries and, at row 0, into the frame's list,
        // keeping the two in step.
        doc->tileEntries().append({std::string("/x/") + name, name, "", 1, 0});
        frame->InsertListItem(QString::fromLatin1(name), 0);
    }
    doc->viewImage = makePicture(5, 5);
    ASSERT_TRUE(enabled(ID_TILE_CLEAR_LIST));
    // While the list has lines, adding a folder is disabled and clearing is enabled.
    ASSERT_FALSE(enabled(ID_TILE_ADD_FOLDER));

    prompts.messageAnswers.push_back(QMessageBox::No);
    // Answering No to the question changes nothing: both entries, both lines and the view image
    // stay.
    send(ID_TILE_CLEAR_LIST);
    ASSERT_EQ(prompts.calls.size(), 1u);
    EXPECT_EQ(prompts.calls[0].text, QStringLiteral("コマ画像リストをクリアしますか。"));
    EXPECT_EQ(prompts.calls[0].buttons, int(QMessageBox::Yes | QMessageBox::No));
    EXPECT_EQ(doc->tileNames.size(), 2u);
    EXPECT_EQ(frame->GetListCount(), 2);
    EXPECT_NE(doc->viewImage, nullptr);

    prompts.messageAnswers.push_back(QMessageBox::Yes);
    send(ID_TILE_CLEAR_LIST);
    // After Yes, the entries are empty and consistent, the parallel source, enabled and use-count
    // lists are emptied too, and the view image is dropped.
    EXPECT_TRUE(doc->tileEntries().size() == 0 && doc->tileEntries().consistent());
    EXPECT_TRUE(doc->tileSourcePaths.empty() && doc->tileEnabled.empty() && doc->tileUseCount.empty());
    EXPECT_EQ(frame->GetListCount(), 0);
    EXPECT_EQ(doc->viewImage, nullptr);
    EXPECT_TRUE(enabled(ID_TILE_ADD_FOLDER));
    EXPECT_FALSE(enabled(ID_TILE_CLEAR_LIST));
}

TEST_F(BackgroundCommandsTest, TileFilesAreDeletedOneByOneAndReducedTilesLoad)
{
    // A reduced tile that can be loaded, one that is missing, and a folder in the way of a
    // deletion: the others are still removed.
    const QString good = dir.filePath("work/kvq_a.tmp");
    std::unique_ptr<CQvImage> tile(makePicture(6, 4));
    ASSERT_TRUE(tile->SaveJpeg(local(good)));
    const QString blocked = dir.filePath("work/kvq_b.tmp");
    // A non-empty folder at a tile's path keeps that one deletion from succeeding.
    ASSERT_TRUE(QDir().mkpath(blocked + "/inside"));
    const QString last = dir.filePath("work/kvq_c.tmp");
    QFile(last).open(QIODevice::WriteOnly);
    for (const QString& p : {good, blocked, dir.filePath("work/kvq_missing.tmp"), last})
        doc->tileEntries().append({"/src.jpg", "src.jpg", local(p), 1, 0});

    EXPECT_TRUE(doc->LoadTileImage(0));
    ASSERT_NE(doc->tileImage, nullptr);
    EXPECT_EQ(doc->tileImage->width, 6);
    // Loading a missing file returns false and also clears the tile image left by the load before.
    // An index of 9, past the four entries, returns false as well.
    EXPECT_FALSE(doc->LoadTileImage(2));
    EXPECT_EQ(doc->tileImage, nullptr);
    EXPECT_FALSE(doc->LoadTileImage(9));

    doc->DeleteTileTempFiles();
    EXPECT_FALSE(QFile::exists(good));
    EXPECT_TRUE(QFileInfo(blocked).isDir());
    // A failed deletion does not stop the loop; the file after the blocked folder is still
    // removed.
    EXPECT_FALSE(QFile::exists(last));
    // The blocked folder is removed by the test itself, since deleting the tile files left it in
    // place.
    QDir(blocked).removeRecursively();
}

TEST_F(BackgroundCommandsTest, CommandsAreEnabledByState)
{
    // Each group holds ids that share one enabling rule, so a state lists the groups it expects on
    // rather than single ids.
    enum Cmd { Open, AddFile, AddFolder, Clear, Back, Forward, Create, Fit };
    const std::map<Cmd, std::vector<int>> ids = {
        {Open, {ID_MOSAIC_OPEN_BACKGROUND}}, {AddFile, {ID_TILE_ADD_FILE}}, {AddFolder, {ID_TILE_ADD_FOLDER}},
        {Clear, {ID_TILE_CLEAR_LIST}},       {Back, {ID_MOSAIC_BACK}},       {Forward, {ID_MOSAIC_FORWARD}},
        {Create, {ID_MOSAIC_CREATE_HQ, ID_MOSAIC_CREATE_FAST, ID_MOSAIC_VIEW_HQ, ID_MOSAIC_VIEW_FAST}},
        {Fit, {ID_MOSAICVIEW_FIT, ID_MOSAICVIEW_ACTUAL_SIZE}},
    };
    struct State {
        const char* name;
        bool picture, tiles;
        int shown, bgSaved, mosaicSaved, confirmed, busy, capture, captureArea;
        std::vector<Cmd> on;
    };
    // Compare "background shown" with "capture area shown": the only differences are the capture
    // area and the saved flags, yet the capture area turns Create off. A busy document or an
    // active capture leaves at most Forward and Fit.
    const State states[] = {
        {"nothing shown", false, false, 1, 0, 0, 0, 0, 0, 0, {Open, AddFile, AddFolder}},
        {"confirmed but no picture", false, true, 1, 0, 0, 1, 0, 0, 0, {Open, AddFile, Clear}},
        {"background shown", true, true, 1, 0, 0, 1, 0, 0, 0, {Open, AddFile, Clear, Create, Fit}},
        {"background shown, not confirmed", true, false, 1, 0, 0, 0, 0, 0, 0, {Open, AddFile, AddFolder, Fit}},
        {"gone back", true, true, 1, 1, 1, 1, 0, 0, 0, {Open, AddFile, Clear, Forward, Create, Fit}},
        {"mosaic shown", true, true, 0, 1, 1, 1, 0, 0, 0, {Open, AddFile, Clear, Back, Fit}},
        {"busy", true, true, 0, 1, 1, 1, 1, 0, 0, {Fit}},
        {"busy on the background", true, false, 1, 1, 1, 1, 1, 0, 0, {Fit}},
        {"capture active", true, true, 1, 1, 1, 1, 0, 1, 0, {Forward, Fit}},
        {"capture area shown", true, true, 1, 0, 0, 1, 0, 0, 1, {Open, AddFile, Clear, Fit}},
    };
    for (const State& s : states) {
        SCOPED_TRACE(s.name);
        delete doc->backgroundImage;
        doc->backgroundImage = s.picture ? makePicture(20, 10) : nullptr;
        // The tile state is set through the frame's list alone; AddFolder is on only while the
        // list is empty, and Clear only while it has lines.
        frame->ClearList();
        if (s.tiles)
            frame->InsertListItem(QStringLiteral("x"), 0);
        doc->backgroundShown = s.shown;
        doc->backgroundSaved = s.bgSaved;
        doc->mosaicSaved = s.mosaicSaved;
        doc->settingsConfirmed = s.confirmed;
        doc->busy = s.busy;
        frame->GetView()->captureActive = s.capture;
        frame->GetView()->captureRangeShown = s.captureArea;
        for (const auto& [cmd, list] : ids) {
            const bool expected = std::find(s.on.begin(), s.on.end(), cmd) != s.on.end();
            for (int id : list)
                EXPECT_EQ(enabled(id), expected) << id;
        }
    }
    // Put back to idle before the fixture tears down.
    frame->GetView()->captureActive = 0;
    frame->GetView()->captureRangeShown = 0;
    doc->busy = 0;
}

TEST_F(BackgroundCommandsTest, AddingTilesSelectsAndShowsTheNewestTile)
{
    const QString folder = dir.filePath("tiles");
    ASSERT_TRUE(QDir().mkpath(folder));
    std::unique_ptr<CQvImage> a(makePicture(8, 4)), b(makePicture(6, 6)), c(makePicture(4, 10));
    ASSERT_TRUE(a->SaveJpeg(local(folder + "/a.jpg")));
    // The upper-case B.JPG is still picked up from the folder.
    ASSERT_TRUE(b->SaveJpeg(local(folder + "/B.JPG")));
    ASSERT_TRUE(c->SaveJpeg(local(dir.filePath("c.jpg"))));
    QListWidget* list = frame->tileList();

    prompts.folderAnswers.push_back(folder);
    ASSERT_TRUE(send(ID_TILE_ADD_FOLDER));
    ASSERT_EQ(doc->tileNames.size(), 2u);
    EXPECT_EQ(list->currentRow(), 0);   // the newest tile's line is the top one
    ASSERT_NE(doc->viewImage, nullptr);
    EXPECT_EQ(doc->viewImage->width, 6);
    // Once the list holds tiles, a second folder cannot be added until the list is cleared.
    EXPECT_FALSE(enabled(ID_TILE_ADD_FOLDER));   // a second folder needs the list cleared

    prompts.openAnswers.push_back(dir.filePath("c.jpg"));
    ASSERT_TRUE(send(ID_TILE_ADD_FILE));
    ASSERT_EQ(doc->tileNames.size(), 3u);
    EXPECT_EQ(doc->tileNames.back(), "c.jpg");
    EXPECT_EQ(list->currentRow(), 0);
    // The added file is the last entry, yet its line goes to the top and its picture, 10 high, is
    // shown.
    EXPECT_EQ(doc->viewImage->height, 10);

    // Busy: nothing is asked or added.
    doc->busy = 1;
    prompts.openAnswers.push_back(dir.filePath("c.jpg"));
    doc->OnAddTileFile();
    doc->OnAddTileFolder();
    EXPECT_EQ(doc->tileNames.size(), 3u);
    // While busy, neither handler asks anything, so the queued answer is still there and no tile
    // is added.
    EXPECT_EQ(prompts.openAnswers.size(), 1u);
    doc->busy = 0;
    prompts.openAnswers.clear();

    // A cancelled dialog adds nothing; the newest tile is shown again.
    frame->SetListSel(2);
    send(ID_TILE_ADD_FILE);
    EXPECT_EQ(doc->tileNames.size(), 3u);
    EXPECT_EQ(list->currentRow(), 0);
}
