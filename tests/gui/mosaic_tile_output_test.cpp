// Taking a finished mosaic apart: corrected tile pictures (one cell, every cell, a row, a
// range of rows), the marking of saved cells, the CSV exports, and the enabling of the
// menu's commands. Commands go through the router as the menus send them; the mosaic is
// made by a real creation run over a small folder of tile photographs.
#include "app/MainFrame.h"
#include "app/VelmoraView.h"
#include "core/RecordingHost.h"
#include "document/VelmoraDoc.h"
#include "image/Ik5.h"
#include "image/QvImage.h"
#include "mosaic/RZNView.h"
#include "mosaic/RowRangeDlg.h"
#include "platform/CommandRouter.h"
#include "platform/Profile.h"
#include "platform/ResourceString.h"
#include "platform/ScriptedPrompts.h"
#include "resources/Ids.h"
#include "resources/Menus.h"
#include "support/MainFrameFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>

using namespace res;

using testing_support::settle;

namespace {

constexpr int kCols = 3, kRows = 2, kCellW = 8, kCellH = 6;
constexpr int kHeight = kRows * kCellH;
constexpr int kPhotoW = 16, kPhotoH = 12;

const QString kCsvFailed = QStringLiteral("CSVファイルの保存に失敗しました。");

std::string local(const QString& path) { return QFile::encodeName(path).toStdString(); }

struct Rgb {
    int r, g, b;
};

// A picture of w × h; colour(x, y) with y counted from the top.
std::unique_ptr<CQvImage> makePicture(int w, int h, const std::function<Rgb(int, int)>& colour)
{
    auto pic = std::make_unique<CQvImage>();
    pic->width = w;
    pic->height = h;
    pic->bytesPerPixel = 3;
    pic->EnsurePixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgb c = colour(x, h - 1 - y);
            uint8_t* p = pic->pixels + size_t(y) * pic->Stride() + size_t(x) * 3;
            p[0] = uint8_t(c.b);
            p[1] = uint8_t(c.g);
            p[2] = uint8_t(c.r);
        }
    return pic;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool samePixels(const CQvImage& a, const CQvImage& b)
{
    return a.width == b.width && a.height == b.height && a.HasPixels() && b.HasPixels() &&
           std::memcmp(a.pixels, b.pixels, a.BufferSize()) == 0;
}

// Cell (c, r), r counted from the bottom, holds one colour throughout.
bool cellIs(const CQvImage& img, int c, int r, uint8_t value)
{
    for (int y = r * kCellH; y < (r + 1) * kCellH; ++y)
        for (int x = c * kCellW; x < (c + 1) * kCellW; ++x)
            for (int k = 0; k < 3; ++k)
                if (img.pixels[size_t(y) * img.Stride() + size_t(x) * 3 + size_t(k)] != value)
                    return false;
    return true;
}

// The files below a folder, as paths relative to it.
std::set<QString> filesBelow(const QString& folder)
{
    std::set<QString> out;
    const QDir root(folder);
    for (const QString& sub : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (const QString& f : QDir(root.filePath(sub)).entryList(QDir::Files))
            out.insert(sub + "/" + f);
    for (const QString& f : root.entryList(QDir::Files))
        out.insert(f);
    return out;
}

class MosaicTileOutputTest : public testing_support::MainFrameFixture {
protected:
    MosaicTileOutputTest() : MainFrameFixture(900, 600) {}

    const QString kSaveFailed = platform::LoadQString(IDS_FILE_SAVE_FAILED);

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(MainFrameFixture::SetUp());
        viewer = frame->GetMosaicView();
    }

    bool send(int id)
    {
        const bool handled = platform::CommandRouter::instance().execute(id);
        settle();
        return handled;
    }
    platform::CommandUI query(int id) { return platform::CommandRouter::instance().query(id); }

    // Four tile photographs of kPhotoW × kPhotoH, each with a ramp of its own, one named
    // with a comma and one in Japanese.
    void addTiles()
    {
        const QString folder = dir.filePath("tiles");
        QDir().mkpath(folder);
        const std::pair<const char*, Rgb> tiles[] = {
            {"a.jpg", {220, 40, 40}}, {"b,c.jpg", {40, 200, 60}}, {"写真.jpg", {50, 60, 210}}, {"d.jpg", {230, 220, 60}}};
        for (const auto& [name, c] : tiles) {
            auto pic = makePicture(kPhotoW, kPhotoH, [c = c](int x, int y) {
                return Rgb{std::min(255, c.r + 2 * x), std::min(255, c.g + 3 * y), c.b};
            });
            ASSERT_TRUE(pic->SaveJpeg(local(QDir(folder).filePath(QString::fromUtf8(name)))));
        }
        prompts.folderAnswers.push_back(folder);
        send(ID_TILE_ADD_FOLDER);
        ASSERT_EQ(doc->tileNames.size(), 4u);
    }

    // Settings for a cols × rows mosaic of kCellW × kCellH cells over a background whose
    // left half is black and whose right half has a ramp; the background is shown.
    void prepareBackground(int cols = kCols, int rows = kRows)
    {
        const int w = cols * kCellW, h = rows * kCellH;
        delete doc->backgroundImage;
        doc->backgroundImage = makePicture(w, h, [w](int x, int y) {
            return x < w / 2 ? Rgb{0, 0, 0} : Rgb{100 + 5 * x, 60 + 9 * y, 150};
        }).release();
        doc->mosaicWidth = w;
        doc->mosaicHeight = h;
        doc->cellWidth = kCellW;
        doc->cellHeight = kCellH;
        doc->colCount = cols;
        doc->rowCount = rows;
        doc->gridSize = 2;
        doc->selectionType = 0;
        doc->settingsConfirmed = 1;
        doc->backgroundShown = 1;
        doc->correctTiles = 1;
        doc->correctBackground = 1;
        doc->blendBackground = 0;
    }

    // A creation run to its end: the mosaic is shown.
    void completedRun(int cols = kCols, int rows = kRows)
    {
        if (doc->tileNames.empty())
            addTiles();
        prepareBackground(cols, rows);
        send(ID_MOSAIC_CREATE_HQ);
        ASSERT_TRUE(doc->lastRun.present);
        ASSERT_EQ(doc->backgroundShown, 0);
        ASSERT_EQ(prompts.messages().back(), QStringLiteral("完了"));
        prompts.calls.clear();
    }

    // Selects cell (col, row from the top) in the viewer, as a click does at actual size.
    void selectCell(int col, int row)
    {
        viewer->OnViewActualSize();
        viewer->SelectTileAt(col * kCellW, row * kCellH);
        ASSERT_EQ(viewer->selectedCol, col);
        ASSERT_EQ(viewer->selectedRow, row);
    }

    // Runs the single-cell command, saving to `name` in the temporary folder.
    QString saveCorrected(const QString& name)
    {
        const QString path = dir.filePath(name);
        prompts.saveAnswers.push_back(path);
        send(ID_TILE_SAVE_CORRECTED);
        return path;
    }

    // The tile photograph of cell (col, row from the top) as loaded, and as a JPEG written
    // the way the commands write it.
    std::unique_ptr<CQvImage> photoOf(int col, int row)
    {
        const int tile = doc->lastRun.placedTiles[size_t(row * doc->lastRun.colCount + col)];
        auto pic = std::make_unique<CQvImage>();
        EXPECT_TRUE(pic->LoadImageFile(doc->tileSourcePaths[size_t(tile)]));
        return pic;
    }
    QByteArray jpegOf(CQvImage& pic)
    {
        const QString path = dir.filePath(QStringLiteral("reference-%1.jpg").arg(referenceCount++));
        EXPECT_TRUE(pic.SaveJpeg(local(path)));
        return readAll(path);
    }

    QByteArray exportCsv(int id, const QString& name)
    {
        const QString path = dir.filePath(name);
        prompts.saveAnswers.push_back(path);
        send(id);
        return readAll(path);
    }

    CRZNView* viewer = nullptr;
    int referenceCount = 0;
};

} // namespace

// ----- one corrected tile

TEST_F(MosaicTileOutputTest, CorrectedTileIsTheSameEveryTimeAndLeavesTheShownPhotographAlone)
{
    completedRun();
    selectCell(1, 0);
    const std::unique_ptr<CQvImage> photo = photoOf(1, 0);
    ASSERT_TRUE(doc->viewImage && samePixels(*doc->viewImage, *photo));

    const QString first = saveCorrected("first.jpg");
    const QString second = saveCorrected("second.jpg");
    // The proposal names the cell by column and row, three digits each.
    ASSERT_EQ(prompts.calls.size(), 2u);
    EXPECT_EQ(prompts.calls[0].path, QStringLiteral("001_000"));
    EXPECT_EQ(prompts.calls[0].filter, QStringLiteral("Jpegファイル(*.jpg)|*.jpg||"));
    EXPECT_EQ(prompts.calls[0].defaultSuffix, QStringLiteral("jpg"));
    EXPECT_TRUE(prompts.calls[0].confirmOverwrite);

    const QByteArray bytes = readAll(first);
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_EQ(readAll(second), bytes);
    EXPECT_NE(bytes, jpegOf(*photo));   // the correction toward the cell changed it
    EXPECT_TRUE(samePixels(*doc->viewImage, *photo));
    // The photograph's own size, not the cell's.
    CQvImage saved;
    ASSERT_TRUE(saved.LoadImageFile(local(first)));
    EXPECT_EQ(saved.width, kPhotoW);
    EXPECT_EQ(saved.height, kPhotoH);
    EXPECT_TRUE(prompts.messages().empty());

    // Cancel writes nothing.
    send(ID_TILE_SAVE_CORRECTED);
    EXPECT_EQ(QDir(dir.path()).entryList({"*.jpg"}, QDir::Files).size(), 2 + referenceCount);
}

TEST_F(MosaicTileOutputTest, CorrectionAndBlendingDecideWhatTheSavedTileShows)
{
    completedRun();
    // Cell (0, 1) lies in the black half of the background.
    selectCell(0, 1);
    std::unique_ptr<CQvImage> photo = photoOf(0, 1);
    const QByteArray asLoaded = jpegOf(*photo);
    auto black = makePicture(kPhotoW, kPhotoH, [](int, int) { return Rgb{0, 0, 0}; });
    const QByteArray blackPhoto = jpegOf(*black);
    doc->correctBackground = 0;
    doc->correctTiles = 0;

    struct Case {
        const char* name;
        int blend;
        int percent;
        QByteArray expected;
    };
    const Case cases[] = {
        {"photograph as loaded at its own size", 0, 50, asLoaded},
        {"blending at 0 leaves the photograph", 1, 0, asLoaded},
        {"blending at 100 gives the background's cell", 1, 100, blackPhoto},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc->blendBackground = c.blend;
        doc->blendPercent = c.percent;
        EXPECT_EQ(readAll(saveCorrected(QString::fromUtf8(c.name) + ".jpg")), c.expected);
    }
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(MosaicTileOutputTest, MarkingPaintsTheSavedCellOnlyInTheShownPicture)
{
    completedRun();
    CQvImage unmarked;
    unmarked.ReadTempFile(local(doc->GetTempFilePath(1)));
    struct Case {
        int command;
        int mode;
        int value;   // the cell's bytes afterwards, -1 unchanged
    };
    const Case cases[] = {{ID_TILE_MARK_WHITE, 2, 255}, {ID_TILE_MARK_BLACK, 3, 0}, {ID_TILE_MARK_NONE, 1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        send(ID_TILE_MARK_NONE);   // back to the unmarked mosaic
        send(ID_MOSAIC_BACK);
        send(ID_MOSAIC_FORWARD);
        ASSERT_TRUE(samePixels(*doc->backgroundImage, unmarked));
        send(c.command);
        EXPECT_EQ(doc->markingMode, c.mode);
        for (int id : {ID_TILE_MARK_NONE, ID_TILE_MARK_WHITE, ID_TILE_MARK_BLACK})
            EXPECT_EQ(query(id).check, id == c.command ? 1 : 0) << id;
        selectCell(2, 0);
        saveCorrected(QStringLiteral("mark%1.jpg").arg(c.mode));
        // Cell (2, 0 from the top) is row 1 from the bottom.
        for (int r = 0; r < kRows; ++r)
            for (int col = 0; col < kCols; ++col) {
                const bool marked = c.value >= 0 && col == 2 && r == 1;
                if (marked) {
                    EXPECT_TRUE(cellIs(*doc->backgroundImage, col, r, uint8_t(c.value)));
                } else {
                    for (int y = r * kCellH; y < (r + 1) * kCellH; ++y)
                        EXPECT_EQ(std::memcmp(doc->backgroundImage->pixels + size_t(y) * unmarked.Stride() +
                                                  size_t(col) * kCellW * 3,
                                              unmarked.pixels + size_t(y) * unmarked.Stride() + size_t(col) * kCellW * 3,
                                              kCellW * 3),
                                  0);
                }
            }
    }
    // The snapshot keeps the unmarked mosaic: back and forward show it again.
    send(ID_TILE_MARK_WHITE);
    saveCorrected(QStringLiteral("mark-again.jpg"));
    send(ID_MOSAIC_BACK);
    send(ID_MOSAIC_FORWARD);
    EXPECT_TRUE(samePixels(*doc->backgroundImage, unmarked));
}

TEST_F(MosaicTileOutputTest, AMissingPhotographOrSnapshotIsReportedAndNothingIsWritten)
{
    completedRun();
    selectCell(0, 0);
    // The background snapshot is needed for blending and has gone.
    doc->blendBackground = 1;
    QFile::remove(doc->GetTempFilePath(0));
    const QString blended = saveCorrected("blended.jpg");
    EXPECT_FALSE(QFile::exists(blended));
    EXPECT_EQ(prompts.messages(), std::vector<QString>{kSaveFailed});

    // The photograph of the tile has gone.
    doc->blendBackground = 0;
    doc->markingMode = 2;
    prompts.calls.clear();
    const int tile = doc->lastRun.placedTiles[0];
    QFile::remove(QString::fromStdString(doc->tileSourcePaths[size_t(tile)]));
    const QString missing = saveCorrected("missing.jpg");
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_EQ(prompts.messages(), std::vector<QString>{kSaveFailed});
    EXPECT_FALSE(cellIs(*doc->backgroundImage, 0, 1, 255));

    // A folder that cannot be written: the picture is built, the write fails, the cell is marked.
    prompts.calls.clear();
    const int otherTile = doc->lastRun.placedTiles[1];
    if (otherTile != tile) {
        selectCell(1, 0);
        prompts.saveAnswers.push_back(dir.filePath("no-such-folder/x.jpg"));
        send(ID_TILE_SAVE_CORRECTED);
        EXPECT_EQ(prompts.messages(), std::vector<QString>{kSaveFailed});
        EXPECT_TRUE(cellIs(*doc->backgroundImage, 1, 1, 255));
    }
}

// ----- automatic saving

TEST_F(MosaicTileOutputTest, AutomaticSavingWritesOneFolderPerRowWithNumberedNames)
{
    completedRun();
    const QString out = dir.filePath("out");
    QDir().mkpath(out);

    // Every cell; the first proposal is "koma_".
    prompts.saveAnswers.push_back(out + "/koma_");
    send(ID_TILE_AUTOSAVE_ALL);
    ASSERT_EQ(prompts.calls.front().path, QStringLiteral("koma_"));
    EXPECT_EQ(prompts.calls.front().filter, QString());
    EXPECT_EQ(prompts.calls.front().defaultSuffix, QString());
    EXPECT_EQ(filesBelow(out), (std::set<QString>{"000/koma_000_000.jpg", "000/koma_001_000.jpg",
                                                   "000/koma_002_000.jpg", "001/koma_000_001.jpg",
                                                   "001/koma_001_001.jpg", "001/koma_002_001.jpg"}));
    EXPECT_EQ(prompts.messages(),
              std::vector<QString>{QStringLiteral("全てのコマ画像を\n\n") + out + QStringLiteral("/\n\nに保存しました。")});
    EXPECT_EQ(doc->autoSaveBaseName, QStringLiteral("koma_"));
    EXPECT_EQ(doc->autoSaveFolder, out + "/");
    // The viewer fits the mosaic again and follows the loop to the last cell.
    EXPECT_EQ(viewer->fitToWindow, 1);
    EXPECT_EQ(viewer->selectedCol, 2);
    EXPECT_EQ(viewer->selectedRow, 1);

    // Each file is what the single-cell command saves for that cell.
    selectCell(1, 1);
    EXPECT_EQ(readAll(saveCorrected("single.jpg")), readAll(out + "/001/koma_001_001.jpg"));

    // One row: the selected cell's; the proposal is the last base name.
    const QString rowOut = dir.filePath("row");
    QDir().mkpath(rowOut);
    prompts.calls.clear();
    prompts.saveAnswers.push_back(rowOut + "/tile");
    send(ID_TILE_AUTOSAVE_ROW);
    EXPECT_EQ(prompts.calls.front().path, QStringLiteral("koma_"));
    EXPECT_EQ(filesBelow(rowOut), (std::set<QString>{"001/tile000_001.jpg", "001/tile001_001.jpg", "001/tile002_001.jpg"}));
    EXPECT_EQ(prompts.messages(),
              std::vector<QString>{QStringLiteral("1行のコマ画像を\n\n") + rowOut + QStringLiteral("/\n\nに保存しました。")});

    // A range of rows from the dialog, remembered in the profile.
    const QString rangeOut = dir.filePath("range");
    QDir().mkpath(rangeOut);
    prompts.calls.clear();
    prompts.saveAnswers.push_back(rangeOut + "/r");
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<CRowRangeDlg*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dlg);
        dlg->topEdit->setText("1");
        dlg->bottomEdit->setText("1");
        dlg->item<QAbstractButton>(1)->click();
    });
    send(ID_TILE_AUTOSAVE_RANGE);
    EXPECT_EQ(prompts.calls.front().path, QStringLiteral("tile"));
    EXPECT_EQ(filesBelow(rangeOut), (std::set<QString>{"001/r000_001.jpg", "001/r001_001.jpg", "001/r002_001.jpg"}));
    EXPECT_EQ(prompts.messages(),
              std::vector<QString>{QStringLiteral("指定範囲のコマ画像を\n\n") + rangeOut + QStringLiteral("/\n\nに保存しました。")});
    EXPECT_EQ(platform::Profile::getInt("range", "m_top", -1), 1);
    EXPECT_EQ(platform::Profile::getInt("range", "m_bottom", -1), 1);
}

TEST_F(MosaicTileOutputTest, RowCommandSavesTheTopRowWhenNoCellWasSelectedSinceTheRun)
{
    completedRun();
    selectCell(2, 1);
    // A new run: the selection goes back to the top-left cell.
    send(ID_MOSAIC_BACK);
    completedRun();
    const QString out = dir.filePath("row");
    QDir().mkpath(out);
    prompts.saveAnswers.push_back(out + "/k");
    send(ID_TILE_AUTOSAVE_ROW);
    EXPECT_EQ(filesBelow(out), (std::set<QString>{"000/k000_000.jpg", "000/k001_000.jpg", "000/k002_000.jpg"}));
    EXPECT_EQ(prompts.messages().front().left(8), QStringLiteral("0行のコマ画像を"));
}

TEST_F(MosaicTileOutputTest, RangeDialogEnablesOkOnlyForAnOrderedRangeInsideTheMosaic)
{
    struct Case {
        const char* top;
        const char* bottom;
        int maxRow;
        bool enabled;
    };
    const Case cases[] = {
        {"0", "5", 5, true},     // the whole mosaic
        {"2", "1", 5, false},    // first row below the last
        {"3", "3", 5, true},
        {"0", "6", 5, false},    // last row beyond the mosaic
        {"-1", "2", 5, false},
        {"x", "0", 5, true},     // no leading digits counts as 0
        {"2abc", "4", 5, true},  // the leading digits count
        {"0000000001", "0", 5, true},   // only nine characters are read: 000000000
        {"0", "0", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.top) + " " + c.bottom);
        CRowRangeDlg dlg;
        dlg.maxRow = c.maxRow;
        dlg.OnInitDialog();
        dlg.topEdit->setText(QString::fromUtf8(c.top));
        dlg.bottomEdit->setText(QString::fromUtf8(c.bottom));
        EXPECT_EQ(dlg.item<QAbstractButton>(1)->isEnabled(), c.enabled);
    }
}

TEST_F(MosaicTileOutputTest, RangeDialogStartsFromTheProfileAndKeepsOkOffForALargerMosaicsRows)
{
    completedRun();
    // Left from a mosaic of ten rows.
    platform::Profile::writeInt("range", "m_top", 0);
    platform::Profile::writeInt("range", "m_bottom", 9);
    const QString out = dir.filePath("range");
    QDir().mkpath(out);
    prompts.saveAnswers.push_back(out + "/koma_");
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<CRowRangeDlg*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dlg);
        seen = true;
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("行範囲指定"));
        EXPECT_EQ(dlg->topEdit->text(), QStringLiteral("0"));
        EXPECT_EQ(dlg->bottomEdit->text(), QStringLiteral("9"));
        EXPECT_EQ(dlg->item<QLabel>(IDC_ROW_RANGE_TEXT)->text(), QStringLiteral("一番下の行が1行です。"));
        EXPECT_EQ(dlg->item<QLabel>(IDC_ROW_RANGE_HINT)->text(), QStringLiteral("0から1の数値を入力してください。"));
        EXPECT_FALSE(dlg->item<QAbstractButton>(1)->isEnabled());
        dlg->bottomEdit->setText("1");
        EXPECT_TRUE(dlg->item<QAbstractButton>(1)->isEnabled());
        dlg->item<QAbstractButton>(1)->click();
    });
    send(ID_TILE_AUTOSAVE_RANGE);
    ASSERT_TRUE(seen);
    EXPECT_EQ(filesBelow(out).size(), 6u);
    EXPECT_EQ(platform::Profile::getInt("range", "m_bottom", -1), 1);

    // Cancel in the dialog: no file question, nothing written.
    prompts.calls.clear();
    QTimer::singleShot(0, [] {
        if (auto* dlg = qobject_cast<CRowRangeDlg*>(QApplication::activeModalWidget()))
            dlg->item<QAbstractButton>(2)->click();
    });
    send(ID_TILE_AUTOSAVE_RANGE);
    EXPECT_TRUE(prompts.calls.empty());
}

TEST_F(MosaicTileOutputTest, TheBackgroundUnderTheTilesIsPreparedOncePerCommand)
{
    completedRun();
    doc->blendBackground = 1;
    doc->blendPercent = 50;
    doc->correctBackground = 1;
    const QString out = dir.filePath("all");
    QDir().mkpath(out);
    core::RecordingHost host;
    core::ScopedHost scopedHost(host);

    // Each row of the level mapping (three channels) and of each resampling lets events
    // through: the background's 12 rows three times, its resize to the mosaic's 12 rows,
    // then per cell the stretch of the cell to the photograph's 12 rows.
    selectCell(0, 0);
    const QByteArray one = readAll(saveCorrected("one.jpg"));
    EXPECT_EQ(host.pumps, 3 * kHeight + kHeight + kPhotoH);
    // Another grid in the settings changes neither the tile's correction nor the background's.
    doc->gridSize = 3;
    EXPECT_EQ(readAll(saveCorrected("one-again.jpg")), one);

    host.pumps = 0;
    prompts.saveAnswers.push_back(out + "/koma_");
    send(ID_TILE_AUTOSAVE_ALL);
    EXPECT_EQ(filesBelow(out).size(), 6u);
    EXPECT_EQ(host.pumps, 3 * kHeight + kHeight + 6 * kPhotoH);
    EXPECT_TRUE(host.mainWindowEnabled);
    EXPECT_EQ(host.waitDepth, 0);

    // The document's tile list emptied while a tile picture is still shown: the background
    // is still corrected towards the run's tiles, and the cell saved as before.
    doc->ClearTileList();
    selectCell(0, 0);
    ASSERT_TRUE(doc->viewImage);
    host.pumps = 0;
    prompts.calls.clear();
    EXPECT_EQ(readAll(saveCorrected("cleared.jpg")), one);
    EXPECT_EQ(host.pumps, 3 * kHeight + kHeight + kPhotoH);
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(MosaicTileOutputTest, AFailedWriteEndsAutomaticSavingWithoutTheEndMessage)
{
    completedRun();
    const QString out = dir.filePath("out");
    QDir().mkpath(out);
    // A file where the second row's folder should go.
    QFile blocker(out + "/001");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    prompts.saveAnswers.push_back(out + "/koma_");
    send(ID_TILE_AUTOSAVE_ALL);
    EXPECT_EQ(prompts.messages(), std::vector<QString>{kSaveFailed});
    EXPECT_EQ(filesBelow(out), (std::set<QString>{"000/koma_000_000.jpg", "000/koma_001_000.jpg",
                                                  "000/koma_002_000.jpg", "001"}));
    EXPECT_EQ(viewer->fitToWindow, 0);
}

// ----- CSV exports

namespace {

// A hand-made completed run of cols × rows cells with the given tiles, raster order from the top.
void handMadeRun(CVelmoraDoc& doc, int cols, int rows, std::vector<int> placed, std::vector<std::string> names)
{
    doc.lastRun = {};
    doc.lastRun.present = true;
    doc.lastRun.tileNames = std::move(names);
    doc.lastRun.placedTiles = std::move(placed);
    doc.lastRun.colCount = cols;
    doc.lastRun.rowCount = rows;
    doc.lastRun.cellWidth = kCellW;
    doc.lastRun.cellHeight = kCellH;
    doc.lastRun.mosaicWidth = cols * kCellW;
    doc.lastRun.mosaicHeight = rows * kCellH;
    doc.lastRun.gridSize = 1;
    delete doc.backgroundImage;
    doc.backgroundImage = makePicture(cols * kCellW, rows * kCellH, [](int, int) { return Rgb{1, 2, 3}; }).release();
    doc.backgroundShown = 0;
}

} // namespace

TEST_F(MosaicTileOutputTest, PositionExportsWriteNamesInCp932WithQuotedFields)
{
    // 写真 in CP932; the header texts likewise.
    const QByteArray photo = QByteArray::fromHex("8eca905e");
    const QByteArray header = "x" + QByteArray::fromHex("88ca92758169") + QByteArray::fromHex("8db6") +
                              QByteArray::fromHex("82a982e789bd94d496da82a9816a") + ",y" +
                              QByteArray::fromHex("88ca927581698fe3") +
                              QByteArray::fromHex("82a982e789bd94d496da82a9816a") + "," +
                              QByteArray::fromHex("8352837d89e6919c82cc83748340834383""8b96bc") + "\r\n";
    struct Case {
        const char* name;
        int cols, rows;
        std::vector<int> placed;
        QByteArray grid;
        QByteArray positions;
    };
    const std::vector<std::string> names = {"a.jpg", "b,c.jpg", "写真.jpg", "q\"x.jpg", "café.jpg"};
    const Case cases[] = {
        {"three by two", 3, 2, {0, 1, 2, 2, 3, 0},
         "a.jpg,\"b,c.jpg\"," + photo + ".jpg\r\n" + photo + ".jpg,\"q\"\"x.jpg\",a.jpg\r\n",
         header + "0,0,a.jpg\r\n1,0,\"b,c.jpg\"\r\n2,0," + photo + ".jpg\r\n0,1," + photo +
             ".jpg\r\n1,1,\"q\"\"x.jpg\"\r\n2,1,a.jpg\r\n"},
        {"one column", 1, 3, {4, 1, 0}, "caf?.jpg\r\n\"b,c.jpg\"\r\na.jpg\r\n",
         header + "0,0,caf?.jpg\r\n0,1,\"b,c.jpg\"\r\n0,2,a.jpg\r\n"},
        // A tile no longer in the list has no name.
        {"tile out of the list", 2, 1, {7, 0}, ",a.jpg\r\n", header + "0,0,\r\n1,0,a.jpg\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        handMadeRun(*doc, c.cols, c.rows, c.placed, names);
        EXPECT_EQ(exportCsv(ID_EXPORT_TILE_NAME_GRID, QString::fromUtf8(c.name) + "-grid.csv"), c.grid);
        EXPECT_EQ(exportCsv(ID_EXPORT_TILE_POSITIONS, QString::fromUtf8(c.name) + "-pos.csv"), c.positions);
    }
    ASSERT_GE(prompts.calls.size(), 1u);
    EXPECT_EQ(prompts.calls[0].path, QStringLiteral("名称未設定"));
    EXPECT_EQ(prompts.calls[0].filter, QStringLiteral("CSVファイル(*.csv)|*.csv||"));
    EXPECT_EQ(prompts.calls[0].defaultSuffix, QStringLiteral("csv"));
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(MosaicTileOutputTest, PixelExportsWriteTheShownPictureFromTheTopRow)
{
    struct Case {
        int id;
        QByteArray oneWide;     // white, pure red, pure blue from the top
        QByteArray twoByTwo;    // top: (1, 2, 3) (255, 255, 255); bottom: (0, 0, 0) (16, 32, 64)
    };
    const Case cases[] = {
        {ID_EXPORT_PIXELS, "16777215\r\n255\r\n16711680\r\n", "197121,16777215\r\n0,4202512\r\n"},
        {ID_EXPORT_PIXELS_RED, "255\r\n255\r\n0\r\n", "1,255\r\n0,16\r\n"},
        {ID_EXPORT_PIXELS_GREEN, "255\r\n0\r\n0\r\n", "2,255\r\n0,32\r\n"},
        {ID_EXPORT_PIXELS_BLUE, "255\r\n0\r\n255\r\n", "3,255\r\n0,64\r\n"},
    };
    // The background is shown: the pixel exports write it, the position exports are off.
    delete doc->backgroundImage;
    doc->backgroundImage = nullptr;
    doc->backgroundShown = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        doc->backgroundImage = makePicture(1, 3, [](int, int y) {
            return y == 0 ? Rgb{255, 255, 255} : y == 1 ? Rgb{255, 0, 0} : Rgb{0, 0, 255};
        }).release();
        EXPECT_TRUE(query(c.id).enabled);
        EXPECT_FALSE(query(ID_EXPORT_TILE_NAME_GRID).enabled);
        EXPECT_EQ(exportCsv(c.id, "one.csv"), c.oneWide);
        delete doc->backgroundImage;
        doc->backgroundImage = makePicture(2, 2, [](int x, int y) {
            if (y == 0)
                return x == 0 ? Rgb{1, 2, 3} : Rgb{255, 255, 255};
            return x == 0 ? Rgb{0, 0, 0} : Rgb{16, 32, 64};
        }).release();
        // Exporting to an existing file replaces it.
        EXPECT_EQ(exportCsv(c.id, "one.csv"), c.twoByTwo);
        delete doc->backgroundImage;
        doc->backgroundImage = nullptr;
    }
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(MosaicTileOutputTest, CsvFilesThatCannotBeWrittenAreReported)
{
    handMadeRun(*doc, 3, 2, {0, 1, 0, 1, 0, 1}, {"a.jpg", "b.jpg"});
    QDir().mkpath(dir.filePath("a-folder"));
    struct Case {
        const char* what;
        QString path;
    };
    const Case cases[] = {
        {"a folder in the way", dir.filePath("a-folder")},
        {"no such folder", dir.filePath("missing/x.csv")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int id : {ID_EXPORT_TILE_NAME_GRID, ID_EXPORT_PIXELS}) {
            prompts.calls.clear();
            prompts.saveAnswers.push_back(c.path);
            send(id);
            EXPECT_EQ(prompts.messages(), std::vector<QString>{kCsvFailed});
        }
    }
    EXPECT_TRUE(QFileInfo(dir.filePath("a-folder")).isDir());
}

// ----- outputs after an aborted run, changed settings and another tile list

TEST_F(MosaicTileOutputTest, OutputsDescribeTheShownMosaicAfterAnAbortedRunChangedSettingsOrOtherTiles)
{
    completedRun();
    auto snapshot = [&](const QString& tag) {
        std::map<QString, QByteArray> out;
        out["grid"] = exportCsv(ID_EXPORT_TILE_NAME_GRID, tag + "grid.csv");
        out["positions"] = exportCsv(ID_EXPORT_TILE_POSITIONS, tag + "pos.csv");
        out["pixels"] = exportCsv(ID_EXPORT_PIXELS, tag + "pix.csv");
        selectCell(2, 1);
        out["tile"] = readAll(saveCorrected(tag + "tile.jpg"));
        const QString folder = dir.filePath(tag + "auto");
        QDir().mkpath(folder);
        prompts.saveAnswers.push_back(folder + "/koma_");
        send(ID_TILE_AUTOSAVE_ALL);
        for (const QString& f : filesBelow(folder))
            out[f] = readAll(folder + "/" + f);
        return out;
    };
    // Blending reads the background snapshot, corrected towards the run's tiles.
    doc->blendBackground = 1;
    doc->correctBackground = 1;
    const auto before = snapshot("before-");
    ASSERT_EQ(before.size(), 4u + 6u);

    // A run with another grid over the same background, aborted after two cells, then
    // forward to the last mosaic.
    send(ID_MOSAIC_BACK);
    doc->cellWidth = 12;
    doc->colCount = 2;
    doc->runObserver.cellPlaced = [this](int placed) {
        if (placed == 2)
            doc->busy = 0;
    };
    send(ID_MOSAIC_CREATE_HQ);
    doc->runObserver = {};
    ASSERT_EQ(doc->backgroundShown, 1);
    ASSERT_EQ(doc->placedTiles.size(), 2u);
    send(ID_MOSAIC_FORWARD);
    ASSERT_EQ(doc->backgroundShown, 0);
    EXPECT_EQ(snapshot("aborted-"), before);

    // Settings changed after the run, and the mosaic shown again.
    doc->cellWidth = 5;
    doc->cellHeight = 4;
    doc->colCount = 4;
    doc->rowCount = 3;
    doc->gridSize = 3;
    send(ID_MOSAIC_BACK);
    send(ID_MOSAIC_FORWARD);
    ASSERT_EQ(doc->backgroundShown, 0);
    EXPECT_EQ(snapshot("changed-"), before);

    // The tile list cleared and filled with three other photographs: their numbers are
    // the run's, their names and pictures are not.
    prompts.messageAnswers.push_back(QMessageBox::Yes);
    send(ID_TILE_CLEAR_LIST);
    ASSERT_TRUE(doc->tileNames.empty());
    const QString others = dir.filePath("others");
    QDir().mkpath(others);
    for (const char* name : {"x.jpg", "y.jpg", "z.jpg"}) {
        auto pic = makePicture(kPhotoW + 4, kPhotoH, [](int x, int) { return Rgb{10 * x, 250, 250}; });
        ASSERT_TRUE(pic->SaveJpeg(local(QDir(others).filePath(QString::fromUtf8(name)))));
    }
    prompts.folderAnswers.push_back(others);
    send(ID_TILE_ADD_FOLDER);
    ASSERT_EQ(doc->tileNames.size(), 3u);
    prompts.calls.clear();
    EXPECT_EQ(snapshot("refilled-"), before);
    const std::vector<QString> messages = prompts.messages();
    EXPECT_EQ(std::count(messages.begin(), messages.end(), kSaveFailed), 0);
}

// ----- enabling of the menu's commands

TEST_F(MosaicTileOutputTest, MenuCommandsAreEnabledByState)
{
    const std::vector<int> ids = MenuCommands(MainMenu());
    auto enabled = [&] {
        std::set<int> on;
        for (int id : ids)
            if (query(id).enabled)
                on.insert(id);
        return on;
    };
    const std::set<int> help = {ID_HELP_HOW_TO_USE, ID_HELP_VIDEO_EXPLANATION, ID_HELP_FAQ, ID_HELP_CONTACT,
                                ID_APP_ABOUT};
    auto with = [&](std::set<int> a) {
        a.insert(help.begin(), help.end());
        return a;
    };
    const std::set<int> pixels = {ID_EXPORT_PIXELS, ID_EXPORT_PIXELS_RED, ID_EXPORT_PIXELS_GREEN, ID_EXPORT_PIXELS_BLUE};

    // Nothing shown: no background, no tile list.
    EXPECT_EQ(enabled(), with({ID_MOSAIC_OPEN_BACKGROUND, ID_TILE_ADD_FOLDER, ID_APP_EXIT}));

    completedRun();
    // The mosaic is shown.
    std::set<int> mosaic = with({ID_MOSAIC_OPEN_BACKGROUND, ID_TILE_CLEAR_LIST, ID_MOSAIC_SAVE, ID_TILE_SAVE_CORRECTED,
                                 ID_TILE_AUTOSAVE_ALL, ID_TILE_AUTOSAVE_ROW, ID_TILE_AUTOSAVE_RANGE,
                                 ID_EXPORT_TILE_NAME_GRID, ID_EXPORT_TILE_POSITIONS, ID_APP_EXIT, ID_MOSAIC_BACK});
    mosaic.insert(pixels.begin(), pixels.end());
    EXPECT_EQ(enabled(), mosaic);

    // The capture is active over the shown mosaic.
    frame->GetView()->captureActive = 1;
    EXPECT_EQ(enabled(), (std::set<int>{ID_MOSAIC_BACK}));
    frame->GetView()->captureActive = 0;

    // The background is shown again.
    send(ID_MOSAIC_BACK);
    std::set<int> background = with({ID_MOSAIC_OPEN_BACKGROUND, ID_TILE_CLEAR_LIST, ID_APP_EXIT, ID_MOSAIC_SETTINGS,
                                     ID_MOSAIC_CREATE_HQ, ID_MOSAIC_CREATE_FAST, ID_MOSAIC_VIEW_HQ,
                                     ID_MOSAIC_VIEW_FAST, ID_MOSAIC_FORWARD});
    background.insert(pixels.begin(), pixels.end());
    EXPECT_EQ(enabled(), background);

    // A run is going on: nothing is offered.
    std::set<int> whileBusy = {-1};
    doc->runObserver.cellPlaced = [&](int placed) {
        if (placed == 1)
            whileBusy = enabled();
    };
    send(ID_MOSAIC_CREATE_HQ);
    EXPECT_EQ(whileBusy, std::set<int>{});
    doc->runObserver = {};
    const std::set<int> nothingShown = with({ID_MOSAIC_OPEN_BACKGROUND, ID_TILE_CLEAR_LIST, ID_APP_EXIT});

    // A background that cannot be opened over the shown mosaic: the mosaic is gone, and
    // with it everything that takes it apart.
    ASSERT_EQ(doc->backgroundShown, 0);
    ASSERT_TRUE(doc->viewImage);
    QFile text(dir.filePath("notes.jpg"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    prompts.openAnswers.push_back(text.fileName());
    send(ID_MOSAIC_OPEN_BACKGROUND);
    ASSERT_EQ(doc->backgroundImage, nullptr);
    EXPECT_EQ(enabled(), nothingShown);

    // A run aborted whose background cannot be read back: the half-built mosaic is not
    // kept, so no run can start from it and nothing takes it for the last mosaic.
    prepareBackground();
    prompts.calls.clear();
    doc->runObserver.cellPlaced = [&](int placed) {
        if (placed != 2)
            return;
        QFile snapshot(doc->GetTempFilePath(0));
        ASSERT_TRUE(snapshot.open(QIODevice::WriteOnly));
        snapshot.write("unreadable");
        doc->busy = 0;
    };
    send(ID_MOSAIC_CREATE_HQ);
    doc->runObserver = {};
    EXPECT_EQ(prompts.messages(), (std::vector<QString>{QStringLiteral("処理を中止しました。"),
                                                         platform::LoadQString(IDS_FILE_OPEN_FAILED)}));
    EXPECT_EQ(doc->backgroundImage, nullptr);
    EXPECT_EQ(enabled(), nothingShown);
}
