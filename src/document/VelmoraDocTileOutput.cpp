// Taking a finished mosaic apart again: the tile photograph of a cell saved as a JPEG
// after the colour correction and the blend it received in the mosaic, at its own size;
// the same for every cell, one row or a range of rows, one folder per row; and the
// optional marking of each saved cell in the shown mosaic. Everything is read from the
// last completed run, whatever the settings, the tile list or an aborted run hold now, and
// every tile is corrected from its own photograph, never from a corrected picture.
#include "document/VelmoraDoc.h"

#include "app/VelmoraView.h"
#include "core/Color.h"
#include "core/Errors.h"
#include "core/Host.h"
#include "core/Numeric.h"
#include "image/QvImage.h"
#include "mosaic/MosaicRun.h"
#include "mosaic/RZNView.h"
#include "mosaic/RowRangeDlg.h"
#include "platform/OutOfMemory.h"
#include "platform/Profile.h"
#include "platform/Prompts.h"
#include "platform/ResourceString.h"
#include "resources/Ids.h"

#include <QDir>
#include <QFile>
#include <QPoint>
#include <QScrollBar>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace {

const QString kJpegFilter = QStringLiteral("Jpegファイル(*.jpg)|*.jpg||");
const QString kRangeSection = QStringLiteral("range");
const QString kTopKey = QStringLiteral("m_top");
const QString kBottomKey = QStringLiteral("m_bottom");

std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

void message(const QString& text) { platform::prompts().messageBox(text, QMessageBox::Ok); }

void saveFailed() { message(platform::LoadQString(res::IDS_FILE_SAVE_FAILED)); }

bool capturing() { return g_pVelmoraView && (g_pVelmoraView->captureActive || g_pVelmoraView->captureRangeShown); }

// Column and row numbers in names: three digits at least, longer numbers whole.
QString threeDigits(int n) { return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')); }

// The background the run placed its tiles over: snapshot 0, read when the command starts,
// corrected like the run's background and resized to the mosaic once, when a cell first
// needs it, then shared by every cell of the command.
class ScratchBackground {
public:
    explicit ScratchBackground(CVelmoraDoc& doc) : doc(doc) {}

    // False when the snapshot cannot be read.
    bool read()
    {
        picture = doc.ReadSnapshot(0);
        return picture && picture->HasPixels();
    }

    CQvImage* prepared()
    {
        if (!picture)
            return nullptr;
        if (!ready) {
            ready = true;
            // Towards the tile colours the run corrected its background with, whatever
            // the tile list holds now.
            if (doc.correctBackground)
                doc.CorrectBackgroundTowardTiles(*picture, doc.lastRun.tileColours);
            picture->ResampleBilinear(doc.lastRun.mosaicWidth, doc.lastRun.mosaicHeight);
        }
        return picture.get();
    }

private:
    CVelmoraDoc& doc;
    std::unique_ptr<CQvImage> picture;
    bool ready = false;
};

// Input to the main window blocked and the wait cursor up while it lives; both come back
// however the work ends.
class BusyWindow {
public:
    BusyWindow()
    {
        core::host().disableMainWindow();
        core::host().beginWaitCursor();
    }
    ~BusyWindow()
    {
        core::host().enableMainWindow();
        core::host().endWaitCursor();
    }
    BusyWindow(const BusyWindow&) = delete;
    BusyWindow& operator=(const BusyWindow&) = delete;
};

// Runs a tile output. Pictures are loaded at their own size and the background at the
// mosaic's, so memory can run out: the output stops with the message every command
// shows, the main window usable again.
template <class Output>
void withinMemory(Output&& output)
{
    try {
        output();
    } catch (const std::bad_alloc&) {
        core::host().enableMainWindow();
        platform::WarnOutOfMemory();
    }
}

// A picture of w × h with every byte 0.
void makeBlank(CQvImage& picture, int w, int h)
{
    picture.FreePixels();
    picture.width = w;
    picture.height = h;
    picture.bytesPerPixel = 3;
    picture.EnsurePixels();
}

} // namespace

void CVelmoraDoc::RegisterTileOutputCommands()
{
    commands.on(res::ID_TILE_SAVE_CORRECTED, [this] { OnSaveCorrectedTile(); });
    commands.on(res::ID_TILE_AUTOSAVE_ALL, [this] { OnAutoSaveAllTiles(); });
    commands.on(res::ID_TILE_AUTOSAVE_ROW, [this] { OnAutoSaveTilesByRow(); });
    commands.on(res::ID_TILE_AUTOSAVE_RANGE, [this] { OnAutoSaveTileRange(); });
    for (int id : {res::ID_TILE_SAVE_CORRECTED, res::ID_TILE_AUTOSAVE_ALL, res::ID_TILE_AUTOSAVE_ROW,
                   res::ID_TILE_AUTOSAVE_RANGE})
        commands.onUpdate(id, [this](platform::CommandUI& ui) { OnUpdateTileSaving(ui); });

    commands.on(res::ID_TILE_MARK_NONE, [this] { OnMarkNone(); });
    commands.on(res::ID_TILE_MARK_WHITE, [this] { OnMarkWhite(); });
    commands.on(res::ID_TILE_MARK_BLACK, [this] { OnMarkBlack(); });
    commands.onUpdate(res::ID_TILE_MARK_NONE, [this](platform::CommandUI& ui) { OnUpdateMarkNone(ui); });
    commands.onUpdate(res::ID_TILE_MARK_WHITE, [this](platform::CommandUI& ui) { OnUpdateMarkWhite(ui); });
    commands.onUpdate(res::ID_TILE_MARK_BLACK, [this](platform::CommandUI& ui) { OnUpdateMarkBlack(ui); });

    commands.on(res::ID_EXPORT_TILE_NAME_GRID, [this] { OnSaveTileNameGrid(); });
    commands.on(res::ID_EXPORT_TILE_POSITIONS, [this] { OnSaveTilePositions(); });
    commands.on(res::ID_EXPORT_PIXELS, [this] { OnExportPixels(); });
    commands.on(res::ID_EXPORT_PIXELS_RED, [this] { OnExportPixelsRed(); });
    commands.on(res::ID_EXPORT_PIXELS_GREEN, [this] { OnExportPixelsGreen(); });
    commands.on(res::ID_EXPORT_PIXELS_BLUE, [this] { OnExportPixelsBlue(); });
    for (int id : {res::ID_EXPORT_PIXELS, res::ID_EXPORT_PIXELS_RED, res::ID_EXPORT_PIXELS_GREEN,
                   res::ID_EXPORT_PIXELS_BLUE})
        commands.onUpdate(id, [this](platform::CommandUI& ui) { OnUpdateExportPixels(ui); });
}

void CVelmoraDoc::OnUpdateTileSaving(platform::CommandUI& ui)
{
    ui.Enable(viewImage && !busy && !capturing() && CompletedMosaicShown());
}

// ----- the corrected picture of one cell

void CVelmoraDoc::CorrectBackgroundTowardTiles(CQvImage& picture, const mosaic::TileColourRange& tiles)
{
    for (int c = 1; c <= 3; ++c)
        picture.MapChannelLevelsBlend(0.0f, 255.0f, float(-tiles.low[size_t(c - 1)]),
                                      float(510.0 - tiles.high[size_t(c - 1)]), c, backgroundCorrection);
    const uint32_t mean = core::makeColorRef(uint8_t(core::truncToInt(tiles.mean[0])),
                                             uint8_t(core::truncToInt(tiles.mean[1])),
                                             uint8_t(core::truncToInt(tiles.mean[2])));
    picture.ShiftTowardColor(mean, backgroundCorrection);
}

bool CVelmoraDoc::BuildCorrectedTile(int col, int rowFromBottom, CQvImage* scratch, CQvImage& out)
{
    const mosaic::CompletedRun& run = lastRun;
    if (!run.present || col < 0 || col >= run.colCount || rowFromBottom < 0 || rowFromBottom >= run.rowCount)
        return false;
    const size_t index = size_t(run.rowCount - rowFromBottom - 1) * size_t(run.colCount) + size_t(col);
    if (index >= run.placedTiles.size())
        return false;
    // The photograph the run placed, whatever the tile list holds now.
    const int tile = run.placedTiles[index];
    if (tile < 0 || size_t(tile) >= run.tilePaths.size())
        return false;
    if (!out.LoadImageFile(run.tilePaths[size_t(tile)]) || !out.HasPixels())
        return false;

    if (correctTiles && run.gridSize > 0) {
        // The means the run stored for this cell, k = n² per channel, as the placement used them.
        const size_t k = size_t(run.gridSize) * size_t(run.gridSize);
        const size_t end = (size_t(rowFromBottom) * size_t(run.colCount) + size_t(col) + 1) * k;
        if (end <= run.cellMeanR.size() && end <= run.cellMeanG.size() && end <= run.cellMeanB.size()) {
            std::vector<double> unusedR, unusedG, unusedB;
            std::vector<int> unusedCols, unusedRows;
            const mosaic::CellStatisticsLists cells{lastRun.cellMeanR, lastRun.cellMeanG, lastRun.cellMeanB,
                                                    unusedR, unusedG, unusedB, unusedCols, unusedRows};
            out.ShiftTowardColor(mosaic::cellTargetColor(cells, col, rowFromBottom, run.colCount, run.gridSize),
                                 tileCorrection);
        }
    }

    if (blendBackground && scratch && scratch->HasPixels()) {
        const int cw = run.cellWidth;
        const int ch = run.cellHeight;
        if (cw <= 0 || ch <= 0)
            return true;
        CQvImage cut;
        makeBlank(cut, cw, ch);
        for (int y = 0; y < ch; ++y) {
            const int sy = rowFromBottom * ch + y;
            if (sy < 0 || sy >= scratch->height)
                continue;
            const int sx = col * cw;
            const int n = std::min(cw, scratch->width - sx);
            if (n > 0)
                std::memcpy(cut.pixels + size_t(y) * cut.Stride(), scratch->pixels + size_t(sy) * scratch->Stride() +
                                                                        size_t(sx) * 3,
                            size_t(n) * 3);
        }
        cut.ResampleBilinear(out.width, out.height);
        if (!cut.HasPixels() || cut.width != out.width || cut.height != out.height)
            return true;
        // The tile over the stretched cell: a × cell + (1 − a) × tile, as in the mosaic.
        mosaic::writeTileIntoCell(cut.pixels, cut.Stride(), out.pixels, out.Stride(), out.width, out.height, 0, 0,
                                  true, blendPercent);
        std::memcpy(out.pixels, cut.pixels, out.BufferSize());
    }
    return true;
}

void CVelmoraDoc::FillCell(int col, int rowFromBottom, uint8_t red, uint8_t green, uint8_t blue)
{
    const mosaic::CompletedRun& run = lastRun;
    if (!backgroundImage || !backgroundImage->HasPixels() || run.cellWidth <= 0 || run.cellHeight <= 0)
        return;
    CQvImage& picture = *backgroundImage;
    const int x0 = std::max(0, col * run.cellWidth);
    const int x1 = std::min(picture.width, (col + 1) * run.cellWidth);
    const int y0 = std::max(0, rowFromBottom * run.cellHeight);
    const int y1 = std::min(picture.height, (rowFromBottom + 1) * run.cellHeight);
    for (int y = y0; y < y1; ++y) {
        uint8_t* row = picture.pixels + size_t(y) * picture.Stride();
        for (int x = x0; x < x1; ++x) {
            uint8_t* p = row + size_t(x) * size_t(picture.bytesPerPixel);
            p[0] = blue;
            p[1] = green;
            p[2] = red;
        }
    }
    if (g_pRZNView)
        g_pRZNView->InvalidateCell(col, rowFromBottom, run.cellWidth, run.cellHeight, run.rowCount);
}

namespace {

void markCell(CVelmoraDoc& doc, int col, int rowFromBottom)
{
    if (doc.markingMode == 3)
        doc.FillCell(col, rowFromBottom, 0, 0, 0);
    else if (doc.markingMode == 2)
        doc.FillCell(col, rowFromBottom, 255, 255, 255);
}

// The viewer's selected cell (row from the top) when it lies in the shown mosaic's grid;
// otherwise the top-left cell.
QPoint selectedCell(const mosaic::CompletedRun& run)
{
    if (!g_pRZNView)
        return {0, 0};
    const int col = g_pRZNView->selectedCol;
    const int row = g_pRZNView->selectedRow;
    if (col < 0 || col >= run.colCount || row < 0 || row >= run.rowCount)
        return {0, 0};
    return {col, row};
}

} // namespace

void CVelmoraDoc::OnSaveCorrectedTile()
{
    withinMemory([this] {
        if (busy || !lastRun.present)
            return;
        const QPoint cell = selectedCell(lastRun);
        const QString proposed = threeDigits(cell.x()) + QStringLiteral("_") + threeDigits(cell.y());
        const QString path =
            platform::prompts().saveFileName(platform::FileKind::TilePictures, QString(), proposed, kJpegFilter,
                                             QStringLiteral("jpg"), true);
        if (path.isEmpty())
            return;

        const BusyWindow busyWindow;
        const int rowFromBottom = lastRun.rowCount - cell.y() - 1;
        ScratchBackground scratch(*this);
        if (blendBackground && !scratch.read()) {
            saveFailed();
            return;
        }
        CQvImage corrected;
        const bool built =
            BuildCorrectedTile(cell.x(), rowFromBottom, blendBackground ? scratch.prepared() : nullptr, corrected);
        if (!built) {
            // Nothing could be built for this cell, so nothing is saved or marked.
            saveFailed();
        } else {
            if (!corrected.SaveJpeg(localPath(path)))
                saveFailed();
            markCell(*this, cell.x(), rowFromBottom);
        }
    });
}

// ----- marking of saved cells

void CVelmoraDoc::OnMarkNone() { markingMode = 1; }
void CVelmoraDoc::OnMarkWhite() { markingMode = 2; }
void CVelmoraDoc::OnMarkBlack() { markingMode = 3; }
void CVelmoraDoc::OnUpdateMarkNone(platform::CommandUI& ui) { ui.SetCheck(markingMode == 1 ? 1 : 0); }
void CVelmoraDoc::OnUpdateMarkWhite(platform::CommandUI& ui) { ui.SetCheck(markingMode == 2 ? 1 : 0); }
void CVelmoraDoc::OnUpdateMarkBlack(platform::CommandUI& ui) { ui.SetCheck(markingMode == 3 ? 1 : 0); }

// ----- automatic saving

namespace {

enum class AutoSaveKind { All, Row, Range };

void autoSave(CVelmoraDoc& doc, AutoSaveKind kind)
{
    if (doc.busy || !doc.lastRun.present)
        return;
    const mosaic::CompletedRun& run = doc.lastRun;
    const int rows = run.rowCount;
    const int cols = run.colCount;
    if (rows <= 0 || cols <= 0)
        return;

    int first = 0;
    int last = rows - 1;
    if (kind == AutoSaveKind::Range) {
        CRowRangeDlg dlg;
        dlg.maxRow = rows - 1;
        dlg.topRow = platform::Profile::getInt(kRangeSection, kTopKey, 0);
        dlg.bottomRow = platform::Profile::getInt(kRangeSection, kBottomKey, dlg.maxRow);
        dlg.rangeText = QStringLiteral("一番下の行が") + QString::number(dlg.maxRow) + QStringLiteral("行です。");
        dlg.inputHint = QStringLiteral("0から") + QString::number(dlg.maxRow) + QStringLiteral("の数値を入力してください。");
        if (dlg.DoModal() != 1)
            return;
        platform::Profile::writeInt(kRangeSection, kTopKey, dlg.topRow);
        platform::Profile::writeInt(kRangeSection, kBottomKey, dlg.bottomRow);
        first = std::max(0, dlg.topRow);
        last = std::min(rows - 1, dlg.bottomRow);
    }

    const QString path = platform::prompts().saveFileName(platform::FileKind::TilePictures, QString(),
                                                          doc.autoSaveBaseName, QString(), QString(), true);
    if (path.isEmpty())
        return;
    const qsizetype cut = path.lastIndexOf(QLatin1Char('/')) + 1;
    const QString baseName = path.mid(cut);
    const QString folder = path.left(cut);
    doc.autoSaveBaseName = baseName;
    doc.autoSaveFolder = folder;

    core::Host& host = core::host();
    ScratchBackground scratch(doc);
    if (doc.blendBackground && !scratch.read()) {
        saveFailed();
        return;
    }

    // The viewer at actual size and at the origin, so that cell points are picture points.
    CRZNView* viewer = g_pRZNView;
    int xStep = run.cellWidth;
    int yStep = run.cellHeight;
    if (viewer) {
        viewer->fitToWindow = 0;
        viewer->UpdateZoom();
        viewer->horizontalScrollBar()->setValue(0);
        viewer->verticalScrollBar()->setValue(0);
        viewer->viewport()->update();
        xStep = core::truncToInt(double(viewer->zoom) * run.cellWidth);
        yStep = core::truncToInt(double(viewer->zoom) * run.cellHeight);
    }
    if (kind == AutoSaveKind::Row) {
        first = last = selectedCell(run).y();
    }

    for (int r = first; r <= last; ++r) {
        const QString rowFolder = folder + threeDigits(r);
        QDir().mkdir(rowFolder);
        for (int c = 0; c < cols; ++c) {
            // The viewer follows the loop: its selection, the tile list and the main view.
            if (viewer)
                viewer->SelectTileAt(c * xStep, r * yStep);
            const BusyWindow busyWindow;
            const int rowFromBottom = rows - r - 1;
            CQvImage corrected;
            const QString file = rowFolder + QStringLiteral("/") + baseName + threeDigits(c) + QStringLiteral("_") +
                                 threeDigits(r) + QStringLiteral(".jpg");
            const bool saved =
                doc.BuildCorrectedTile(c, rowFromBottom, doc.blendBackground ? scratch.prepared() : nullptr,
                                       corrected) &&
                corrected.SaveJpeg(localPath(file));
            if (!saved) {
                saveFailed();
                return;
            }
            markCell(doc, c, rowFromBottom);
        }
    }

    if (viewer) {
        viewer->fitToWindow = 1;
        viewer->UpdateZoom();
        viewer->viewport()->update();
        viewer->UpdateScrollSizes();
    }
    host.enableMainWindow();

    const QString tail = QStringLiteral("\n\n") + folder + QStringLiteral("\n\nに保存しました。");
    switch (kind) {
    case AutoSaveKind::All: message(QStringLiteral("全てのコマ画像を") + tail); break;
    case AutoSaveKind::Row: message(QString::number(first) + QStringLiteral("行のコマ画像を") + tail); break;
    case AutoSaveKind::Range: message(QStringLiteral("指定範囲のコマ画像を") + tail); break;
    }
}

} // namespace

void CVelmoraDoc::OnAutoSaveAllTiles()
{
    withinMemory([this] { autoSave(*this, AutoSaveKind::All); });
}

void CVelmoraDoc::OnAutoSaveTilesByRow()
{
    withinMemory([this] { autoSave(*this, AutoSaveKind::Row); });
}

void CVelmoraDoc::OnAutoSaveTileRange()
{
    withinMemory([this] { autoSave(*this, AutoSaveKind::Range); });
}
