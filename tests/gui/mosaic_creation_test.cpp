// The whole road of a mosaic through the real main window: open a background, add a
// folder of tile pictures, confirm the settings, create, in both modes; and the ways a
// run ends early.
#include "app/MainFrame.h"
#include "app/MosaicApp.h"
#include "app/VelmoraView.h"
#include "document/VelmoraDoc.h"
#include "image/QvImage.h"
#include "mosaic/MosaicSettingsDlg.h"
#include "mosaic/ProcessingDlg.h"
#include "mosaic/RZNView.h"
#include "platform/CommandRouter.h"
#include "platform/Profile.h"
#include "platform/ResourceString.h"
#include "platform/ScriptedPrompts.h"
#include "resources/Ids.h"
#include "support/MosaicAppFixture.h"
#include "support/PaintedArea.h"
#include "support/RampJpeg.h"
#include "support/TempFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPaintEvent>
#include <QRegion>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

namespace fs = std::filesystem;
using namespace res;

namespace {

// The message a completed run must leave last; checkCompletedRun and the unwritable-snapshot test
// compare the newest prompt message with it.
const QString kCompleted = QStringLiteral("完了");

using testing_support::bytesOf;
using testing_support::PaintedArea;
using testing_support::Rgb;
using testing_support::writeJpeg;

// Each test starts from the base fixture's window and document, plus the pictures makePictures
// writes into its temporary folder. Tests act only through send, withModal, confirmSettings and
// the scripted prompts, then read the document's fields.
class MosaicCreationTest : public testing_support::MosaicAppFixture {
protected:
    MosaicCreationTest() : MosaicAppFixture("kuorin-creation") {}

    void SetUp() override
    {
        // The base set-up runs first. If it failed fatally, the pictures are not written, so a
        // broken start shows as that failure and not as missing files.
        MosaicAppFixture::SetUp();
        if (HasFatalFailure())
            return;
        makePictures();
    }

    // Six good tiles (one smaller than a cell), a text file and a truncated JPEG named
    // like JPEGs, a sub-folder named like one, and a file that is not named like one.
    void makePictures()
    {
        // The background is 200 × 150 pixels. back() and the snapshot checks expect exactly this
        // size again, so changing it means changing those checks.
        writeJpeg(temp.file("background.jpg"), 200, 150, {120, 140, 90}, 120);
        tileFolder = temp.path() / "tiles";
        // Creating the directory named folder.jpg also creates the tiles folder itself. The count
        // of eight in openBackgroundAndTiles shows that neither this directory nor notes.txt
        // becomes a tile.
        fs::create_directories(tileFolder / "folder.jpg");
        const Rgb colours[] = {{220, 40, 40}, {40, 200, 60}, {50, 60, 210}, {230, 220, 60}, {128, 128, 128}};
        // Five 96 × 72 tiles, t0.jpg to t4.jpg, one per colour in the array.
        for (int i = 0; i < 5; ++i)
            writeJpeg((tileFolder / ("t" + std::to_string(i) + ".jpg")).string(), 96, 72, colours[i], 40);
        // At 30 × 20 this tile is smaller than the 50 × 50 cells every test here uses, and it must
        // still be read and placed like the others.
        writeJpeg((tileFolder / "t5_small.jpg").string(), 30, 20, {200, 60, 200}, 30);
        std::ofstream(tileFolder / "notes.txt") << "a note";
        std::ofstream(tileFolder / "fake.jpg") << "not a picture";
        // The truncated file is made from a real JPEG written outside the tile folder. All its
        // bytes are read and only the first half is written as cut.jpg; for example, 3001 bytes
        // give 1500 by integer division. The file starts like the whole picture but ends early.
        const std::string whole = (temp.path() / "whole.jpg").string();
        writeJpeg(whole, 96, 72, {10, 10, 10}, 200);
        std::ifstream in(whole, std::ios::binary);
        std::vector<char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::ofstream((tileFolder / "cut.jpg").string(), std::ios::binary).write(data.data(), std::streamsize(data.size() / 2));
    }

    void openBackgroundAndTiles()
    {
        // The open answer is queued before the command so the scripted prompt returns the
        // background's path. Whatever modal dialog the command brings up is accepted by withModal.
        prompts.openAnswers.push_back(QString::fromStdString(temp.file("background.jpg")));
        withModal([&] { send(ID_MOSAIC_OPEN_BACKGROUND); }, [](QDialog& d) { d.accept(); });
        // These ASSERTs end only this helper; the failure is still recorded for the calling test.
        ASSERT_TRUE(doc->backgroundImage && doc->backgroundImage->pixels);
        prompts.folderAnswers.push_back(QString::fromStdString(tileFolder.string()));
        send(ID_TILE_ADD_FOLDER);
        ASSERT_EQ(doc->tileNames.size(), 8u);   // six good, the text and the truncated file
    }

    // Mean colour of one cell of the shown mosaic (row counted from the bottom).
    Rgb cellMean(int col, int row) const
    {
        // Sums each channel over the cell's pixels, rows row·cellHeight up to (row+1)·cellHeight
        // and likewise for columns. Byte c of a pixel sits at y·Stride + 3x + c, and byte 0 is
        // blue, so the sums come back reversed as red, green, blue. A 50 × 50 cell gives n = 2500,
        // and each mean is cut to a whole number.
        const CQvImage& pic = *doc->backgroundImage;
        long sum[3] = {0, 0, 0};
        for (int y = row * doc->cellHeight; y < (row + 1) * doc->cellHeight; ++y)
            for (int x = col * doc->cellWidth; x < (col + 1) * doc->cellWidth; ++x)
                for (int c = 0; c < 3; ++c)
                    sum[c] += pic.pixels[size_t(y) * pic.Stride() + size_t(x) * 3 + size_t(c)];
        const long n = long(doc->cellWidth) * doc->cellHeight;
        return {int(sum[2] / n), int(sum[1] / n), int(sum[0] / n)};
    }

    Rgb tileMean(int t) const
    {
        // Tile means are stored gridSize² block means per tile, one tile after another, so tile
        // t's blocks start at t·blocks. With gridSize 3, tile 2 uses entries 18 to 26. The block
        // means are averaged and cut to whole numbers.
        const size_t blocks = size_t(doc->lastRun.gridSize) * size_t(doc->lastRun.gridSize);
        double s[3] = {0, 0, 0};
        for (size_t j = 0; j < blocks; ++j) {
            s[0] += doc->tileMeanR[size_t(t) * blocks + j];
            s[1] += doc->tileMeanG[size_t(t) * blocks + j];
            s[2] += doc->tileMeanB[size_t(t) * blocks + j];
        }
        return {int(s[0] / blocks), int(s[1] / blocks), int(s[2] / blocks)};
    }

    // The document's n-th temporary file path, in the local 8-bit file-name encoding for
    // std::filesystem and the CQvImage readers. The checks below use 0 for the background's
    // snapshot and 1 for the mosaic's.
    std::string snapshot(int n) const { return QFile::encodeName(doc->GetTempFilePath(n)).toStdString(); }

    // Checks what every completed run leaves.
    void checkCompletedRun()
    {
        // Each ASSERT ends this helper at the first failed precondition, and the caller carries on
        // with its test.
        ASSERT_FALSE(prompts.messages().empty());
        EXPECT_EQ(prompts.messages().back(), kCompleted);
        const CVelmoraDoc& d = *doc;
        EXPECT_EQ(d.busy, 0);
        EXPECT_EQ(d.backgroundShown, 0);
        // The viewer shows the mosaic, a whole number of cells.
        ASSERT_EQ(g_pRZNView->ShownPicture(), d.backgroundImage);
        // Every caller confirms settings that give 500 × 500, including 510 × 520 rounded down, so
        // these sizes hold for all of them.
        EXPECT_EQ(d.backgroundImage->width, 500);
        EXPECT_EQ(d.backgroundImage->height, 500);
        EXPECT_EQ(d.colCount * d.cellWidth, d.backgroundImage->width);
        EXPECT_EQ(d.rowCount * d.cellHeight, d.backgroundImage->height);
        // With 10 × 10 cells of 50 pixels there are 100 placements, one per cell.
        const int N = d.colCount * d.rowCount;
        ASSERT_EQ(int(d.placedTiles.size()), N);

        // The text file and the truncated JPEG are disabled and never placed.
        const int lines = frame->GetListCount();
        for (size_t t = 0; t < d.tileNames.size(); ++t) {
            const bool bad = d.tileNames[t] == "fake.jpg" || d.tileNames[t] == "cut.jpg";
            EXPECT_EQ(d.tileEnabled[t], bad ? 0 : 1) << d.tileNames[t];
            // Uses are counted from the placements themselves, so tileUseCount must agree with
            // what was actually placed.
            const int uses = int(std::count(d.placedTiles.begin(), d.placedTiles.end(), int(t)));
            if (bad) {
                EXPECT_EQ(uses, 0) << d.tileNames[t];
            }
            EXPECT_EQ(d.tileUseCount[t], uses) << d.tileNames[t];
            // Each line is rewritten before its picture is read, so a tile that fails keeps
            // the mark it had then (disabled only from the next run on); the use counts are
            // those of the run.
            const QString expected = QString::fromUtf8("○") + QStringLiteral("   ") +
                                     QString::asprintf("%06d", uses) + QStringLiteral("   ") +
                                     QString::fromStdString(d.tileNames[t]);
            const QString line = frame->GetListText(lines - 1 - int(t));
            if (bad) {
                EXPECT_EQ(line.mid(1), expected.mid(1));
            } else {
                EXPECT_EQ(line, expected);
            }
        }
        // The top-left cell's tile is selected and shown in the main view.
        const int topLeft = d.placedTiles[0];
        EXPECT_EQ(frame->tileList()->currentRow(), lines - 1 - topLeft);
        ASSERT_TRUE(d.viewImage);
        EXPECT_EQ(d.viewImage->fileName, d.tileSourcePaths[size_t(topLeft)]);

        // Cells moved towards the colours of their tiles.
        long before = 0, after = 0;
        for (int k = 0; k < N; ++k) {
            const int col = k % d.colCount;
            // With 10 columns, k = 13 gives column 3 and row 10 − 1 − 1 = 8, counted from the
            // bottom.
            const int row = d.rowCount - 1 - k / d.colCount;   // raster order from the top left
            const Rgb tile = tileMean(d.placedTiles[size_t(k)]);
            const Rgb now = cellMean(col, row);
            const size_t blocks = size_t(d.lastRun.gridSize) * size_t(d.lastRun.gridSize);
            // The run's cell block means are stored cell by cell in bottom-up rows, blocks entries
            // per cell. Row 8, column 3 with 9 blocks starts at (8·10 + 3)·9 = 747.
            const size_t first = (size_t(row) * size_t(d.colCount) + size_t(col)) * blocks;
            double bg[3] = {0, 0, 0};
            for (size_t j = 0; j < blocks; ++j) {
                bg[0] += d.lastRun.cellMeanR[first + j] / double(blocks);
                bg[1] += d.lastRun.cellMeanG[first + j] / double(blocks);
                bg[2] += d.lastRun.cellMeanB[first + j] / double(blocks);
            }
            // before is rounded per cell from the double sums; after is whole already.
            before += std::lround(std::abs(bg[0] - tile.r) + std::abs(bg[1] - tile.g) + std::abs(bg[2] - tile.b));
            after += std::abs(now.r - tile.r) + std::abs(now.g - tile.g) + std::abs(now.b - tile.b);
        }
        EXPECT_LT(after, before);

        // The last run, in raster order from the top left, with the grid it used.
        EXPECT_TRUE(d.lastRun.present);
        EXPECT_EQ(d.lastRun.placedTiles, d.placedTiles);
        EXPECT_EQ(d.lastRun.orderCols, d.orderCols);
        EXPECT_EQ(d.lastRun.orderRows, d.orderRows);
        EXPECT_EQ(d.lastRun.cellMeanR, d.cellMeanR);
        // The last run keeps the grid it was made with: 500 pixels wide, 50-pixel cells, 10 × 10.
        EXPECT_EQ(d.lastRun.mosaicWidth, 500);
        EXPECT_EQ(d.lastRun.cellWidth, 50);
        EXPECT_EQ(d.lastRun.colCount, 10);
        EXPECT_EQ(d.lastRun.rowCount, 10);
        EXPECT_EQ(d.lastMosaicWidth, 500);
        EXPECT_EQ(d.lastColCount, 10);
        EXPECT_EQ(d.mixCols, d.orderCols);

        // Both snapshots: the background at its own size, the mosaic; no reduced tile left.
        EXPECT_EQ(d.backgroundSaved, 1);
        EXPECT_EQ(d.mosaicSaved, 1);
        // The background snapshot keeps the opened size, 200 × 150, while the mosaic snapshot is
        // 500 wide.
        EXPECT_EQ(CQvImage::ReadTempFileWidth(snapshot(0)), 200);
        EXPECT_EQ(CQvImage::ReadTempFileHeight(snapshot(0)), 150);
        EXPECT_EQ(CQvImage::ReadTempFileWidth(snapshot(1)), 500);
        // Every reduced tile file is gone by the end of a completed run.
        for (const std::string& path : d.tileTempPaths)
            EXPECT_FALSE(fs::exists(path)) << path;
        // The default of −1 makes a missing key fail; 0 and 9 are the first and last of the ten
        // row indexes.
        EXPECT_EQ(platform::Profile::getInt(QStringLiteral("range"), QStringLiteral("m_top"), -1), 0);
        EXPECT_EQ(platform::Profile::getInt(QStringLiteral("range"), QStringLiteral("m_bottom"), -1), 9);
    }

    // Back to the background, which a new run starts from.
    void back()
    {
        // send must report the command as handled. Afterwards the document shows the 200-pixel
        // background again, which every following run starts from.
        ASSERT_TRUE(send(ID_MOSAIC_BACK));
        ASSERT_EQ(doc->backgroundShown, 1);
        ASSERT_EQ(doc->backgroundImage->width, 200);
    }

    // Set by makePictures: the folder holding the tile pictures and the decoys.
    fs::path tileFolder;
};

// Each mode runs twice from the same background and settings. Both runs must give the same mosaic
// bytes and placements, and going back must restore the background byte for byte in between.
TEST_F(MosaicCreationTest, BothModesCreateTheMosaicAndEqualInputGivesEqualBytes)
{
    openBackgroundAndTiles();
    // 510 × 520 is rounded down to whole 50 × 50 cells.
    confirmSettings("510", "520", "50", "50");
    // The rounding gives 510 / 50 = 10.2, so 10 cells and 500 pixels, and 520 / 50 = 10.4, also
    // 500. The bytes taken here are the reference each back() must restore.
    const std::vector<uint8_t> background = bytesOf(doc->backgroundImage);

    // High quality runs first, then fast; each mode ends with the background shown for the next.
    for (const int command : {ID_MOSAIC_CREATE_HQ, ID_MOSAIC_CREATE_FAST}) {
        SCOPED_TRACE(command == ID_MOSAIC_CREATE_HQ ? "high quality" : "fast");
        ASSERT_TRUE(send(command));
        checkCompletedRun();
        const std::vector<uint8_t> first = bytesOf(doc->backgroundImage);
        const std::vector<int> firstTiles = doc->placedTiles;
        back();
        EXPECT_EQ(bytesOf(doc->backgroundImage), background);
        ASSERT_TRUE(send(command));
        checkCompletedRun();
        EXPECT_EQ(bytesOf(doc->backgroundImage), first);
        EXPECT_EQ(doc->placedTiles, firstTiles);
        back();
    }
}

// A full run comes first, so lastRun holds a completed run that the aborted one must not replace.
// Then the abort button is clicked directly from the observer once three cells are placed.
TEST_F(MosaicCreationTest, AbortAfterTheThirdCellRestoresTheBackgroundExactly)
{
    openBackgroundAndTiles();
    confirmSettings("500", "500", "50", "50");
    ASSERT_TRUE(send(ID_MOSAIC_CREATE_HQ));
    checkCompletedRun();
    const mosaic::CompletedRun completed = doc->lastRun;
    back();
    const std::vector<uint8_t> background = bytesOf(doc->backgroundImage);
    // Recorded to show that the aborted run leaves the user's setting as it was.
    const int scatter1 = doc->scatter1;

    int placed = 0;
    // The observer receives the number of cells placed so far. placed keeps the last count, so the
    // test can see that no cell followed the third.
    doc->runObserver.cellPlaced = [&](int count) {
        placed = count;
        if (count != 3)
            return;
        // The processing dialog must be visible while cells are placed. The abort button is found
        // by its label among the dialog's buttons.
        QDialog* processing = g_pVelmoraView->processingDlg->window();
        ASSERT_TRUE(processing && processing->isVisible());
        QAbstractButton* abort = nullptr;
        for (QAbstractButton* b : processing->findChildren<QAbstractButton*>())
            if (b->text() == QStringLiteral("中止"))
                abort = b;
        ASSERT_TRUE(abort);
        // The click is delivered at once, inside the run, so the run must stop before a fourth
        // cell.
        abort->click();
    };
    ASSERT_TRUE(send(ID_MOSAIC_CREATE_HQ));
    // Cleared so later sends run without this observer.
    doc->runObserver = {};
    EXPECT_EQ(placed, 3);
    EXPECT_EQ(prompts.messages().back(), QStringLiteral("処理を中止しました。"));
    EXPECT_EQ(doc->busy, 0);
    EXPECT_EQ(doc->backgroundShown, 1);
    EXPECT_EQ(doc->backgroundImage->width, 200);
    EXPECT_EQ(bytesOf(doc->backgroundImage), background);
    // The three placements made before the abort stay in placedTiles while the shown picture is
    // the restored background.
    EXPECT_EQ(doc->placedTiles.size(), 3u);
    EXPECT_EQ(doc->scatter1, scatter1);
    EXPECT_FALSE(g_pVelmoraView->processingDlg->window()->isVisible());
    // The last completed run stays as it was.
    EXPECT_EQ(doc->lastRun.placedTiles, completed.placedTiles);
    for (const std::string& path : doc->tileTempPaths)
        EXPECT_FALSE(fs::exists(path)) << path;
}

// Each case runs twice, once painting after every cell and once gathering the painting. The
// results must not depend on the mode, and in both modes every cell must have been painted in the
// viewer pane.
TEST_F(MosaicCreationTest, GatheredPaintingGivesTheBytesOfAPaintAfterEveryCellAndShowsEveryCell)
{
    struct Case {
        const char* name;
        int command;
        int selection;
        int calculation;
    };
    const Case cases[] = {
        {"rgb, high quality", ID_MOSAIC_CREATE_HQ, IDC_MS_SELECT_OPTIMAL, 0},
        {"hsv, fast", ID_MOSAIC_CREATE_FAST, IDC_MS_SELECT_OPTIMAL, 1},
        {"limited uses, high quality", ID_MOSAIC_CREATE_HQ, IDC_MS_SELECT_LIMITED, 0},
        {"dot picture, fast", ID_MOSAIC_CREATE_FAST, IDC_MS_SELECT_DOT, 0},
    };
    openBackgroundAndTiles();
    // A first run disables the two unreadable files, which then keep their "×" in every
    // run compared.
    confirmSettings("500", "500", "50", "50");
    // This fast run is not checked. It only leaves the two bad files disabled, so both compared
    // runs start from the same enabled set.
    ASSERT_TRUE(send(ID_MOSAIC_CREATE_FAST));
    back();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fifth argument picks the case's selection. calculationMethod is then set directly on
        // the document: 1 for the HSV case and 0 for the others.
        confirmSettings("500", "500", "50", "50", c.selection);
        doc->calculationMethod = c.calculation;
        struct Outcome {
            std::vector<uint8_t> mosaic;
            std::vector<int> placed, uses, mixCols, mixRows;
            std::vector<QString> lines;
            int selectedLine = -1;
        };
        // outcomes[0] holds the run that paints after every cell, outcomes[1] the gathered one.
        Outcome outcomes[2];
        for (const bool everyCell : {true, false}) {
            SCOPED_TRACE(everyCell ? "a paint after every cell" : "gathered painting");
            doc->runObserver.paintEveryCell = everyCell;
            // A fresh area for each run, collecting what is painted on the viewer's viewport.
            PaintedArea area(g_pRZNView->viewport());
            // Only what the placement paints counts: the prepared background was shown whole.
            doc->runObserver.phaseDone = [&area](mosaic::RunPhase phase) {
                if (phase == mosaic::RunPhase::Order)
                    area.painted = QRegion();
            };
            ASSERT_TRUE(send(c.command));
            // Reset before the checks, so back() and later code run without the observer.
            doc->runObserver = {};
            checkCompletedRun();
            // What the run left waiting is painted by the next drain.
            QCoreApplication::processEvents();
            Outcome& o = outcomes[everyCell ? 0 : 1];
            o.mosaic = bytesOf(doc->backgroundImage);
            o.placed = doc->lastRun.placedTiles;
            o.uses = doc->tileUseCount;
            o.mixCols = doc->mixCols;
            o.mixRows = doc->mixRows;
            for (int line = 0; line < frame->GetListCount(); ++line)
                o.lines.push_back(frame->GetListText(line));
            o.selectedLine = frame->tileList()->currentRow();
            // Every placed cell has been painted in the pane.
            ASSERT_EQ(g_pRZNView->fitToWindow, 1);
            const double z = g_pRZNView->zoom;
            for (int row = 0; row < doc->rowCount; ++row)
                for (int col = 0; col < doc->colCount; ++col) {
                    // Cells are counted from the top of the pane here. With zoom 0.5, column 2,
                    // row 1 covers (50, 25) to (74, 49); the −1 keeps the rectangle short of the
                    // next cell.
                    const QRect cell(QPoint(int(z * col * 50), int(z * row * 50)),
                                     QPoint(int(z * (col + 1) * 50) - 1, int(z * (row + 1) * 50) - 1));
                    EXPECT_TRUE(area.painted.contains(cell)) << col << "," << row;
                }
            back();
        }
        // Gathered painting must give exactly what painting after every cell gives, down to the
        // list lines and the selected line.
        EXPECT_EQ(outcomes[1].mosaic, outcomes[0].mosaic);
        EXPECT_EQ(outcomes[1].placed, outcomes[0].placed);
        EXPECT_EQ(outcomes[1].uses, outcomes[0].uses);
        EXPECT_EQ(outcomes[1].mixCols, outcomes[0].mixCols);
        EXPECT_EQ(outcomes[1].mixRows, outcomes[0].mixRows);
        EXPECT_EQ(outcomes[1].lines, outcomes[0].lines);
        EXPECT_EQ(outcomes[1].selectedLine, outcomes[0].selectedLine);
    }
}

// The click is queued at the fifth cell, so it reaches the button only when the run next drains
// events. In both painting modes the run must stop with exactly five cells placed and the
// background restored.
TEST_F(MosaicCreationTest, AnAbortClickWaitingForTheDrainEndsThePlacementAtTheNextCell)
{
    openBackgroundAndTiles();
    confirmSettings("500", "500", "50", "50");
    // Taken once: the aborted runs restore the background themselves, so no back() is needed
    // between the two modes.
    const std::vector<uint8_t> background = bytesOf(doc->backgroundImage);
    for (const bool everyCell : {false, true}) {
        SCOPED_TRACE(everyCell ? "a paint after every cell" : "gathered painting");
        int placed = 0;
        doc->runObserver.paintEveryCell = everyCell;
        doc->runObserver.cellPlaced = [&](int count) {
            placed = count;
            if (count != 5)
                return;
            QDialog* processing = g_pVelmoraView->processingDlg->window();
            ASSERT_TRUE(processing && processing->isVisible());
            for (QAbstractButton* b : processing->findChildren<QAbstractButton*>())
                if (b->text() == QStringLiteral("中止"))
                    // Queued as a click from the window system is: only a drain delivers it.
                    QMetaObject::invokeMethod(b, &QAbstractButton::click, Qt::QueuedConnection);
        };
        ASSERT_TRUE(send(ID_MOSAIC_CREATE_HQ));
        doc->runObserver = {};
        // No cell is reported after the fifth, so the queued click took effect before a sixth
        // placement.
        EXPECT_EQ(placed, 5);
        EXPECT_EQ(doc->placedTiles.size(), 5u);
        EXPECT_EQ(prompts.messages().back(), QStringLiteral("処理を中止しました。"));
        EXPECT_EQ(doc->busy, 0);
        EXPECT_EQ(doc->backgroundShown, 1);
        EXPECT_EQ(bytesOf(doc->backgroundImage), background);
        // The lines show the counts of the cells placed before the abort.
        const int lines = frame->GetListCount();
        // The use count sits at characters 4 to 9 of a line, after the mark and three spaces; two
        // uses read 000002.
        for (size_t t = 0; t < doc->tileNames.size(); ++t)
            EXPECT_EQ(frame->GetListText(lines - 1 - int(t)).mid(4, 6), QString::asprintf("%06d", doc->tileUseCount[t]));
    }
}

// The user sets grid 5, scatter 4 and weight 70 before a limited-uses run. The run must use a grid
// of 3 itself and leave those three settings as they were.
TEST_F(MosaicCreationTest, LimitedUsesRunHoldsItsSettingsAndPutsTheUsersBack)
{
    openBackgroundAndTiles();
    confirmSettings("500", "500", "50", "50", IDC_MS_SELECT_LIMITED);
    doc->gridSize = 5;
    doc->scatter1 = 4;
    doc->weightRedHue = 70;
    ASSERT_TRUE(send(ID_MOSAIC_CREATE_FAST));
    checkCompletedRun();
    // The run's own grid is 3, whatever grid the user set.
    EXPECT_EQ(doc->lastRun.gridSize, 3);
    EXPECT_EQ(doc->gridSize, 5);
    EXPECT_EQ(doc->scatter1, 4);
    EXPECT_EQ(doc->weightRedHue, 70);
    // 100 cells over 6 usable tiles: at most 17 uses each.
    for (int uses : doc->tileUseCount)
        EXPECT_LE(uses, 17);
}

// With every tile disabled, the run must not start. The expected result is a message, nothing
// saved, no background snapshot on disk and the background unchanged.
TEST_F(MosaicCreationTest, NoUsableTileMeansNoRun)
{
    openBackgroundAndTiles();
    confirmSettings("500", "500", "50", "50");
    // Tiles are disabled directly on the document, after the settings are confirmed.
    std::fill(doc->tileEnabled.begin(), doc->tileEnabled.end(), 0);
    const std::vector<uint8_t> background = bytesOf(doc->backgroundImage);
    ASSERT_TRUE(send(ID_MOSAIC_CREATE_HQ));
    EXPECT_EQ(prompts.messages().back(), QStringLiteral("使用できるコマ画像がありません。"));
    EXPECT_EQ(doc->busy, 0);
    EXPECT_EQ(doc->backgroundSaved, 0);
    EXPECT_FALSE(fs::exists(snapshot(0)));
    EXPECT_EQ(bytesOf(doc->backgroundImage), background);
}

// Only the two unreadable files are enabled, so every tile read fails. The run stops with a
// message before the background changes, and no run is recorded as completed.
TEST_F(MosaicCreationTest, EveryPictureFailingStopsTheRunBeforeTheBackgroundIsTouched)
{
    openBackgroundAndTiles();
    confirmSettings("500", "500", "50", "50");
    // Only the two bad files stay enabled.
    for (size_t t = 0; t < doc->tileNames.size(); ++t)
        doc->tileEnabled[t] = doc->tileNames[t] == "fake.jpg" || doc->tileNames[t] == "cut.jpg";
    const std::vector<uint8_t> background = bytesOf(doc->backgroundImage);
    ASSERT_TRUE(send(ID_MOSAIC_CREATE_HQ));
    EXPECT_EQ(prompts.messages().back(), QStringLiteral("配置できるコマ画像がなくなりました。"));
    EXPECT_EQ(doc->busy, 0);
    EXPECT_EQ(doc->backgroundShown, 1);
    EXPECT_EQ(bytesOf(doc->backgroundImage), background);
    EXPECT_FALSE(doc->lastRun.present);
}

// A directory at a snapshot's path makes writing that snapshot fail. At the background's path the
// run never starts; at the mosaic's path it completes without the snapshot.
TEST_F(MosaicCreationTest, SnapshotsThatCannotBeWritten)
{
    openBackgroundAndTiles();
    confirmSettings("500", "500", "50", "50");
    // Taken from the string resources, so the test compares with the program's own save-failure
    // text.
    const QString saveFailed = platform::LoadQString(IDS_FILE_SAVE_FAILED);
    const std::vector<uint8_t> background = bytesOf(doc->backgroundImage);

    // A folder where the background's snapshot goes: the run does not start.
    fs::create_directories(snapshot(0));
    ASSERT_TRUE(send(ID_MOSAIC_CREATE_HQ));
    EXPECT_EQ(prompts.messages().back(), saveFailed);
    EXPECT_EQ(doc->busy, 0);
    EXPECT_EQ(doc->backgroundSaved, 0);
    // The dialog's window may not exist at all, so its visibility is asked only when it does.
    EXPECT_FALSE(g_pVelmoraView->processingDlg->window() && g_pVelmoraView->processingDlg->window()->isVisible());
    EXPECT_EQ(bytesOf(doc->backgroundImage), background);
    // fs::remove deletes the empty directory, so the second part can write the background's
    // snapshot.
    fs::remove(snapshot(0));

    // A folder where the mosaic's snapshot goes: the run completes, forward is not offered.
    fs::create_directories(snapshot(1));
    ASSERT_TRUE(send(ID_MOSAIC_CREATE_HQ));
    const std::vector<QString> messages = prompts.messages();
    ASSERT_GE(messages.size(), 2u);
    // The save failure comes just before the completion message.
    EXPECT_EQ(messages[messages.size() - 2], saveFailed);
    EXPECT_EQ(messages.back(), kCompleted);
    EXPECT_EQ(doc->mosaicSaved, 0);
    EXPECT_TRUE(doc->lastRun.present);
    back();
    // With no mosaic snapshot saved, the forward command is reported disabled after going back.
    EXPECT_FALSE(platform::CommandRouter::instance().query(ID_MOSAIC_FORWARD).enabled);
}

} // namespace
