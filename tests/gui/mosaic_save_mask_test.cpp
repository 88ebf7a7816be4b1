// Saving the shown mosaic with its cell-order file, the cell mask and its toggle, and
// the enabling of these commands, sent through the router as the menus send them. The
// last completed run is set up by hand: a 4 × 3 grid of 10 × 8 cells.
#include "app/MainFrame.h"
#include "app/VelmoraView.h"
#include "document/VelmoraDoc.h"
#include "image/Ik5.h"
#include "image/QvImage.h"
#include "mosaic/MaskTilesDlg.h"
#include "mosaic/RZNView.h"
#include "platform/CommandRouter.h"
#include "platform/InputBlocker.h"
#include "platform/Profile.h"
#include "platform/ResourceString.h"
#include "platform/ScriptedPrompts.h"
#include "resources/Ids.h"
#include "support/MainFrameFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <utility>
#include <vector>

using namespace res;

using testing_support::settle;

namespace {

constexpr int kCols = 4, kRows = 3, kCellW = 10, kCellH = 8;
constexpr int kWidth = kCols * kCellW, kHeight = kRows * kCellH;

const QString kBothSaved = QStringLiteral("フォトモザイク画像ファイルとMIXファイルが保存されました。");

std::string local(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Every cell a colour of its own (never black); rows of memory run from the bottom.
CQvImage* makeMosaic(int w = kWidth, int h = kHeight)
{
    auto* img = new CQvImage;
    img->width = w;
    img->height = h;
    img->bytesPerPixel = 3;
    img->EnsurePixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = img->pixels + size_t(y) * img->Stride() + size_t(x) * 3;
            p[0] = uint8_t(40 + 20 * (x / kCellW));
            p[1] = uint8_t(40 + 30 * (y / kCellH));
            p[2] = 200;
        }
    return img;
}

// Cell (c, r), r counted from the bottom, is black throughout / keeps its colour throughout.
bool cellBlack(const CQvImage& img, int c, int r)
{
    for (int y = r * kCellH; y < (r + 1) * kCellH; ++y)
        for (int x = c * kCellW; x < (c + 1) * kCellW; ++x) {
            const uint8_t* p = img.pixels + size_t(y) * img.Stride() + size_t(x) * 3;
            if (p[0] || p[1] || p[2])
                return false;
        }
    return true;
}

bool samePixels(const CQvImage& a, const CQvImage& b)
{
    return a.width == b.width && a.height == b.height &&
           std::memcmp(a.pixels, b.pixels, a.BufferSize()) == 0;
}

// The cell-order file as its format describes it: seven integers, the columns, the rows.
QByteArray expectedMix(const std::vector<int>& cols, const std::vector<int>& rows, std::vector<int> head)
{
    QByteArray out;
    auto put = [&](int v) {
        const uint32_t u = uint32_t(v);
        for (int i = 0; i < 4; ++i)
            out.append(char((u >> (8 * i)) & 0xFF));
    };
    for (int v : head)
        put(v);
    for (int c : cols)
        put(c);
    for (int r : rows)
        put(r);
    return out;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class MosaicSaveMaskTest : public testing_support::MainFrameFixture {
protected:
    MosaicSaveMaskTest() : MainFrameFixture(900, 600) {}

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(MainFrameFixture::SetUp());
        completeRun();
    }

    // The state a completed run leaves: the mosaic shown and in snapshot 1, the
    // background in snapshot 0, the run's geometry and its fill order.
    void completeRun()
    {
        // Most varied first: a fill order that is not raster order, rows from the bottom.
        order = {{2, 1}, {0, 2}, {3, 0}, {1, 1}, {0, 0}, {3, 2}, {2, 0}, {1, 2}, {0, 1}, {3, 1}, {1, 0}, {2, 2}};
        std::vector<int> cols, rows;
        for (auto [c, r] : order) {
            cols.push_back(c);
            rows.push_back(r);
        }
        doc->lastRun = {};
        doc->lastRun.present = true;
        doc->lastRun.orderCols = cols;
        doc->lastRun.orderRows = rows;
        doc->lastRun.mosaicWidth = doc->lastMosaicWidth = kWidth;
        doc->lastRun.mosaicHeight = doc->lastMosaicHeight = kHeight;
        doc->lastRun.cellWidth = doc->lastCellWidth = kCellW;
        doc->lastRun.cellHeight = doc->lastCellHeight = kCellH;
        doc->lastRun.colCount = doc->lastColCount = kCols;
        doc->lastRun.rowCount = doc->lastRowCount = kRows;
        doc->mixCols = doc->orderCols = cols;
        doc->mixRows = doc->orderRows = rows;
        doc->mosaicWidth = kWidth;
        doc->mosaicHeight = kHeight;
        doc->cellWidth = kCellW;
        doc->cellHeight = kCellH;
        doc->maskCount = int(order.size()) / 2;
        doc->maskShown = doc->maskDefined = 0;
        doc->selectionType = 0;
        doc->gridSize = 3;
        doc->runBackgroundWidth = 30;
        doc->runBackgroundHeight = 20;
        std::unique_ptr<CQvImage> background(makeMosaic(30, 20));
        background->WriteTempFile(local(doc->GetTempFilePath(0)));
        delete doc->backgroundImage;
        doc->backgroundImage = makeMosaic();
        doc->backgroundImage->WriteTempFile(local(doc->GetTempFilePath(1)));
        doc->backgroundSaved = doc->mosaicSaved = 1;
        doc->backgroundShown = 0;
        doc->busy = 0;
    }

    bool send(int id) { return platform::CommandRouter::instance().execute(id); }
    platform::CommandUI query(int id) { return platform::CommandRouter::instance().query(id); }

    // Answers the mask question: the count on the slider and the place, or Cancel (place -1).
    // Returns what the dialog offered: its slider's maximum and position.
    std::pair<int, int> mask(int count, int place)
    {
        std::pair<int, int> offered{-1, -1};
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<CMaskTilesDlg*>(QApplication::activeModalWidget());
            if (!dlg)
                return;
            auto* slider = dlg->item<QSlider>(IDC_MASK_COUNT_SLIDER);
            offered = {slider->maximum(), slider->value()};
            EXPECT_EQ(dlg->item<QLineEdit>(IDC_MASK_COUNT_VALUE)->text(), QString::number(slider->value()));
            if (place < 0) {
                dlg->item<QAbstractButton>(2)->click();
                return;
            }
            slider->setValue(count);
            EXPECT_EQ(dlg->item<QLineEdit>(IDC_MASK_COUNT_VALUE)->text(), QString::number(count));
            dlg->item<QAbstractButton>(IDC_MASK_FINEST + place)->click();
            dlg->item<QAbstractButton>(1)->click();
        });
        send(ID_MOSAIC_MASK_TILES);
        settle();
        return offered;
    }

    // Cells black in the shown mosaic, as (column, row from the bottom).
    std::set<std::pair<int, int>> blackCells()
    {
        std::set<std::pair<int, int>> out;
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kCols; ++c)
                if (cellBlack(*doc->backgroundImage, c, r))
                    out.insert({c, r});
        return out;
    }
    std::set<std::pair<int, int>> orderSlice(size_t from, size_t to)
    {
        return {order.begin() + long(from), order.begin() + long(to)};
    }

    std::vector<std::pair<int, int>> order;
};

} // namespace

TEST_F(MosaicSaveMaskTest, SavingWritesTheMosaicAndItsCellOrderFileNamedFromTheChosenName)
{
    struct Case {
        const char* name;
        std::vector<const char*> answers;   // the save dialog's answers in turn; "" cancels
        const char* picture;                // nullptr: nothing is written
        const char* mixName;
    };
    const Case cases[] = {
        {"jpg", {"mosaic.jpg"}, "mosaic.jpg", "mosaic.mix"},
        {"jpeg", {"写真.jpeg"}, "写真.jpeg", "写真..mix"},   // only the last four characters go
        {"four characters", {"abcd"}, "abcd", ".mix"},
        {"two characters", {"ab"}, "ab", ".mix"},
        {"upper-case jpg", {"foo.JPG"}, "foo.JPG", "foo.mix"},
        // The name of its own cell-order file, in any case (a memory card holds "foo.MIX" and
        // "foo.mix" as one file): asked again with ".jpg" added.
        {"mix, then the name offered", {"foo.mix", "foo.mix.jpg"}, "foo.mix.jpg", "foo.mix.mix"},
        {"mix, then cancelled", {"foo.mix", ""}, nullptr, nullptr},
        {"MIX, then the name offered", {"foo.MIX", "foo.MIX.jpg"}, "foo.MIX.jpg", "foo.MIX.mix"},
        {"Mix, then cancelled", {"foo.Mix", ""}, nullptr, nullptr},
        {"MIX twice, then cancelled", {"foo.MIX", "foo.mIx", ""}, nullptr, nullptr},
    };
    // The file describes the run: rows counted from the bottom, in fill order.
    const QByteArray expected = expectedMix(doc->mixCols, doc->mixRows, {12, kWidth, kHeight, kCellW, kCellH, kCols, kRows});
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = dir.filePath(QStringLiteral("case%1").arg(k++));
        ASSERT_TRUE(QDir().mkpath(folder));
        prompts.calls.clear();
        for (const char* answer : c.answers)
            prompts.saveAnswers.push_back(*answer ? folder + "/" + QString::fromUtf8(answer) : QString());
        send(ID_MOSAIC_SAVE);
        prompts.saveAnswers.clear();

        ASSERT_EQ(prompts.calls.size(), c.answers.size() + (c.picture ? 1 : 0));
        for (size_t i = 0; i < c.answers.size(); ++i) {
            const auto& ask = prompts.calls[i];
            EXPECT_EQ(ask.kind, platform::ScriptedPrompts::Kind::SaveFile);
            EXPECT_EQ(ask.path, i == 0 ? QStringLiteral("名称未設定")
                                       : folder + "/" + QString::fromUtf8(c.answers[i - 1]) + ".jpg");
            EXPECT_EQ(ask.defaultSuffix, QStringLiteral("jpg"));
            EXPECT_EQ(ask.filter, QStringLiteral("Jpegファイル(*.jpg)|*.jpg||"));
            EXPECT_TRUE(ask.confirmOverwrite);
        }
        const QStringList written = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        if (!c.picture) {
            EXPECT_TRUE(written.isEmpty()) << written.join(", ").toStdString();
            continue;
        }
        // The picture and the cell-order file, two files, and nothing else.
        EXPECT_EQ(written.size(), 2) << written.join(", ").toStdString();
        EXPECT_EQ(prompts.calls.back().text, kBothSaved);
        CQvImage saved;
        ASSERT_TRUE(saved.LoadImageFile(local(folder + "/" + QString::fromUtf8(c.picture))));
        EXPECT_EQ(saved.width, kWidth);
        EXPECT_EQ(saved.height, kHeight);
        const QByteArray mix = readAll(folder + "/" + QString::fromUtf8(c.mixName));
        EXPECT_EQ(mix.size(), 28 + 8 * 12);
        EXPECT_EQ(mix, expected);
        EXPECT_FALSE(platform::InputBlocker::isBlocked());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
    // Cancel in the save dialog writes nothing and says nothing.
    prompts.calls.clear();
    send(ID_MOSAIC_SAVE);
    EXPECT_EQ(prompts.calls.size(), 1u);
}

TEST_F(MosaicSaveMaskTest, TheMethodAtSavingDecidesTheCellOrderFileTheRunGivesItsGeometry)
{
    const QString gridOne =
        QStringLiteral("形状認識が１の場合はミックスタイプフォトモザイクには対応していませんので、MIXファイルは保存されませんでした。"
                       "フォトモザイク画像ファイルのみが保存されました。");
    const QString dot =
        QStringLiteral("ドット絵タイプの場合はミックスタイプフォトモザイクには対応していませんので、MIXファイルは保存されませんでした。"
                       "フォトモザイク画像ファイルのみが保存されました。");
    struct Case {
        int selectionType, gridSize;
        bool mix;
        QString message;
    };
    const Case cases[] = {
        {0, 3, true, kBothSaved}, {0, 1, false, gridOne}, {1, 1, true, kBothSaved},
        {1, 5, true, kBothSaved}, {2, 3, false, dot},      {2, 1, false, dot},
    };
    // Settings changed after the run: the file still describes the run.
    doc->mosaicWidth = 999;
    doc->cellWidth = 77;
    const QByteArray expected = expectedMix(doc->mixCols, doc->mixRows, {12, kWidth, kHeight, kCellW, kCellH, kCols, kRows});
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.selectionType << " n=" << c.gridSize);
        doc->selectionType = c.selectionType;
        doc->gridSize = c.gridSize;
        const QString jpeg = dir.filePath(QStringLiteral("m%1.jpg").arg(k));
        const QString mix = dir.filePath(QStringLiteral("m%1.mix").arg(k++));
        prompts.calls.clear();
        prompts.saveAnswers.push_back(jpeg);
        send(ID_MOSAIC_SAVE);
        EXPECT_TRUE(QFile::exists(jpeg));
        EXPECT_EQ(QFile::exists(mix), c.mix);
        if (c.mix) {
            EXPECT_EQ(readAll(mix), expected);
        }
        EXPECT_EQ(prompts.messages(), std::vector<QString>{c.message});
    }
}

TEST_F(MosaicSaveMaskTest, AnExistingCellOrderFileIsReplacedNeverAppendedTo)
{
    const QString mix = dir.filePath("m.mix");
    QFile old(mix);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(500, 'x'));
    old.close();
    prompts.saveAnswers.push_back(dir.filePath("m.jpg"));
    send(ID_MOSAIC_SAVE);
    EXPECT_EQ(readAll(mix), expectedMix(doc->mixCols, doc->mixRows, {12, kWidth, kHeight, kCellW, kCellH, kCols, kRows}));
}

TEST_F(MosaicSaveMaskTest, FailedWritesSaySoAndNoSuccessFollows)
{
    // The JPEG cannot be written: the saving message, no cell-order file.
    prompts.saveAnswers.push_back(dir.filePath("missing/m.jpg"));
    send(ID_MOSAIC_SAVE);
    EXPECT_EQ(prompts.messages(), std::vector<QString>{platform::LoadQString(IDS_FILE_SAVE_FAILED)});
    EXPECT_FALSE(QFile::exists(dir.filePath("missing/m.mix")));
    EXPECT_FALSE(platform::InputBlocker::isBlocked());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // The JPEG is written but the cell-order file cannot be: its own message only.
    ASSERT_TRUE(QDir(dir.path()).mkpath("n.mix/inside"));
    prompts.calls.clear();
    prompts.saveAnswers.push_back(dir.filePath("n.jpg"));
    send(ID_MOSAIC_SAVE);
    EXPECT_TRUE(QFile::exists(dir.filePath("n.jpg")));
    EXPECT_EQ(prompts.messages(), std::vector<QString>{QStringLiteral("MIXファイルを保存できませんでした。")});
    EXPECT_FALSE(platform::InputBlocker::isBlocked());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(MosaicSaveMaskTest, MaskingPaintsTheFirstOrTheLastFilledCellsBlack)
{
    std::unique_ptr<CQvImage> plain(makeMosaic());
    // Place 0 blackens the cells filled first; the dialog offers every cell, half preset.
    EXPECT_EQ(mask(5, 0), std::make_pair(12, 6));
    EXPECT_EQ(blackCells(), orderSlice(0, 5));
    EXPECT_EQ(doc->maskShown, 1);
    EXPECT_EQ(doc->maskDefined, 1);
    EXPECT_EQ(doc->maskCount, 5);
    // Again while shown: the unmasked mosaic comes back first, so a smaller count uncovers.
    EXPECT_EQ(mask(3, 1), std::make_pair(12, 5));
    EXPECT_EQ(blackCells(), orderSlice(9, 12));
    // Every cell, then none: none leaves the picture as created, yet counts as shown.
    mask(12, 0);
    EXPECT_EQ(blackCells().size(), 12u);
    mask(0, 1);
    EXPECT_TRUE(blackCells().empty());
    EXPECT_TRUE(samePixels(*doc->backgroundImage, *plain));
    EXPECT_EQ(doc->maskShown, 1);
    EXPECT_EQ(doc->maskDefined, 1);
    // Cancel changes nothing.
    mask(7, -1);
    EXPECT_EQ(doc->maskCount, 0);
    EXPECT_EQ(doc->maskPlace, 1);
}

TEST_F(MosaicSaveMaskTest, TogglingHidesAndShowsTheMaskAndForwardPaintsItAgain)
{
    std::unique_ptr<CQvImage> plain(makeMosaic());
    mask(4, 0);
    const auto masked = orderSlice(0, 4);
    send(ID_MOSAIC_TOGGLE_MASK);
    EXPECT_EQ(doc->maskShown, 0);
    EXPECT_TRUE(samePixels(*doc->backgroundImage, *plain));
    EXPECT_TRUE(query(ID_MOSAIC_TOGGLE_MASK).enabled);
    EXPECT_EQ(query(ID_MOSAIC_TOGGLE_MASK).check, 0);
    send(ID_MOSAIC_TOGGLE_MASK);
    EXPECT_EQ(doc->maskShown, 1);
    EXPECT_EQ(blackCells(), masked);
    EXPECT_EQ(query(ID_MOSAIC_TOGGLE_MASK).check, 1);

    // Saved while shown the JPEG carries the black cells; the snapshot keeps the plain mosaic.
    prompts.saveAnswers.push_back(dir.filePath("masked.jpg"));
    send(ID_MOSAIC_SAVE);
    CQvImage saved;
    ASSERT_TRUE(saved.LoadImageFile(local(dir.filePath("masked.jpg"))));
    const auto [c0, r0] = order[0];
    const uint8_t* p = saved.pixels + size_t(r0 * kCellH + kCellH / 2) * saved.Stride() + size_t(c0 * kCellW + kCellW / 2) * 3;
    EXPECT_LT(p[0] + p[1] + p[2], 30);

    // Back, then forward: the shown mask is painted again on the snapshot.
    send(ID_MOSAIC_BACK);
    EXPECT_FALSE(query(ID_MOSAIC_TOGGLE_MASK).enabled);
    send(ID_MOSAIC_FORWARD);
    EXPECT_EQ(doc->maskShown, 1);
    EXPECT_EQ(blackCells(), masked);
    // Hidden, back and forward: the plain mosaic.
    send(ID_MOSAIC_TOGGLE_MASK);
    send(ID_MOSAIC_BACK);
    send(ID_MOSAIC_FORWARD);
    EXPECT_EQ(doc->maskShown, 0);
    EXPECT_TRUE(samePixels(*doc->backgroundImage, *plain));
}

TEST_F(MosaicSaveMaskTest, AfterAnAbortedRunTheMaskFollowsTheMosaicShownAndStaysInsideIt)
{
    // An aborted run ordered other cells of another size and halved another count;
    // back went to the background, forward shows the last completed mosaic again.
    doc->orderCols = {0, 1, 2, 3, 4, 5, 6, 7};
    doc->orderRows = {0, 0, 0, 0, 9, 9, 9, 9};
    doc->maskCount = 40;
    doc->cellWidth = 25;
    doc->cellHeight = 25;
    send(ID_MOSAIC_BACK);
    send(ID_MOSAIC_FORWARD);
    ASSERT_EQ(doc->backgroundShown, 0);
    // The dialog offers the completed run's cells, its preset limited to them.
    EXPECT_EQ(mask(12, 1), std::make_pair(12, 12));
    EXPECT_EQ(blackCells().size(), 12u);
    mask(2, 1);
    EXPECT_EQ(blackCells(), orderSlice(10, 12));

    // A last run whose cells reach past the picture is painted only inside it.
    doc->lastRun.cellWidth = 30;
    doc->lastRun.cellHeight = 30;
    mask(12, 0);
    EXPECT_EQ(blackCells().size(), 12u);
    EXPECT_EQ(doc->backgroundImage->width, kWidth);
    EXPECT_EQ(doc->backgroundImage->height, kHeight);
}

TEST_F(MosaicSaveMaskTest, CommandsAreEnabledOnlyWhenTheMosaicIsShownAndIdle)
{
    struct Case {
        const char* name;
        bool background;   // background shown instead of the mosaic
        bool busy;
        bool capture;      // screen capture active
        bool maskDefined;
        bool save, maskTiles, toggle;
    };
    const Case cases[] = {
        {"mosaic shown", false, false, false, false, true, true, false},
        {"mask defined", false, false, false, true, true, true, true},
        {"background shown", true, false, false, true, false, false, false},
        {"busy", false, true, false, true, false, false, true},
        {"capturing", false, false, true, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc->backgroundShown = c.background;
        doc->busy = c.busy;
        doc->maskDefined = c.maskDefined;
        doc->maskShown = c.maskDefined;
        frame->GetView()->captureActive = c.capture;
        for (int id : {ID_MOSAIC_SAVE, ID_EXPORT_TILE_NAME_GRID, ID_EXPORT_TILE_POSITIONS})
            EXPECT_EQ(query(id).enabled, c.save) << id;
        EXPECT_EQ(query(ID_MOSAIC_MASK_TILES).enabled, c.maskTiles);
        EXPECT_EQ(query(ID_MOSAIC_TOGGLE_MASK).enabled, c.toggle);
        EXPECT_EQ(query(ID_MOSAIC_TOGGLE_MASK).check, c.toggle ? 1 : 0);
    }
    frame->GetView()->captureActive = 0;
    doc->busy = 0;
    // The capture-area window disables saving too; no picture at all disables it.
    doc->backgroundShown = 0;
    frame->GetView()->captureRangeShown = 1;
    EXPECT_FALSE(query(ID_MOSAIC_SAVE).enabled);
    frame->GetView()->captureRangeShown = 0;
    EXPECT_TRUE(query(ID_MOSAIC_SAVE).enabled);
    delete doc->backgroundImage;
    doc->backgroundImage = nullptr;
    EXPECT_FALSE(query(ID_MOSAIC_SAVE).enabled);
    // Without a background snapshot there is nothing to mask against.
    doc->backgroundSaved = 0;
    EXPECT_FALSE(query(ID_MOSAIC_MASK_TILES).enabled);
}
