// Creating the mosaic: the two creation commands run one pipeline on the user-interface
// thread inside the command handler. Every tile is analysed and stored reduced to the
// cell size, the background is corrected towards the tiles and resized, every cell is
// analysed, the cells are ordered most varied first, and cell after cell a tile is
// chosen, corrected, blended and written into the picture. Between steps the pending
// events are delivered, so the processing window's "中止" ends the run at the next check.
// The viewing commands run the same pipeline again and again for the user to watch,
// pausing after every placed cell and after every run.
#include "document/VelmoraDoc.h"

#include "app/MainFrame.h"
#include "app/VelmoraView.h"
#include "core/CrtRand.h"
#include "core/Color.h"
#include "core/Errors.h"
#include "core/Host.h"
#include "core/Numeric.h"
#include "document/GatheredRepaints.h"
#include "image/QvImage.h"
#include "mosaic/CellOrder.h"
#include "mosaic/MosaicRun.h"
#include "mosaic/RZNView.h"
#include "mosaic/TilePrefetch.h"
#include "mosaic/ViewingSettingsDlg.h"
#include "platform/EventPump.h"
#include "platform/OutOfMemory.h"
#include "platform/Profile.h"
#include "platform/Prompts.h"
#include "platform/ResourceString.h"
#include "resources/Ids.h"

#include <QFile>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

namespace {

const QString kCompleted = QStringLiteral("完了");
const QString kAborted = QStringLiteral("処理を中止しました。");
const QString kNoUsableTile = QStringLiteral("使用できるコマ画像がありません。");
const QString kNoTileLeft = QStringLiteral("配置できるコマ画像がなくなりました。");

std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

void dropPicture(CQvImage*& picture)
{
    if (!picture)
        return;
    picture->FreePixels();
    delete picture;
    picture = nullptr;
}

void message(const QString& text, QMessageBox::Icon icon = QMessageBox::NoIcon)
{
    platform::prompts().messageBox(text, QMessageBox::Ok, icon);
}

int enabledTiles(const CVelmoraDoc& doc)
{
    int count = 0;
    for (size_t i = 0; i < doc.tileNames.size() && i < doc.tileEnabled.size(); ++i)
        count += doc.tileEnabled[i] != 0 ? 1 : 0;
    return count;
}

// The cell's pixels (row counted from the bottom) from the picture's base copy, which
// has the picture's size.
void copyCellFromBase(CQvImage& picture, int col, int row, int cellWidth, int cellHeight)
{
    const size_t stride = picture.Stride();
    const size_t left = size_t(col) * size_t(cellWidth) * 3;
    for (int y = row * cellHeight; y < (row + 1) * cellHeight && y < picture.height; ++y)
        std::memcpy(picture.pixels + size_t(y) * stride + left, picture.basePixels + size_t(y) * stride + left,
                    size_t(cellWidth) * 3);
}

class CreationRun {
public:
    // viewing: one run of a viewing series: pauses after every cell and after the run,
    // the tiles analysed only in the series' first run, the prepared background or grey
    // under the cells not yet placed, and the reduced tiles kept for the next run.
    CreationRun(CVelmoraDoc& doc, bool fast, bool viewing = false) : doc(doc), fast(fast), viewing(viewing) {}
    // False when the run did not start or stopped early. Memory running out anywhere in
    // the run ends it like an abort, with the out-of-memory message.
    bool run();

private:
    // How far the run has gone, for what running out of memory has to put back.
    enum class Stage { NotStarted, Started, Committed };

    bool runSteps();
    void outOfMemory();
    // Delivers the pending events; false when the run has been stopped meanwhile. The
    // screen follows the run at the display's pace, input every step.
    bool drainAndCheck()
    {
        repaints.beforeDrain();
        core::host().pumpEvents();
        return doc.busy != 0;
    }
    void notify(mosaic::RunPhase phase)
    {
        if (doc.runObserver.phaseDone)
            doc.runObserver.phaseDone(phase);
    }
    void putBackSettings();
    void releaseErrorRows();
    // The run stopped: a check found it aborted, or no tile could be placed.
    void endEarly(const QString& text, QMessageBox::Icon icon = QMessageBox::NoIcon);
    bool tilePass();
    bool tileReviewPass();
    // Waits trunc(ms) milliseconds with the windows answering; over at once on abort.
    void pause(double ms);
    void showViewingBackground();
    bool analysePass();
    void orderCells();
    bool placementPass();
    void finish();
    int chooseTile(int col, int row, int k, int N);
    void repaintCell(int col, int row);

    CVelmoraDoc& doc;
    const bool fast;
    const bool viewing;
    bool overridden = false;
    bool ended = false;
    Stage stage = Stage::NotStarted;
    mosaic::MethodSettings userSettings;
    // What the background was corrected towards, kept with the completed run.
    mosaic::TileColourRange tileColours;
    std::unique_ptr<mosaic::TilePrefetch> prefetch;
    mosaic::GatheredRepaints repaints{doc.runObserver.paintEveryCell};
};

void CreationRun::putBackSettings()
{
    if (!overridden)
        return;
    doc.scatter1 = userSettings.scatter1;
    doc.scatter2 = userSettings.scatter2;
    doc.weightRedHue = userSettings.weightRedHue;
    doc.weightGreenSaturation = userSettings.weightGreenSaturation;
    doc.weightBlueBrightness = userSettings.weightBlueBrightness;
    doc.gridSize = userSettings.gridSize;
    overridden = false;
}

void CreationRun::releaseErrorRows()
{
    for (auto* rows : {&doc.errorRowsA, &doc.errorRowsB})
        for (std::vector<double>& row : *rows)
            std::vector<double>().swap(row);
}

void CreationRun::endEarly(const QString& text, QMessageBox::Icon icon)
{
    ended = true;
    repaints.show();
    prefetch.reset();
    // Whatever stopped the run, the processing window goes and busy is clear, so going
    // back to the background is possible.
    if (g_pVelmoraView)
        g_pVelmoraView->HideProgressDialog();
    doc.busy = 0;
    message(text, icon);
    putBackSettings();
    if (doc.selectionType == 2)
        releaseErrorRows();
    doc.RestoreBackgroundAfterAbort();
    doc.DeleteTileTempFiles();
}

bool CreationRun::tilePass()
{
    const int n = doc.gridSize;
    const size_t blocks = size_t(n) * size_t(n);
    const int tiles = int(doc.tileNames.size());
    prefetch = std::make_unique<mosaic::TilePrefetch>(
        doc.tileSourcePaths, fast ? mosaic::TileLoadMode::Sampled : mosaic::TileLoadMode::Resampled,
        doc.cellWidth, doc.cellHeight, 0, 0, n);
    // The main bar counts the tiles brought to the cell size.
    core::Host& host = core::host();
    host.setProgressRange(0, tiles);
    host.setProgressPos(0);
    if (!host.isProgressVisible())
        host.showProgress();
    for (int i = 0; i < tiles; ++i) {
        if (!drainAndCheck())
            return false;
        repaints.tileLine(i, doc.tileEnabled[size_t(i)]);
        dropPicture(doc.viewImage);
        doc.viewImage = new CQvImage;
        const bool loaded = prefetch->take(size_t(i), *doc.viewImage);
        repaints.progress(i + 1);
        if (!loaded) {
            dropPicture(doc.viewImage);
            doc.tileEnabled[size_t(i)] = 0;
            // Never read: the tile is disabled.
            for (std::vector<double>* list : {&doc.tileMeanR, &doc.tileMeanG, &doc.tileMeanB, &doc.tileHue,
                                              &doc.tileChroma, &doc.tileLuma})
                list->insert(list->end(), blocks, 0.0);
            continue;
        }
        // The workers have analysed the picture into its n × n block colours.
        CQvImage& picture = *doc.viewImage;
        const std::pair<std::vector<double>*, double*> stats[] = {
            {&doc.tileMeanR, picture.cellRed}, {&doc.tileMeanG, picture.cellGreen},
            {&doc.tileMeanB, picture.cellBlue}, {&doc.tileHue, picture.cellHue},
            {&doc.tileChroma, picture.cellChroma}, {&doc.tileLuma, picture.cellLuma}};
        for (const auto& [list, values] : stats)
            list->insert(list->end(), values, values + blocks);
        // A reduced copy that cannot be written is found missing at placement.
        picture.SaveJpeg(doc.tileTempPaths[size_t(i)]);
        repaints.mainViewPicture();
    }
    prefetch.reset();
    repaints.show();
    if (tiles > 0 && !viewing) {
        if (!doc.viewImage)
            doc.viewImage = new CQvImage;
        doc.viewImage->LoadImageFile(doc.tileSourcePaths[size_t(tiles - 1)]);
        if (g_pVelmoraView) {
            g_pVelmoraView->UpdateZoom();
            g_pVelmoraView->viewport()->update();
            g_pVelmoraView->UpdateScrollSizes();
        }
    }
    return true;
}

// Later runs of a viewing series show every reduced tile again without analysing it.
bool CreationRun::tileReviewPass()
{
    const int tiles = int(doc.tileNames.size());
    for (int i = 0; i < tiles; ++i) {
        if (!drainAndCheck())
            return false;
        repaints.tileLine(i, doc.tileEnabled[size_t(i)]);
        dropPicture(doc.viewImage);
        doc.viewImage = new CQvImage;
        if (!doc.viewImage->LoadImageFile(doc.tileTempPaths[size_t(i)]))
            dropPicture(doc.viewImage);
        repaints.mainViewPicture();
    }
    repaints.show();
    return true;
}

void CreationRun::pause(double ms)
{
    const int wait = core::truncToInt(ms);
    if (wait <= 0)
        return;
    // What is waiting is shown before the wait, not after it.
    repaints.show();
    if (doc.runObserver.pause)
        doc.runObserver.pause(wait);
    else
        platform::waitWithEvents(wait, [this] { return doc.busy != 0; });
}

// Viewing: the base copy keeps the prepared background, which blending reads; the shown
// pixels keep it too or turn grey until the cells cover them.
void CreationRun::showViewingBackground()
{
    if (doc.viewingBackground == 0)
        doc.backgroundImage->CommitToBase();
    else
        doc.backgroundImage->FillWithColorRef(0x808080);
    core::host().enableMainWindow();
    if (g_pRZNView) {
        g_pRZNView->fitToWindow = 1;
        g_pRZNView->UpdateZoom();
        g_pRZNView->viewport()->update();
        g_pRZNView->UpdateScrollSizes();
    }
}

bool CreationRun::analysePass()
{
    const mosaic::CellGrid grid{doc.mosaicWidth, doc.mosaicHeight, doc.cellWidth, doc.cellHeight};
    mosaic::CellStatisticsLists cells = doc.cellStatistics();
    CQvImage& picture = *doc.backgroundImage;
    return mosaic::analyseCells(picture.pixels, picture.Stride(), grid, doc.gridSize, cells,
                                [this] { return drainAndCheck(); });
}

void CreationRun::orderCells()
{
    if (doc.selectionType == 2) {
        mosaic::ReverseOddRows(doc.cellCols, doc.colCount, doc.rowCount);
    } else {
        std::vector<double> sums(doc.cellVarianceR.size());
        for (size_t i = 0; i < sums.size(); ++i)
            sums[i] = doc.cellVarianceR[i] + doc.cellVarianceG[i] + doc.cellVarianceB[i];
        const std::vector<size_t> order = mosaic::OrderByVarianceSum(sums);
        mosaic::ApplyOrder(doc.cellVarianceR, order);
        mosaic::ApplyOrder(doc.cellVarianceG, order);
        mosaic::ApplyOrder(doc.cellVarianceB, order);
        mosaic::ApplyOrder(doc.cellCols, order);
        mosaic::ApplyOrder(doc.cellRows, order);
    }
    doc.orderCols.insert(doc.orderCols.end(), doc.cellCols.begin(), doc.cellCols.end());
    doc.orderRows.insert(doc.orderRows.end(), doc.cellRows.begin(), doc.cellRows.end());
    doc.maskCount = int(doc.cellCols.size()) / 2;
    if (viewing)
        showViewingBackground();
    core::CrtRand::seed(0);
    if (doc.selectionType == 2) {
        doc.carryR = doc.carryG = doc.carryB = 0.0;
        releaseErrorRows();
        for (auto* rows : {&doc.errorRowsA, &doc.errorRowsB})
            for (std::vector<double>& row : *rows)
                row.assign(size_t(doc.colCount), 0.0);
    }
}

int CreationRun::chooseTile(int col, int row, int k, int N)
{
    switch (doc.selectionType) {
    case 0:
        return doc.calculationMethod == 0 ? doc.SelectTileRGB(col, row, k, N) : doc.SelectTileHSV(col, row, k, N);
    case 1: {
        const int enabled = enabledTiles(doc);
        return enabled > 0 ? doc.SelectTileLimited(col, row, mosaic::useLimit(N, enabled)) : -1;
    }
    case 2: return doc.SelectTileDot(col, row, N);
    default: return -1;
    }
}

void CreationRun::repaintCell(int col, int row)
{
    repaints.cell(col, row, doc.cellWidth, doc.cellHeight, doc.rowCount);
}

bool CreationRun::placementPass()
{
    const int N = int(doc.cellCols.size());
    const int tiles = int(doc.tileNames.size());
    CQvImage& picture = *doc.backgroundImage;
    for (int k = 0; k < N; ++k) {
        if (!drainAndCheck())
            return false;
        const int col = doc.cellCols[size_t(k)];
        const int row = doc.cellRows[size_t(k)];
        // A tile whose reduced copy cannot be read is disabled and another is chosen; the
        // run stops when none is left to choose.
        int t = -1;
        for (int retries = 0;; ++retries) {
            t = chooseTile(col, row, k, N);
            if (t < 0 || t >= tiles) {
                endEarly(kNoTileLeft);
                return false;
            }
            if (doc.LoadTileImage(t))
                break;
            doc.tileEnabled[size_t(t)] = 0;
            if (enabledTiles(doc) == 0 || retries + 1 >= tiles) {
                endEarly(kNoTileLeft);
                return false;
            }
        }
        doc.placedTiles.push_back(t);
        doc.tileUseCount[size_t(t)] += 1;
        repaints.tileLine(t, doc.tileEnabled[size_t(t)]);
        CQvImage& tile = *doc.tileImage;
        if (doc.correctTiles)
            tile.ShiftTowardColor(mosaic::cellTargetColor(doc.cellStatistics(), col, row, doc.colCount, doc.gridSize),
                                  doc.tileCorrection);
        // A reduced copy of another size (written over by hand) fills only what fits.
        if (tile.pixels && tile.width >= doc.cellWidth && tile.height >= doc.cellHeight) {
            // Viewing blends with the prepared background of the base copy, not with the
            // grey shown: the cell takes the base's pixels before the tile goes in.
            if (viewing && doc.blendBackground && picture.HasBase())
                copyCellFromBase(picture, col, row, doc.cellWidth, doc.cellHeight);
            mosaic::writeTileIntoCell(picture.pixels, picture.Stride(), tile.pixels, tile.Stride(), doc.cellWidth,
                                      doc.cellHeight, col, row, doc.blendBackground != 0, doc.blendPercent);
        }
        if (viewing)
            pause(doc.viewingCellPause * 1000.0);
        repaintCell(col, row);
        if (doc.runObserver.cellPlaced)
            doc.runObserver.cellPlaced(k + 1);
    }
    return true;
}

void CreationRun::finish()
{
    // The last cells and counts are on the screen before the run ends.
    repaints.show();
    if (doc.selectionType == 2)
        releaseErrorRows();
    const int C = doc.mosaicWidth / doc.cellWidth;
    const int R = doc.mosaicHeight / doc.cellHeight;
    const std::vector<size_t> raster = mosaic::RasterOrderFromTop(doc.cellCols, doc.cellRows, C, R);
    mosaic::ApplyOrder(doc.placedTiles, raster);
    mosaic::ApplyOrder(doc.cellCols, raster);
    mosaic::ApplyOrder(doc.cellRows, raster);

    // The grid the run used, before the user's own settings come back. Everything the
    // run keeps is copied first and then moved in, so that memory running out on the way
    // leaves the last completed run as it was.
    mosaic::CompletedRun last;
    last.present = true;
    last.placedTiles = doc.placedTiles;
    last.tilePaths = doc.tileSourcePaths;
    last.tileNames = doc.tileNames;
    last.tileColours = tileColours;
    last.orderCols = doc.orderCols;
    last.orderRows = doc.orderRows;
    last.cellMeanR = doc.cellMeanR;
    last.cellMeanG = doc.cellMeanG;
    last.cellMeanB = doc.cellMeanB;
    last.gridSize = doc.gridSize;
    last.mosaicWidth = doc.mosaicWidth;
    last.mosaicHeight = doc.mosaicHeight;
    last.cellWidth = doc.cellWidth;
    last.cellHeight = doc.cellHeight;
    last.rowCount = doc.rowCount;
    last.colCount = doc.colCount;
    std::vector<int> mixCols = doc.orderCols;
    std::vector<int> mixRows = doc.orderRows;
    doc.lastRun = std::move(last);
    stage = Stage::Committed;

    putBackSettings();
    doc.lastMosaicWidth = doc.mosaicWidth;
    doc.lastMosaicHeight = doc.mosaicHeight;
    doc.lastCellWidth = doc.cellWidth;
    doc.lastCellHeight = doc.cellHeight;
    doc.lastRowCount = doc.rowCount;
    doc.lastColCount = doc.colCount;
    doc.mixCols = std::move(mixCols);
    doc.mixRows = std::move(mixRows);

    bool snapshotWritten = true;
    try {
        if (doc.mosaicSaved)
            CQvImage::DeleteFileIfExists(localPath(doc.GetTempFilePath(1)));
        doc.backgroundImage->WriteTempFile(localPath(doc.GetTempFilePath(1)));
    } catch (const core::FileError&) {
        snapshotWritten = false;
    } catch (const std::bad_alloc&) {
        snapshotWritten = false;
    }
    // Forward is offered only for a mosaic that is really on disk.
    doc.mosaicSaved = snapshotWritten ? 1 : 0;
    doc.backgroundShown = 0;
    doc.maskShown = 0;
    doc.maskDefined = 0;

    if (viewing) {
        // The row range of automatic tile saving keeps the last creation's values, and
        // the reduced tiles serve the next run of the series.
        pause(doc.viewingEndPause * 1000.0);
    } else {
        platform::Profile::writeInt(QStringLiteral("range"), QStringLiteral("m_top"), 0);
        platform::Profile::writeInt(QStringLiteral("range"), QStringLiteral("m_bottom"), doc.rowCount - 1);
        doc.DeleteTileTempFiles();
    }
    // An abort during the end pause ends the series; the run still keeps its mosaic.
    const bool seriesGoesOn = viewing && doc.viewingLoop != 0;
    if (g_pVelmoraView)
        g_pVelmoraView->HideProgressDialog();
    doc.busy = 0;
    if (seriesGoesOn)
        doc.viewingLoop = 1;
    if (!snapshotWritten)
        message(platform::LoadQString(res::IDS_FILE_SAVE_FAILED));
    if (!viewing)
        message(kCompleted);
    if (g_pRZNView) {
        g_pRZNView->SelectTileIfDragging(0, 0);
        // Until the user picks a cell, the top-left cell, whose tile the main view shows, is the selected one.
        g_pRZNView->selectedCol = 0;
        g_pRZNView->selectedRow = 0;
        g_pRZNView->lastCellIndex = 0;
    }
    if (!doc.placedTiles.empty() && g_pMainFrame) {
        g_pMainFrame->SelectTileLine(doc.placedTiles[0]);
        g_pMainFrame->ShowSelectedTile();
    }
}

bool CreationRun::run()
{
    try {
        return runSteps();
    } catch (const std::bad_alloc&) {
        outOfMemory();
        return false;
    }
}

// A very large mosaic can run out of memory at any step. Before the background's snapshot
// is written nothing but the settings has changed; after it, everything goes back as on
// an abort; once the run is committed its mosaic stays and only the clean-up is left.
void CreationRun::outOfMemory()
{
    // The background preparation blocks the main window while it works.
    core::host().enableMainWindow();
    if (stage == Stage::Started && !ended) {
        endEarly(platform::OutOfMemoryText(), QMessageBox::Warning);
        return;
    }
    prefetch.reset();
    putBackSettings();
    if (g_pVelmoraView)
        g_pVelmoraView->HideProgressDialog();
    doc.busy = 0;
    platform::WarnOutOfMemory();
}

bool CreationRun::runSteps()
{
    if (doc.busy)
        return false;
    // Nothing to work on: the commands are enabled only with a background and settings.
    if (!doc.backgroundImage || !doc.backgroundImage->pixels || doc.colCount <= 0 || doc.rowCount <= 0 ||
        doc.cellWidth <= 0 || doc.cellHeight <= 0 || doc.gridSize <= 0)
        return false;
    const mosaic::TileEntryLists entries = doc.tileEntries();
    if (!entries.consistent() || enabledTiles(doc) == 0) {
        message(kNoUsableTile);
        return false;
    }

    // ----- guard and overrides
    mosaic::MethodSettings fixed;
    if (mosaic::methodOverrides(doc.selectionType, fixed)) {
        userSettings = {doc.scatter1, doc.scatter2, doc.weightRedHue, doc.weightGreenSaturation,
                        doc.weightBlueBrightness, doc.gridSize};
        overridden = true;
        doc.scatter1 = fixed.scatter1;
        doc.scatter2 = fixed.scatter2;
        doc.weightRedHue = fixed.weightRedHue;
        doc.weightGreenSaturation = fixed.weightGreenSaturation;
        doc.weightBlueBrightness = fixed.weightBlueBrightness;
        doc.gridSize = fixed.gridSize;
    }

    // ----- start
    doc.candidateList.clear();
    doc.placedTiles.clear();
    // Later runs of a series reuse the first run's analysis, unless the tile list no
    // longer matches it.
    const bool analyseTiles = !viewing || doc.repetitionCounter == 0 || !doc.TileStatisticsDescribeList();
    if (analyseTiles)
        doc.tileStatistics().clear();
    doc.cellStatistics().clear();
    doc.orderCols.clear();
    doc.orderRows.clear();
    doc.busy = 1;
    if (g_pVelmoraView)
        g_pVelmoraView->ShowProgressDialog(viewing ? (fast ? 4 : 2) : (fast ? 3 : 1));
    doc.runBackgroundWidth = doc.backgroundImage->width;
    doc.runBackgroundHeight = doc.backgroundImage->height;
    try {
        if (doc.backgroundSaved)
            CQvImage::DeleteFileIfExists(localPath(doc.GetTempFilePath(0)));
        doc.backgroundImage->WriteTempFile(localPath(doc.GetTempFilePath(0)));
    } catch (const core::FileError&) {
        // Without the background on disk neither abort nor back could restore it.
        putBackSettings();
        if (g_pVelmoraView)
            g_pVelmoraView->HideProgressDialog();
        doc.busy = 0;
        doc.backgroundSaved = 0;
        message(platform::LoadQString(res::IDS_FILE_SAVE_FAILED));
        return false;
    } catch (const std::bad_alloc&) {
        doc.backgroundSaved = 0;
        throw;
    }
    doc.backgroundSaved = 1;
    stage = Stage::Started;
    std::fill(doc.tileUseCount.begin(), doc.tileUseCount.end(), 0);

    if (!(analyseTiles ? tilePass() : tileReviewPass())) {
        endEarly(kAborted);
        return false;
    }
    notify(mosaic::RunPhase::Tiles);

    // ----- background preparation
    // Every picture failed to load: the correction would have no tile to move towards.
    if (doc.CountedEnabledTiles() == 0) {
        endEarly(kNoTileLeft);
        return false;
    }
    core::Host& host = core::host();
    host.disableMainWindow();
    CQvImage& background = *doc.backgroundImage;
    tileColours = doc.EnabledTileColours();
    if (doc.correctBackground)
        doc.CorrectBackgroundTowardTiles(background, tileColours);
    background.ResampleBilinear(doc.mosaicWidth, doc.mosaicHeight);
    host.enableMainWindow();
    if (g_pRZNView && !viewing) {
        g_pRZNView->fitToWindow = 1;
        g_pRZNView->UpdateZoom();
        g_pRZNView->viewport()->update();
        g_pRZNView->UpdateScrollSizes();
    }
    notify(mosaic::RunPhase::Background);

    if (!analysePass()) {
        endEarly(kAborted);
        return false;
    }
    notify(mosaic::RunPhase::Cells);

    orderCells();
    notify(mosaic::RunPhase::Order);

    if (!placementPass()) {
        // A stop for want of tiles has already cleaned up.
        if (!ended)
            endEarly(kAborted);
        return false;
    }
    notify(mosaic::RunPhase::Placement);
    finish();
    return true;
}

// The viewing commands: the settings asked, then one run after another, back to the
// background after each, until the count is reached, a run is aborted or cannot start.
void viewSeries(CVelmoraDoc& doc, bool fast)
{
    CViewingSettingsDlg dlg;
    dlg.repeatCount = doc.viewingRunCount;
    dlg.repeatMode = doc.viewingRepeatMode;
    dlg.cellPause = doc.viewingCellPause;
    dlg.endPause = doc.viewingEndPause;
    dlg.backgroundMode = doc.viewingBackground;
    if (dlg.DoModal() != 1)
        return;
    doc.viewingRunCount = dlg.repeatCount;
    doc.viewingRepeatMode = dlg.repeatMode;
    doc.viewingCellPause = dlg.cellPause;
    doc.viewingEndPause = dlg.endPause;
    doc.viewingBackground = dlg.backgroundMode;
    doc.repetitionCounter = 0;
    doc.viewingLoop = 1;
    const auto oneRun = [&doc, fast] {
        if (fast)
            doc.BuildViewingFast();
        else
            doc.BuildViewingHQ();
        // An abort whose background could not be read back left nothing to go back from.
        if (doc.backgroundImage)
            doc.OnMosaicBack();
        // Without the background back on screen the next run would start from the mosaic.
        if (!doc.backgroundShown)
            doc.viewingLoop = 0;
    };
    // A run that is aborted or cannot start clears viewingLoop, which ends either series.
    if (doc.viewingRepeatMode == 0) {
        for (int i = 0; i < doc.viewingRunCount; ++i) {
            doc.repetitionCounter = i;
            oneRun();
            if (!doc.viewingLoop)
                break;
        }
    } else {
        do {
            oneRun();
            ++doc.repetitionCounter;
        } while (doc.viewingLoop);
    }
    doc.viewingLoop = 0;
}

} // namespace

void CVelmoraDoc::RegisterMosaicCreationCommands()
{
    commands.on(res::ID_MOSAIC_CREATE_HQ, [this] { OnCreateMosaicHQ(); });
    commands.on(res::ID_MOSAIC_CREATE_FAST, [this] { OnCreateMosaicFast(); });
    commands.on(res::ID_MOSAIC_VIEW_HQ, [this] { OnViewMosaicHQ(); });
    commands.on(res::ID_MOSAIC_VIEW_FAST, [this] { OnViewMosaicFast(); });
}

void CVelmoraDoc::OnCreateMosaicHQ() { CreationRun(*this, false).run(); }

void CVelmoraDoc::OnCreateMosaicFast() { CreationRun(*this, true).run(); }

void CVelmoraDoc::OnViewMosaicHQ() { viewSeries(*this, false); }

void CVelmoraDoc::OnViewMosaicFast() { viewSeries(*this, true); }

// A run that did not start or stopped early ends the series.
void CVelmoraDoc::BuildViewingHQ()
{
    if (!CreationRun(*this, false, true).run())
        viewingLoop = 0;
}

void CVelmoraDoc::BuildViewingFast()
{
    if (!CreationRun(*this, true, true).run())
        viewingLoop = 0;
}
