// The document's selection methods and enabled-tile statistics work on its own lists
// and settings: the cell's place in the run sets the candidates and spread, the limited
// method keeps the scatter degrees as stored, and the dot picture diffuses into the
// document's carries and error rows.
#include "core/CrtRand.h"
#include "document/VelmoraDoc.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class DocumentSelectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        doc = std::make_unique<CVelmoraDoc>(dir.filePath(QStringLiteral("work")));
        core::CrtRand::seed(0);
    }

    // n = 1: four grey cells in one row, and tiles whose red lies 3, 6, 9 and 12 from grey.
    void fourTiles()
    {
        doc->gridSize = 1;
        doc->colCount = 4;
        for (int c = 0; c < 4; ++c) {
            doc->cellMeanR.push_back(100);
            doc->cellMeanG.push_back(100);
            doc->cellMeanB.push_back(100);
        }
        for (double red : {103.0, 106.0, 109.0, 112.0}) {
            doc->tileMeanR.push_back(red);
            doc->tileMeanG.push_back(100);
            doc->tileMeanB.push_back(100);
            doc->tileHue.push_back(0);
            doc->tileChroma.push_back(0);
            doc->tileLuma.push_back(0);
            doc->tileEntries().append(mosaic::TileEntry{"s", "n", "t", 1, 0});
        }
    }

    QTemporaryDir dir;
    std::unique_ptr<CVelmoraDoc> doc;
};

TEST_F(DocumentSelectionTest, CellPlaceInTheRunSetsHowManyCandidatesAreGathered)
{
    fourTiles();
    doc->scatter1 = 4;
    doc->scatter2 = 1;
    struct Case {
        int k, N;
        size_t gathered;
    };
    // r = trunc(4 × k / N) + 1: every tile scores under 255, so r are gathered (at most 4).
    const Case cases[] = {{0, 8, 1}, {2, 8, 2}, {7, 8, 4}};
    for (const Case& c : cases) {
        doc->candidateList.clear();
        EXPECT_GE(doc->SelectTileRGB(0, 0, c.k, c.N), 0);
        EXPECT_EQ(doc->candidateList.size(), c.gathered) << c.k;
        EXPECT_GE(doc->SelectTileHSV(0, 0, c.k, c.N), 0);
        EXPECT_EQ(doc->tileScores.size(), 4u);
        // The settings are the user's own again afterwards.
        EXPECT_EQ(doc->scatter1, 4);
        EXPECT_EQ(doc->scatter2, 1);
    }
}

TEST_F(DocumentSelectionTest, LimitedMethodUsesTheStoredScatterAndTheLimit)
{
    fourTiles();
    doc->scatter1 = 2;
    doc->scatter2 = 1;
    doc->tileUseCount = {3, 3, 0, 3};
    EXPECT_EQ(doc->SelectTileLimited(0, 0, 3), 2);   // the only tile under the limit
    EXPECT_EQ(doc->tileScores[0], 765.0);
    EXPECT_EQ(doc->SelectTileLimited(0, 0, 0), -1);   // no tile may be used again
}

TEST_F(DocumentSelectionTest, DotPictureDiffusesIntoTheDocumentsErrorState)
{
    fourTiles();
    for (auto* rows : {&doc->errorRowsA, &doc->errorRowsB})
        for (auto& channel : *rows)
            channel.assign(4, 0.0);
    doc->diffusionStrength = 100;
    EXPECT_EQ(doc->SelectTileDot(0, 0, 4), 0);
    // The first row passes the whole error of tile 0 (red −3) on along the scan.
    EXPECT_DOUBLE_EQ(doc->carryR, -3.0);
    EXPECT_DOUBLE_EQ(doc->errorRowsA[0][0], -3.0 * doc->coefBelow / 16);
    // The next cell adds the carried −3: tile 0 stays nearest, now with −6 to pass on.
    EXPECT_EQ(doc->SelectTileDot(1, 0, 4), 0);
    EXPECT_DOUBLE_EQ(doc->carryR, -6.0);
}

TEST_F(DocumentSelectionTest, StatisticsFollowTheGridSizeAndTheEnabledTiles)
{
    fourTiles();
    doc->tileEnabled = {1, 0, 1, 0};
    EXPECT_EQ(doc->CountedEnabledTiles(), 2);
    EXPECT_DOUBLE_EQ(doc->TileMeanRed(), (103.0 + 109.0) / 2);
    EXPECT_DOUBLE_EQ(doc->TileMaxRed(), 109.0);
    EXPECT_DOUBLE_EQ(doc->TileMinRed(), 103.0);
    EXPECT_DOUBLE_EQ(doc->TileMeanGreen(), 100.0);
    EXPECT_DOUBLE_EQ(doc->TileMaxBlue(), 100.0);
    EXPECT_DOUBLE_EQ(doc->TileMinGreen(), 100.0);
}

TEST_F(DocumentSelectionTest, StatisticsOfAnotherGridOrListDescribeNoTile)
{
    struct Case {
        const char* name;
        std::function<void(CVelmoraDoc&)> change;
    };
    const Case cases[] = {
        {"read on a 2 × 2 grid", [](CVelmoraDoc& d) { d.gridSize = 2; }},
        {"a tile added since", [](CVelmoraDoc& d) { d.tileEntries().append(mosaic::TileEntry{"s", "e", "t", 1, 0}); }},
        {"the list emptied", [](CVelmoraDoc& d) { d.tileEntries().clear(); }},
        {"one list cut short", [](CVelmoraDoc& d) { d.tileLuma.pop_back(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        fourTiles();
        ASSERT_TRUE(doc->TileStatisticsDescribeList());
        c.change(*doc);
        EXPECT_FALSE(doc->TileStatisticsDescribeList());
        EXPECT_EQ(doc->CountedEnabledTiles(), 0);
        EXPECT_EQ(doc->TileMeanRed(), 0.0);
        EXPECT_EQ(doc->TileMaxGreen(), 0.0);
        EXPECT_EQ(doc->TileMinBlue(), 255.0);
        EXPECT_EQ(doc->SelectTileRGB(0, 0, 0, 4), -1);
    }
}

} // namespace
