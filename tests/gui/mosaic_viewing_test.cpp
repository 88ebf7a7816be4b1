// Watching the mosaic being built through the real main window: the viewing settings are
// asked, then creation runs one after another with pauses, back to the background after
// each; the series ends with its count, with the abort button or with the main window
// closing. The pauses are taken over by the tests, so nothing waits.
#include "app/MainFrame.h"
#include "app/MosaicApp.h"
#include "app/VelmoraView.h"
#include "document/VelmoraDoc.h"
#include "image/QvImage.h"
#include "mosaic/MosaicSettingsDlg.h"
#include "mosaic/ProcessingDlg.h"
#include "mosaic/RZNView.h"
#include "mosaic/ViewingSettingsDlg.h"
#include "platform/CommandRouter.h"
#include "platform/Profile.h"
#include "platform/ScriptedPrompts.h"
#include "resources/Ids.h"
#include "support/MosaicAppFixture.h"
#include "support/RampJpeg.h"
#include "support/TempFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace fs = std::filesystem;
using namespace res;

namespace {

const QString kAborted = QStringLiteral("処理を中止しました。");
constexpr int kCells = 16;        // a 500 × 500 mosaic of 125 × 125 cells
constexpr int kCellPauseMs = 300; // "0.3" seconds after each cell
constexpr int kEndPauseMs = 2000; // "2" seconds after each run

using testing_support::bytesOf;
using testing_support::Rgb;
using testing_support::writeJpeg;

// What the viewing dialog is given: the radio buttons to click and the texts to type.
struct ViewingAnswer {
    bool unlimited = false;
    const char* count = "2";
    bool hideBackground = true;
    bool accept = true;
};

// What one run of a series showed, as seen from inside it.
struct RunSeen {
    int repetition = -1;
    QString processingText;
    bool viewCommandsEnabled = true;
    bool saveEnabled = true;
    int viewWidthAfterTiles = 0;
    std::vector<int> pauses;
    bool unplacedGrey = false;        // the cells not yet placed show grey
    bool unplacedBackground = false;  // they show the prepared background
};

class MosaicViewingTest : public testing_support::MosaicAppFixture {
protected:
    MosaicViewingTest() : MosaicAppFixture("kuorin-viewing") {}

    void SetUp() override
    {
        MosaicAppFixture::SetUp();
        if (HasFatalFailure())
            return;

        writeJpeg(temp.file("background.jpg"), 200, 150, {120, 140, 90}, 120);
        tileFolder = temp.path() / "tiles";
        fs::create_directories(tileFolder);
        const Rgb colours[] = {{220, 40, 40}, {40, 200, 60}, {50, 60, 210}, {230, 220, 60}};
        for (int i = 0; i < 4; ++i)
            writeJpeg((tileFolder / ("t" + std::to_string(i) + ".jpg")).string(), 96, 72, colours[i], 40);

        prompts.openAnswers.push_back(QString::fromStdString(temp.file("background.jpg")));
        withModal([&] { send(ID_MOSAIC_OPEN_BACKGROUND); }, [](QDialog& d) { d.accept(); });
        ASSERT_TRUE(doc->backgroundImage && doc->backgroundImage->pixels);
        background = bytesOf(doc->backgroundImage);
        prompts.folderAnswers.push_back(QString::fromStdString(tileFolder.string()));
        send(ID_TILE_ADD_FOLDER);
        ASSERT_EQ(doc->tileNames.size(), 4u);
        confirmSettings();
        // Half tile, half background: a cell shows what it was blended with.
        doc->blendBackground = 1;
        doc->blendPercent = 50;
    }

    void confirmSettings()
    {
        MosaicAppFixture::confirmSettings("500", "500", "125", "125");
        ASSERT_EQ(doc->colCount * doc->rowCount, kCells);
    }

    // Sends a viewing command and answers its dialog as a user types.
    void view(int command, const ViewingAnswer& answer)
    {
        bool asked = false;
        withModal([&] { ASSERT_TRUE(send(command)); },
                  [&](QDialog& dialog) {
                      auto* d = qobject_cast<CViewingSettingsDlg*>(&dialog);
                      if (!d)
                          return;
                      asked = true;
                      if (!answer.accept)
                          return;   // withModal cancels it
                      d->item<QAbstractButton>(answer.unlimited ? IDC_VIEW_REPEAT_UNLIMITED : IDC_VIEW_REPEAT_COUNT)
                          ->click();
                      const std::pair<int, const char*> fields[] = {
                          {IDC_VIEW_RUN_COUNT, answer.count}, {IDC_VIEW_CELL_PAUSE, "0.3"}, {IDC_VIEW_END_PAUSE, "2"}};
                      for (const auto& [id, text] : fields) {
                          d->item<QLineEdit>(id)->clear();
                          d->item<QLineEdit>(id)->setText(QString::fromUtf8(text));
                      }
                      d->item<QAbstractButton>(answer.hideBackground ? IDC_VIEW_HIDE_BACKGROUND
                                                                     : IDC_VIEW_SHOW_BACKGROUND)
                          ->click();
                      d->item<QAbstractButton>(1)->click();
                  });
        EXPECT_TRUE(asked);
    }

    // Follows every run: what it shows, and the pauses it asks for (which do not wait).
    // onPause, when set, runs inside a pause with the run's number and the pause's length.
    void followRuns()
    {
        runs.clear();
        doc->runObserver.phaseDone = [this](mosaic::RunPhase phase) {
            if (phase != mosaic::RunPhase::Tiles)
                return;
            RunSeen seen;
            seen.repetition = doc->repetitionCounter;
            seen.processingText = g_pVelmoraView->processingDlg->messageText->text();
            seen.viewCommandsEnabled = enabled(ID_MOSAIC_VIEW_HQ) || enabled(ID_MOSAIC_VIEW_FAST);
            seen.saveEnabled = enabled(ID_MOSAIC_SAVE);
            seen.viewWidthAfterTiles = doc->viewImage ? doc->viewImage->width : 0;
            runs.push_back(seen);
        };
        doc->runObserver.pause = [this](int ms) {
            ASSERT_FALSE(runs.empty());
            RunSeen& run = runs.back();
            if (run.pauses.empty())
                lookAtUnplacedCell(run);
            run.pauses.push_back(ms);
            if (onPause)
                onPause(int(runs.size()), int(run.pauses.size()), ms);
        };
    }

    // During the first pause: the last cell in placement order is not placed yet.
    void lookAtUnplacedCell(RunSeen& run)
    {
        const CQvImage& pic = *doc->backgroundImage;
        ASSERT_TRUE(pic.HasBase());
        const int col = doc->cellCols.back();
        const int row = doc->cellRows.back();
        bool grey = true, asBase = true, baseGrey = true;
        for (int y = row * doc->cellHeight; y < (row + 1) * doc->cellHeight; ++y)
            for (int x = col * doc->cellWidth * 3; x < (col + 1) * doc->cellWidth * 3; ++x) {
                const size_t i = size_t(y) * pic.Stride() + size_t(x);
                grey = grey && pic.pixels[i] == 0x80;
                baseGrey = baseGrey && pic.basePixels[i] == 0x80;
                asBase = asBase && pic.pixels[i] == pic.basePixels[i];
            }
        ASSERT_FALSE(baseGrey);   // the base holds the prepared background
        run.unplacedGrey = grey;
        run.unplacedBackground = asBase;
    }

    void clickAbort()
    {
        QDialog* processing = g_pVelmoraView->processingDlg->window();
        ASSERT_TRUE(processing && processing->isVisible());
        for (QAbstractButton* b : processing->findChildren<QAbstractButton*>())
            if (b->text() == QStringLiteral("中止")) {
                b->click();
                return;
            }
        FAIL() << "no abort button";
    }

    // The mosaic a plain creation in the same mode makes; back to the background.
    std::vector<uint8_t> createdMosaic(int command)
    {
        EXPECT_TRUE(send(command));
        std::vector<uint8_t> mosaic = bytesOf(doc->backgroundImage);
        EXPECT_EQ(doc->backgroundImage->width, 500);
        EXPECT_TRUE(send(ID_MOSAIC_BACK));
        EXPECT_EQ(bytesOf(doc->backgroundImage), background);
        return mosaic;
    }

    // Forward shows the mosaic of the last completed run; back again.
    std::vector<uint8_t> forwardMosaic()
    {
        EXPECT_TRUE(enabled(ID_MOSAIC_FORWARD));
        EXPECT_TRUE(send(ID_MOSAIC_FORWARD));
        std::vector<uint8_t> mosaic = bytesOf(doc->backgroundImage);
        EXPECT_TRUE(send(ID_MOSAIC_BACK));
        return mosaic;
    }

    // Between series: the background at its own size, nothing running.
    void checkIdleOnBackground()
    {
        EXPECT_EQ(doc->busy, 0);
        EXPECT_EQ(doc->viewingLoop, 0);
        EXPECT_EQ(doc->backgroundShown, 1);
        ASSERT_EQ(g_pRZNView->ShownPicture(), doc->backgroundImage);
        EXPECT_EQ(bytesOf(doc->backgroundImage), background);
        EXPECT_FALSE(g_pVelmoraView->processingDlg->window()->isVisible());
        EXPECT_TRUE(enabled(ID_MOSAIC_VIEW_HQ));
    }

    int count(const QString& text) const
    {
        const std::vector<QString> all = prompts.messages();
        return int(std::count(all.begin(), all.end(), text));
    }

    fs::path tileFolder;
    std::vector<uint8_t> background;
    std::vector<RunSeen> runs;
    std::function<void(int run, int pause, int ms)> onPause;
};

TEST_F(MosaicViewingTest, CancellingTheSettingsRunsNothing)
{
    const int runCount = doc->viewingRunCount;
    followRuns();
    view(ID_MOSAIC_VIEW_HQ, {.unlimited = false, .count = "3", .hideBackground = false, .accept = false});
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(doc->viewingRunCount, runCount);
    EXPECT_EQ(doc->viewingLoop, 0);
    EXPECT_EQ(doc->backgroundSaved, 0);
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(MosaicViewingTest, SeriesOfTwoRunsShowsGreyOrTheBackgroundAndLeavesTheLastMosaic)
{
    const std::vector<uint8_t> createdHQ = createdMosaic(ID_MOSAIC_CREATE_HQ);
    const std::vector<uint8_t> createdFast = createdMosaic(ID_MOSAIC_CREATE_FAST);
    // The row range of automatic tile saving is the last creation's, whatever viewing does.
    platform::Profile::writeInt(QStringLiteral("range"), QStringLiteral("m_top"), 1);
    platform::Profile::writeInt(QStringLiteral("range"), QStringLiteral("m_bottom"), 2);
    const std::vector<QString> before = prompts.messages();

    struct Case {
        const char* name;
        int command;
        bool hide;
        const char* text;
        const std::vector<uint8_t>& created;
    };
    const Case cases[] = {{"grey, high quality", ID_MOSAIC_VIEW_HQ, true, "高画質モードで観賞", createdHQ},
                          {"background, fast", ID_MOSAIC_VIEW_FAST, false, "高速モードで観賞", createdFast}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        followRuns();
        // A source picture changed after the first run's analysis does not reach the second.
        const std::string changed = (tileFolder / "t0.jpg").string();
        writeJpeg(changed, 96, 72, {220, 40, 40}, 40);
        onPause = [&](int run, int, int ms) {
            if (run == 1 && ms == kEndPauseMs)
                writeJpeg(changed, 96, 72, {0, 0, 0}, 0);
        };
        view(c.command, {.unlimited = false, .count = "2", .hideBackground = c.hide});
        onPause = {};
        doc->runObserver = {};

        EXPECT_EQ(doc->viewingRunCount, 2);
        EXPECT_EQ(doc->viewingRepeatMode, 0);
        EXPECT_DOUBLE_EQ(doc->viewingCellPause, 0.3);
        EXPECT_EQ(doc->viewingEndPause, 2);
        EXPECT_EQ(doc->viewingBackground, c.hide ? 1 : 0);
        ASSERT_EQ(runs.size(), 2u);
        std::vector<int> pauses(kCells, kCellPauseMs);
        pauses.push_back(kEndPauseMs);
        for (int r = 0; r < 2; ++r) {
            SCOPED_TRACE(r);
            const RunSeen& run = runs[size_t(r)];
            EXPECT_EQ(run.repetition, r);
            EXPECT_EQ(run.processingText, QString::fromUtf8(c.text));
            EXPECT_FALSE(run.viewCommandsEnabled);
            EXPECT_FALSE(run.saveEnabled);
            // The main view ends the tile pass on a reduced tile, never a source picture.
            EXPECT_EQ(run.viewWidthAfterTiles, 125);
            EXPECT_EQ(run.pauses, pauses);
            EXPECT_EQ(run.unplacedGrey, c.hide);
            EXPECT_EQ(run.unplacedBackground, !c.hide);
        }
        // No "完了" and no other message; the reduced tiles stay for a later series.
        EXPECT_EQ(prompts.messages(), before);
        for (const std::string& path : doc->tileTempPaths)
            EXPECT_TRUE(fs::exists(path)) << path;
        EXPECT_EQ(platform::Profile::getInt(QStringLiteral("range"), QStringLiteral("m_top"), -1), 1);
        EXPECT_EQ(platform::Profile::getInt(QStringLiteral("range"), QStringLiteral("m_bottom"), -1), 2);

        checkIdleOnBackground();
        EXPECT_EQ(doc->repetitionCounter, 1);
        EXPECT_TRUE(doc->lastRun.present);
        EXPECT_EQ(doc->mixCols, doc->lastRun.orderCols);
        EXPECT_EQ(doc->mixRows, doc->lastRun.orderRows);
        EXPECT_EQ(doc->lastMosaicWidth, 500);
        // Blending read the prepared background, not grey, and the second run placed the
        // tiles the first one analysed: the mosaic is the one creation makes.
        EXPECT_EQ(forwardMosaic(), c.created);
    }
}

TEST_F(MosaicViewingTest, AbortInTheSecondOfThreeRunsKeepsTheFirstRunsMosaic)
{
    const std::vector<uint8_t> created = createdMosaic(ID_MOSAIC_CREATE_FAST);
    followRuns();
    std::vector<int> firstPlaced, firstMixCols, firstMixRows;
    onPause = [&](int run, int pause, int ms) {
        if (run == 1 && ms == kEndPauseMs) {
            firstPlaced = doc->lastRun.placedTiles;
            firstMixCols = doc->mixCols;
            firstMixRows = doc->mixRows;
        }
        if (run == 2 && pause == 3)
            clickAbort();
    };
    view(ID_MOSAIC_VIEW_FAST, {.unlimited = false, .count = "3"});
    onPause = {};
    doc->runObserver = {};

    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].pauses.size(), 3u);
    EXPECT_EQ(count(kAborted), 1);
    EXPECT_EQ(prompts.messages().back(), kAborted);
    checkIdleOnBackground();
    // The aborted run placed three cells; the last completed run is the first one.
    EXPECT_EQ(doc->placedTiles.size(), 3u);
    ASSERT_EQ(firstPlaced.size(), size_t(kCells));
    EXPECT_EQ(doc->lastRun.placedTiles, firstPlaced);
    EXPECT_EQ(doc->mixCols, firstMixCols);
    EXPECT_EQ(doc->mixRows, firstMixRows);
    EXPECT_EQ(forwardMosaic(), created);
    // An aborted run deletes the reduced tiles.
    for (const std::string& path : doc->tileTempPaths)
        EXPECT_FALSE(fs::exists(path)) << path;
}

TEST_F(MosaicViewingTest, AbortDuringTheEndPauseEndsTheSeriesAfterThatRun)
{
    const std::vector<uint8_t> created = createdMosaic(ID_MOSAIC_CREATE_HQ);
    followRuns();
    onPause = [&](int run, int, int ms) {
        if (run == 1 && ms == kEndPauseMs)
            clickAbort();
    };
    view(ID_MOSAIC_VIEW_HQ, {.unlimited = false, .count = "3"});
    onPause = {};
    doc->runObserver = {};

    // The run completed and keeps its mosaic; no further run started.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(count(kAborted), 0);
    checkIdleOnBackground();
    EXPECT_EQ(doc->lastRun.placedTiles.size(), size_t(kCells));
    EXPECT_EQ(forwardMosaic(), created);
}

TEST_F(MosaicViewingTest, UnlimitedSeriesEndsWithTheAbortButtonOrTheMainWindowClosing)
{
    const std::vector<uint8_t> created = createdMosaic(ID_MOSAIC_CREATE_HQ);
    frame->show();
    QApplication::processEvents();

    enum class Stop { AbortInACellPause, CloseInACellPause, CloseInTheEndPause };
    struct Case {
        const char* name;
        Stop stop;
        int completedRuns;
    };
    const Case cases[] = {{"abort button in the third run", Stop::AbortInACellPause, 2},
                          {"window closed in the third run", Stop::CloseInACellPause, 2},
                          {"window closed in the third run's end pause", Stop::CloseInTheEndPause, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(frame->isVisible());
        const int abortsBefore = count(kAborted);
        followRuns();
        onPause = [&](int run, int pause, int ms) {
            // A series that went on past its stop is stopped here, to fail on the count.
            if (run > 3)
                clickAbort();
            if (run != 3)
                return;
            if (c.stop == Stop::AbortInACellPause && pause == 2)
                clickAbort();
            else if (c.stop == Stop::CloseInACellPause && pause == 2)
                frame->close();
            else if (c.stop == Stop::CloseInTheEndPause && ms == kEndPauseMs)
                frame->close();
        };
        view(ID_MOSAIC_VIEW_HQ, {.unlimited = true, .count = "1"});
        onPause = {};
        doc->runObserver = {};

        EXPECT_EQ(doc->viewingRepeatMode, 1);
        ASSERT_EQ(runs.size(), 3u);
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(runs[size_t(r)].repetition, r);
        EXPECT_EQ(count(kAborted) - abortsBefore, c.completedRuns == 3 ? 0 : 1);
        checkIdleOnBackground();
        EXPECT_EQ(forwardMosaic(), created);

        if (c.stop != Stop::AbortInACellPause) {
            // Back in the outer loop once the series has unwound, the window closes.
            QElapsedTimer t;
            t.start();
            while (frame->isVisible() && t.elapsed() < 10000)
                QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            EXPECT_FALSE(frame->isVisible());
            frame->show();
            QApplication::processEvents();
        }
    }
}

TEST_F(MosaicViewingTest, PausesKeepTheWindowsAnsweringAndEndAtOnceOnAbort)
{
    // No pause is taken over here: the abort button clicked while the end pause waits is
    // answered inside that pause, so the run completes and no second run starts.
    frame->show();
    QApplication::processEvents();
    bool clickedWhileBusy = false;
    int runsStarted = 0;
    doc->runObserver.phaseDone = [&](mosaic::RunPhase phase) {
        if (phase == mosaic::RunPhase::Tiles)
            ++runsStarted;
        if (phase == mosaic::RunPhase::Placement)
            QTimer::singleShot(0, [&] {
                clickedWhileBusy = doc->busy != 0;
                clickAbort();
            });
    };
    doc->viewingEndPause = 60;
    withModal([&] { ASSERT_TRUE(send(ID_MOSAIC_VIEW_HQ)); },
              [&](QDialog& dialog) {
                  if (auto* d = qobject_cast<CViewingSettingsDlg*>(&dialog)) {
                      d->item<QAbstractButton>(IDC_VIEW_REPEAT_COUNT)->click();
                      d->item<QLineEdit>(IDC_VIEW_RUN_COUNT)->setText(QStringLiteral("2"));
                      d->item<QLineEdit>(IDC_VIEW_CELL_PAUSE)->setText(QStringLiteral("0.1"));
                      d->item<QAbstractButton>(1)->click();
                  }
              });
    doc->runObserver = {};
    EXPECT_EQ(runsStarted, 1);
    EXPECT_TRUE(clickedWhileBusy);
    EXPECT_EQ(count(kAborted), 0);
    EXPECT_TRUE(doc->lastRun.present);
    checkIdleOnBackground();
}

TEST_F(MosaicViewingTest, ARunThatCannotStartEndsAnUnlimitedSeries)
{
    std::fill(doc->tileEnabled.begin(), doc->tileEnabled.end(), 0);
    followRuns();
    view(ID_MOSAIC_VIEW_FAST, {.unlimited = true});
    doc->runObserver = {};
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(count(QStringLiteral("使用できるコマ画像がありません。")), 1);
    EXPECT_EQ(doc->viewingLoop, 0);
    EXPECT_EQ(doc->busy, 0);
    EXPECT_EQ(bytesOf(doc->backgroundImage), background);
}

} // namespace
