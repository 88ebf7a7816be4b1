// A mosaic run that runs out of memory ends as an abort does and the program carries
// on; the tile outputs stop the same way; and a tile list that was cleared and filled
// again is analysed afresh, never paired with the statistics of the tiles that went.
#include "app/VelmoraView.h"
#include "document/VelmoraDoc.h"
#include "image/QvImage.h"
#include "mosaic/ProcessingDlg.h"
#include "mosaic/RZNView.h"
#include "mosaic/ViewingSettingsDlg.h"
#include "platform/InputBlocker.h"
#include "platform/OutOfMemory.h"
#include "resources/Ids.h"
#include "support/MosaicAppFixture.h"
#include "support/RampJpeg.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace res;

namespace {

using testing_support::bytesOf;
using testing_support::Rgb;
using testing_support::writeJpeg;

class MosaicRunRecoveryTest : public testing_support::MosaicAppFixture {
protected:
    MosaicRunRecoveryTest() : MosaicAppFixture("kuorin-run-recovery") {}

    void SetUp() override
    {
        MosaicAppFixture::SetUp();
        if (HasFatalFailure())
            return;
        writeJpeg(temp.file("background.jpg"), 200, 150, {120, 140, 90}, 120);
        const std::pair<const char*, std::vector<Rgb>> folders[] = {
            {"first", {{220, 40, 40}, {40, 200, 60}, {50, 60, 210}, {230, 220, 60}}},
            {"second", {{20, 20, 30}, {250, 250, 240}, {130, 90, 40}}},
        };
        for (const auto& [name, colours] : folders) {
            fs::create_directories(temp.path() / name);
            for (size_t i = 0; i < colours.size(); ++i)
                writeJpeg((temp.path() / name / ("t" + std::to_string(i) + ".jpg")).string(), 96, 72, colours[i], 40);
        }
    }

    // Opens the background, adds one folder of tiles and confirms a 500 × 500 mosaic of
    // 50 × 50 cells, with the background blended in.
    void start(const char* folder)
    {
        prompts.openAnswers.push_back(QString::fromStdString(temp.file("background.jpg")));
        withModal([&] { send(ID_MOSAIC_OPEN_BACKGROUND); }, [](QDialog& d) { d.accept(); });
        ASSERT_TRUE(doc->backgroundImage && doc->backgroundImage->pixels);
        addTiles(folder);
        confirmSettings("500", "500", "50", "50");
        doc->blendBackground = 1;
        doc->blendPercent = 30;
        // Confirming the settings holds the candidates per cell to the tiles listed then:
        // a value both folders allow keeps runs over either comparable.
        doc->scatter1 = 3;
    }

    void addTiles(const char* folder)
    {
        prompts.folderAnswers.push_back(QString::fromStdString((temp.path() / folder).string()));
        send(ID_TILE_ADD_FOLDER);
    }

    // A viewing series of `runs` runs that does not pause.
    void viewOnce(int runs = 1)
    {
        doc->runObserver.pause = [](int) {};
        withModal([&] { EXPECT_TRUE(send(ID_MOSAIC_VIEW_HQ)); },
                  [runs](QDialog& dialog) {
                      auto* d = qobject_cast<CViewingSettingsDlg*>(&dialog);
                      if (!d)
                          return;
                      d->item<QAbstractButton>(IDC_VIEW_REPEAT_COUNT)->click();
                      d->item<QLineEdit>(IDC_VIEW_RUN_COUNT)->setText(QString::number(runs));
                      d->item<QAbstractButton>(1)->click();
                  });
    }

    void expectOutOfMemoryShown()
    {
        ASSERT_FALSE(prompts.calls.empty());
        EXPECT_EQ(prompts.calls.back().text, platform::OutOfMemoryText());
        EXPECT_EQ(prompts.calls.back().icon, int(QMessageBox::Warning));
        EXPECT_FALSE(platform::InputBlocker::isBlocked());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
};

TEST_F(MosaicRunRecoveryTest, RunningOutOfMemoryEndsTheRunAsAnAbortDoes)
{
    start("first");
    // A completed run, then back to the background the next runs start from.
    ASSERT_TRUE(send(ID_MOSAIC_CREATE_HQ));
    const mosaic::CompletedRun completed = doc->lastRun;
    ASSERT_TRUE(send(ID_MOSAIC_BACK));
    const std::vector<uint8_t> background = bytesOf(doc->backgroundImage);
    // The limited-uses method holds settings of its own while it runs.
    doc->selectionType = 1;
    doc->gridSize = 5;
    doc->scatter1 = 4;

    struct Case {
        const char* name;
        int command;
        std::function<void()> inject;
    };
    const Case cases[] = {
        {"creation, placing the fourth cell", ID_MOSAIC_CREATE_HQ,
         [this] {
             doc->runObserver.cellPlaced = [](int placed) {
                 if (placed == 3)
                     throw std::bad_alloc();
             };
         }},
        {"fast creation, resizing the background to a mosaic too large to hold", ID_MOSAIC_CREATE_FAST,
         [this] {
             doc->mosaicWidth = doc->mosaicHeight = 30000;
             doc->colCount = doc->rowCount = 600;
         }},
        {"viewing, placing the first cell", ID_MOSAIC_VIEW_HQ,
         [this] { doc->runObserver.cellPlaced = [](int) { throw std::bad_alloc(); }; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.inject();
        if (c.command == ID_MOSAIC_VIEW_HQ)
            viewOnce();
        else
            EXPECT_TRUE(send(c.command));
        doc->runObserver = {};
        doc->mosaicWidth = doc->mosaicHeight = 500;
        doc->colCount = doc->rowCount = 10;

        expectOutOfMemoryShown();
        EXPECT_EQ(doc->busy, 0);
        EXPECT_EQ(doc->viewingLoop, 0);
        EXPECT_FALSE(g_pVelmoraView->processingDlg->window()->isVisible());
        // The background shown as before the run, the user's settings back, no reduced copy left.
        EXPECT_EQ(doc->backgroundShown, 1);
        EXPECT_EQ(g_pRZNView->ShownPicture(), doc->backgroundImage);
        EXPECT_EQ(bytesOf(doc->backgroundImage), background);
        EXPECT_EQ(doc->gridSize, 5);
        EXPECT_EQ(doc->scatter1, 4);
        for (const std::string& path : doc->tileTempPaths)
            EXPECT_FALSE(fs::exists(path)) << path;
        EXPECT_EQ(doc->lastRun.placedTiles, completed.placedTiles);
    }

    // The program carries on: the next run completes.
    ASSERT_TRUE(send(ID_MOSAIC_CREATE_HQ));
    EXPECT_EQ(prompts.messages().back(), QStringLiteral("完了"));
    EXPECT_EQ(doc->backgroundImage->width, 500);
}

TEST_F(MosaicRunRecoveryTest, NoRunStartsFromAMosaicWhoseBackgroundCannotBeReadBack)
{
    const QString cannotOpen = QStringLiteral("ファイルを開くことができませんでした。");
    const auto spoilBackgroundSnapshot = [this] {
        std::ofstream(doc->GetTempFilePath(0).toStdString(), std::ios::binary | std::ios::trunc) << "unreadable";
    };
    start("first");
    // A finished mosaic first, whose snapshot must not come back over the next background.
    ASSERT_TRUE(send(ID_MOSAIC_CREATE_HQ));
    ASSERT_TRUE(send(ID_MOSAIC_BACK));

    // Aborted after three cells: the half-built mosaic goes, nothing can be made from it
    // until a background is opened.
    doc->runObserver.cellPlaced = [&](int placed) {
        if (placed == 3) {
            spoilBackgroundSnapshot();
            doc->busy = 0;
        }
    };
    ASSERT_TRUE(send(ID_MOSAIC_CREATE_HQ));
    doc->runObserver = {};
    EXPECT_EQ(prompts.messages().back(), cannotOpen);
    EXPECT_EQ(doc->backgroundImage, nullptr);
    EXPECT_EQ(g_pRZNView->ShownPicture(), nullptr);
    for (int id : {ID_MOSAIC_CREATE_HQ, ID_MOSAIC_VIEW_FAST, ID_MOSAIC_SETTINGS, ID_MOSAIC_BACK, ID_MOSAIC_FORWARD,
                   ID_TILE_SAVE_CORRECTED, ID_TILE_AUTOSAVE_ALL})
        EXPECT_FALSE(enabled(id)) << id;
    prompts.openAnswers.push_back(QString::fromStdString(temp.file("background.jpg")));
    withModal([&] { send(ID_MOSAIC_OPEN_BACKGROUND); }, [](QDialog& d) { d.accept(); });
    EXPECT_TRUE(enabled(ID_MOSAIC_CREATE_HQ));
    EXPECT_FALSE(enabled(ID_MOSAIC_FORWARD));
    EXPECT_FALSE(fs::exists(doc->GetTempFilePath(1).toStdString()));

    // A viewing series whose way back after its first run fails: the second run does not
    // start from that run's mosaic.
    int runs = 0;
    doc->runObserver.phaseDone = [&](mosaic::RunPhase phase) {
        if (phase == mosaic::RunPhase::Placement && ++runs == 1)
            spoilBackgroundSnapshot();
    };
    prompts.calls.clear();
    viewOnce(2);
    doc->runObserver = {};
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(prompts.messages(), std::vector<QString>{cannotOpen});
    EXPECT_EQ(doc->backgroundShown, 0);
    EXPECT_EQ(doc->viewingLoop, 0);
}

TEST_F(MosaicRunRecoveryTest, TileOutputsStopWhenMemoryRunsOut)
{
    start("first");
    ASSERT_TRUE(send(ID_MOSAIC_CREATE_HQ));
    // The blended outputs prepare the background at the mosaic's size: as if the
    // mosaic had been too large to hold twice.
    doc->lastRun.mosaicWidth = doc->lastRun.mosaicHeight = 30000;
    const std::vector<uint8_t> mosaic = bytesOf(doc->backgroundImage);
    const fs::path out = temp.path() / "out";
    fs::create_directories(out);

    for (const int command : {ID_TILE_SAVE_CORRECTED, ID_TILE_AUTOSAVE_ALL}) {
        SCOPED_TRACE(command);
        prompts.saveAnswers.push_back(QString::fromStdString((out / "tile.jpg").string()));
        ASSERT_TRUE(send(command));
        expectOutOfMemoryShown();
        for (const auto& entry : fs::recursive_directory_iterator(out))
            EXPECT_FALSE(entry.is_regular_file()) << entry.path();
        EXPECT_EQ(bytesOf(doc->backgroundImage), mosaic);
        EXPECT_TRUE(enabled(command));
    }
}

TEST_F(MosaicRunRecoveryTest, ARefilledTileListIsAnalysedAfresh)
{
    start("first");
    ASSERT_TRUE(send(ID_MOSAIC_CREATE_HQ));
    ASSERT_TRUE(send(ID_MOSAIC_BACK));
    ASSERT_GT(doc->CountedEnabledTiles(), 0);

    // Clearing the list takes the statistics of its tiles with it.
    ASSERT_TRUE(send(ID_TILE_CLEAR_LIST));
    EXPECT_TRUE(doc->tileNames.empty());
    EXPECT_TRUE(doc->tileMeanR.empty());
    EXPECT_TRUE(doc->tileLuma.empty());
    addTiles("second");
    ASSERT_EQ(doc->tileNames.size(), 3u);
    EXPECT_FALSE(doc->TileStatisticsDescribeList());
    EXPECT_EQ(doc->CountedEnabledTiles(), 0);

    ASSERT_TRUE(send(ID_MOSAIC_CREATE_HQ));
    EXPECT_EQ(prompts.messages().back(), QStringLiteral("完了"));
    const std::vector<uint8_t> refilled = bytesOf(doc->backgroundImage);
    const std::vector<int> refilledTiles = doc->placedTiles;

    // A fresh program with only the second tiles makes the same mosaic.
    TearDown();
    MosaicAppFixture::SetUp();
    start("second");
    ASSERT_TRUE(send(ID_MOSAIC_CREATE_HQ));
    EXPECT_EQ(doc->placedTiles, refilledTiles);
    EXPECT_EQ(bytesOf(doc->backgroundImage), refilled);
}

} // namespace
