// The comma-separated exports: the tile names on the cell grid and the tile positions of
// the shown mosaic (from the last completed run), and the pixel values of the picture the
// mosaic viewer shows, in full colour or one channel.
#include "document/VelmoraDoc.h"

#include "app/VelmoraView.h"
#include "image/QvImage.h"
#include "mosaic/CsvExport.h"
#include "platform/Prompts.h"

#include <QFile>

#include <functional>

namespace {

const QString kCsvFilter = QStringLiteral("CSVファイル(*.csv)|*.csv||");
const QString kCsvFailed = QStringLiteral("CSVファイルの保存に失敗しました。");

// Asks for the file and writes it; any failure, up to the closing of the file, is reported.
void exportCsv(const std::function<void(mosaic::CsvFile&)>& write)
{
    const QString path =
        platform::prompts().saveFileName(platform::FileKind::Csv, QString(), QStringLiteral("名称未設定"), kCsvFilter,
                                         QStringLiteral("csv"), true);
    if (path.isEmpty())
        return;
    mosaic::CsvFile file(QFile::encodeName(path).toStdString());
    if (!file.isOpen()) {
        file.close();
        platform::prompts().messageBox(kCsvFailed, QMessageBox::Ok);
        return;
    }
    write(file);
    if (!file.close())
        platform::prompts().messageBox(kCsvFailed, QMessageBox::Ok);
}

void exportPixels(CVelmoraDoc& doc, mosaic::PixelValue kind)
{
    if (doc.busy || !doc.backgroundImage || !doc.backgroundImage->HasPixels())
        return;
    const CQvImage& picture = *doc.backgroundImage;
    exportCsv([&](mosaic::CsvFile& file) {
        mosaic::writePixelValues(file, picture.pixels, picture.Stride(), picture.width, picture.height, kind);
    });
}

} // namespace

void CVelmoraDoc::OnSaveTileNameGrid()
{
    if (busy || !lastRun.present)
        return;
    exportCsv([this](mosaic::CsvFile& file) { mosaic::writeTileNameGrid(file, lastRun, lastRun.tileNames); });
}

void CVelmoraDoc::OnSaveTilePositions()
{
    if (busy || !lastRun.present)
        return;
    exportCsv([this](mosaic::CsvFile& file) { mosaic::writeTilePositions(file, lastRun, lastRun.tileNames); });
}

void CVelmoraDoc::OnExportPixels() { exportPixels(*this, mosaic::PixelValue::FullColor); }

void CVelmoraDoc::OnExportPixelsRed() { exportPixels(*this, mosaic::PixelValue::Red); }

void CVelmoraDoc::OnExportPixelsGreen() { exportPixels(*this, mosaic::PixelValue::Green); }

void CVelmoraDoc::OnExportPixelsBlue() { exportPixels(*this, mosaic::PixelValue::Blue); }

void CVelmoraDoc::OnUpdateExportPixels(platform::CommandUI& ui)
{
    const bool capture = g_pVelmoraView && (g_pVelmoraView->captureActive || g_pVelmoraView->captureRangeShown);
    ui.Enable(backgroundImage && !busy && !capture);
}
