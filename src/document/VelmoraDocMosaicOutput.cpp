// Saving the shown mosaic as a JPEG with its cell-order file, and the cell mask that
// paints the finest or the coarsest cells of the mosaic black.
#include "document/VelmoraDoc.h"

#include "app/VelmoraView.h"
#include "core/Host.h"
#include "image/QvImage.h"
#include "mosaic/CellOrderFile.h"
#include "mosaic/MaskTilesDlg.h"
#include "mosaic/RZNView.h"
#include "platform/Prompts.h"
#include "platform/ResourceString.h"
#include "resources/Ids.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace {

const QString kMosaicFilter = QStringLiteral("Jpegファイル(*.jpg)|*.jpg||");
const QString kBothSaved = QStringLiteral("フォトモザイク画像ファイルとMIXファイルが保存されました。");
const QString kMixFailed = QStringLiteral("MIXファイルを保存できませんでした。");
const QString kNoMixGridOne =
    QStringLiteral("形状認識が１の場合はミックスタイプフォトモザイクには対応していませんので、MIXファイルは保存されませんでした。"
                   "フォトモザイク画像ファイルのみが保存されました。");
const QString kNoMixDot =
    QStringLiteral("ドット絵タイプの場合はミックスタイプフォトモザイクには対応していませんので、MIXファイルは保存されませんでした。"
                   "フォトモザイク画像ファイルのみが保存されました。");

std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

void message(const QString& text) { platform::prompts().messageBox(text, QMessageBox::Ok); }

void repaintMosaicView()
{
    if (g_pRZNView)
        g_pRZNView->viewport()->update();
}

void refitMosaicView()
{
    if (!g_pRZNView)
        return;
    g_pRZNView->UpdateZoom();
    g_pRZNView->UpdateScrollSizes();
    g_pRZNView->viewport()->update();
}

// The chosen name without its last four characters (whatever they are), then ".mix",
// in the chosen folder: "a.jpg" → "a.mix", "a.jpeg" → "a..mix", "b.jp" → ".mix".
QString cellOrderPath(const QString& jpegPath)
{
    const QFileInfo info(jpegPath);
    QList<uint> chars = info.fileName().toUcs4();
    chars.resize(std::max<qsizetype>(0, chars.size() - 4));
    const QString stem = QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.constData()), chars.size());
    return QDir(info.path()).filePath(stem + QStringLiteral(".mix"));
}

// A name ending in ".mix", in any case, names its own cell-order file: that file would
// replace the picture just written. Memory cards, USB sticks and many network shares hold
// "a.MIX" and "a.mix" as one file, so case is ignored whatever the folder's file system.
bool namedAsItsCellOrderFile(const QString& jpegPath)
{
    const QString name = QFileInfo(jpegPath).fileName();
    return QFileInfo(cellOrderPath(jpegPath)).fileName().compare(name, Qt::CaseInsensitive) == 0;
}

QString askMosaicPath(const QString& proposed)
{
    return platform::prompts().saveFileName(platform::FileKind::Mosaic, QString(), proposed, kMosaicFilter,
                                            QStringLiteral("jpg"), true);
}

} // namespace

void CVelmoraDoc::RegisterMosaicOutputCommands()
{
    commands.on(res::ID_MOSAIC_SAVE, [this] { OnSaveMosaic(); });
    commands.on(res::ID_MOSAIC_MASK_TILES, [this] { OnMaskTiles(); });
    commands.on(res::ID_MOSAIC_TOGGLE_MASK, [this] { OnToggleCellMask(); });
    for (int id : {res::ID_MOSAIC_SAVE, res::ID_EXPORT_TILE_NAME_GRID, res::ID_EXPORT_TILE_POSITIONS})
        commands.onUpdate(id, [this](platform::CommandUI& ui) { OnUpdateSaveMosaic(ui); });
    commands.onUpdate(res::ID_MOSAIC_MASK_TILES, [this](platform::CommandUI& ui) { OnUpdateMaskTiles(ui); });
    commands.onUpdate(res::ID_MOSAIC_TOGGLE_MASK, [this](platform::CommandUI& ui) { OnUpdateToggleCellMask(ui); });
}

// ----- saving

void CVelmoraDoc::OnSaveMosaic()
{
    if (busy)
        return;
    QString path = askMosaicPath(QStringLiteral("名称未設定"));
    // Nothing is written under such a name: the dialog comes back with ".jpg" added, so
    // that the picture and its cell-order file stay two files.
    while (!path.isEmpty() && namedAsItsCellOrderFile(path))
        path = askMosaicPath(path + QStringLiteral(".jpg"));
    if (path.isEmpty())
        return;

    core::Host& host = core::host();
    host.disableMainWindow();
    host.beginWaitCursor();
    const bool saved = backgroundImage && backgroundImage->SaveJpeg(localPath(path));
    repaintMosaicView();
    host.enableMainWindow();
    if (!saved) {
        host.endWaitCursor();
        message(platform::LoadQString(res::IDS_FILE_SAVE_FAILED));
        return;
    }

    // The settings in force decide whether the cell order means anything; the file
    // itself describes the last completed run.
    QString outcome;
    if (selectionType == 2) {
        outcome = kNoMixDot;
    } else if (selectionType == 0 && gridSize == 1) {
        outcome = kNoMixGridOne;
    } else if (selectionType == 0 || selectionType == 1) {
        const bool written = mosaic::WriteCellOrderFile(localPath(cellOrderPath(path)),
                                                        mosaic::CellOrderBytes(lastRun, mixCols, mixRows));
        outcome = written ? kBothSaved : kMixFailed;
    }
    host.endWaitCursor();
    if (!outcome.isEmpty())
        message(outcome);
}

void CVelmoraDoc::OnUpdateSaveMosaic(platform::CommandUI& ui)
{
    const bool capture = g_pVelmoraView && (g_pVelmoraView->captureActive || g_pVelmoraView->captureRangeShown);
    ui.Enable(backgroundImage && !backgroundShown && !busy && !capture);
}

// ----- cell mask

void CVelmoraDoc::ApplyCellMask()
{
    if (!backgroundImage)
        return;
    CQvImage& picture = *backgroundImage;
    // Only a base this command committed holds the unmasked mosaic of this picture.
    if (maskShown && picture.HasBase())
        picture.RevertToBase();
    else
        picture.CommitToBase();
    if (!picture.HasPixels() || picture.bytesPerPixel < 3)
        return;

    // The cells of the last completed run, which made the shown mosaic; an aborted run's
    // order or changed settings never reach the picture.
    const std::vector<int>& cols = lastRun.orderCols;
    const std::vector<int>& rows = lastRun.orderRows;
    const int n = int(std::min(cols.size(), rows.size()));
    const int count = std::clamp(maskCount, 0, n);
    int first = 0;
    if (maskPlace == 0)
        first = 0;
    else if (maskPlace == 1)
        first = n - count;
    else
        return;

    const int cw = lastRun.cellWidth;
    const int ch = lastRun.cellHeight;
    if (cw <= 0 || ch <= 0)
        return;
    const size_t stride = picture.Stride();
    const int bpp = picture.bytesPerPixel;
    for (int k = first; k < first + count; ++k) {
        // Rows count from the bottom, as the picture's rows do in memory.
        const int x0 = std::max(0, cols[size_t(k)] * cw);
        const int x1 = std::min(picture.width, cols[size_t(k)] * cw + cw);
        const int y0 = std::max(0, rows[size_t(k)] * ch);
        const int y1 = std::min(picture.height, rows[size_t(k)] * ch + ch);
        for (int y = y0; y < y1; ++y) {
            uint8_t* row = picture.pixels + size_t(y) * stride;
            for (int x = x0; x < x1; ++x)
                std::memset(row + size_t(x) * size_t(bpp), 0, 3);
        }
    }
}

void CVelmoraDoc::OnMaskTiles()
{
    if (busy || !backgroundImage)
        return;
    CMaskTilesDlg dlg;
    dlg.maxCount = int(std::min(lastRun.orderCols.size(), lastRun.orderRows.size()));
    dlg.placeChoice = maskPlace;
    dlg.initialCount = std::clamp(maskCount, 0, dlg.maxCount);
    if (dlg.DoModal() != 1)
        return;
    maskPlace = dlg.placeChoice;
    maskCount = std::clamp(dlg.sliderCount, 0, dlg.maxCount);
    ApplyCellMask();
    maskDefined = 1;
    maskShown = 1;
    refitMosaicView();
}

void CVelmoraDoc::OnToggleCellMask()
{
    if (busy || !backgroundImage)
        return;
    if (maskShown) {
        backgroundImage->RevertToBase();
        maskShown = 0;
    } else {
        ApplyCellMask();
        maskShown = 1;
    }
    refitMosaicView();
}

void CVelmoraDoc::OnUpdateMaskTiles(platform::CommandUI& ui) { ui.Enable(!backgroundShown && backgroundSaved && !busy); }

void CVelmoraDoc::OnUpdateToggleCellMask(platform::CommandUI& ui)
{
    if (!maskDefined || backgroundShown) {
        ui.SetCheck(0);
        ui.Enable(false);
        return;
    }
    ui.Enable(true);
    ui.SetCheck(maskShown ? 1 : 0);
}
