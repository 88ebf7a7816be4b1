// Choosing a tile for a cell: scores, the threshold search, candidate gathering and the
// least-used choice of the optimal-picture methods, the limited-uses method, the dot
// picture's error diffusion, and the statistics over the enabled tiles.
#include "core/CrtRand.h"
#include "image/QvImage.h"
#include "mosaic/EnabledTileStatistics.h"
#include "mosaic/TileSelection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The generator's draws after seeding with 0, in order.
constexpr int kDraws[] = {38,   7719,  21238, 2437, 8855,  11797, 8365,  32285, 10450, 30612,
                          5853, 28100, 1142,  281,  20537, 15921, 8945,  26285, 2997,  14680};

// Small hand-built lists of the document's shape.
struct Lists {
    std::vector<double> tileR, tileG, tileB, tileHue, tileChroma, tileLuma;
    std::vector<double> cellR, cellG, cellB, varR, varG, varB;
    std::vector<int> cols, rows;
    std::vector<int> enabled, uses;
    std::vector<double> scores;
    std::vector<int> candidates;
    int colCount = 1;

    mosaic::SelectionLists view()
    {
        return {{tileR, tileG, tileB, tileHue, tileChroma, tileLuma},
                {cellR, cellG, cellB, varR, varG, varB, cols, rows},
                enabled,
                uses,
                scores,
                candidates};
    }

    // One tile on a 1 × 1 grid; its hue, chroma and luma follow from its colour.
    void tile(double r, double g, double b, int on = 1, int used = 0)
    {
        block(r, g, b);
        enabled.push_back(on);
        uses.push_back(used);
    }
    // One tile block; hue, chroma and luma from the colour.
    void block(double r, double g, double b)
    {
        tileR.push_back(r);
        tileG.push_back(g);
        tileB.push_back(b);
        tileHue.push_back(HueFromRgb(r, g, b));
        tileChroma.push_back(ChromaFromRgb(r, g, b));
        tileLuma.push_back(LumaFromRgb(r, g, b));
    }
    // A grid of cols × rowCount cells of one colour, with n × n blocks each.
    void cells(int columns, int rowCount, int n, double r, double g, double b)
    {
        colCount = columns;
        const size_t count = size_t(columns) * size_t(rowCount) * size_t(n) * size_t(n);
        cellR.assign(count, r);
        cellG.assign(count, g);
        cellB.assign(count, b);
        for (int i = 0; i < columns * rowCount; ++i) {
            cols.push_back(i % columns);
            rows.push_back(i / columns);
            varR.push_back(0);
            varG.push_back(0);
            varB.push_back(0);
        }
    }
};

mosaic::OptimalSelection rgb(int candidates, int spread, int colCount = 1, int n = 1)
{
    mosaic::OptimalSelection how;
    how.distance = mosaic::TileDistance::Rgb;
    how.gridSize = n;
    how.colCount = colCount;
    how.candidatesPerCell = candidates;
    how.spread = spread;
    return how;
}

class TileSelectionTest : public ::testing::Test {
protected:
    void SetUp() override { core::CrtRand::seed(0); }
    // The draws taken so far, read from the generator's next value.
    static int drawsTaken()
    {
        const int next = core::CrtRand::next();
        for (int i = 0; i < int(std::size(kDraws)); ++i)
            if (kDraws[i] == next)
                return i;
        return -1;
    }
};

TEST_F(TileSelectionTest, CandidatesAndSpreadGrowFromTheFirstCellToTheLast)
{
    struct Case {
        int scatter1, scatter2, k, N, r, v;
    };
    const Case cases[] = {
        {10, 10, 0, 100, 1, 1},    // the first cell
        {10, 10, 50, 100, 6, 6},   // half way
        {10, 10, 99, 100, 10, 10}, // the last cell: 9.9 cut to 9, plus 1
        {7, 3, 1, 3, 3, 2},        // 7 × 1 / 3 = 2.33, 3 × 1 / 3 = 1
        {1, 1, 2499, 2500, 1, 1},  // scatter degrees of 1 never grow
        {10, 10, 0, 0, 1, 1},      // no cells: as the first cell
    };
    for (const Case& c : cases) {
        const mosaic::Ramp ramp = mosaic::rampFor(c.scatter1, c.scatter2, c.k, c.N);
        EXPECT_EQ(ramp.candidatesPerCell, c.r) << c.k << "/" << c.N;
        EXPECT_EQ(ramp.spread, c.v) << c.k << "/" << c.N;
    }
}

TEST_F(TileSelectionTest, SpreadOfOneGivesTheWeightedMeanOfTheAverageDistances)
{
    Lists l;
    l.cells(1, 1, 1, 100, 100, 100);
    l.tile(110, 100, 100);            // red 10 away
    l.tile(100, 100, 130);            // blue 30 away
    l.tile(0, 0, 0, 0);               // disabled: scores 765 and draws nothing
    l.tile(100, 160, 100);            // green 60 away
    auto lists = l.view();
    mosaic::OptimalSelection how = rgb(3, 1);
    how.weightRedHue = 50;
    how.weightGreenSaturation = 50;
    how.weightBlueBrightness = 50;
    l.uses = {1, 0, 0, 0};
    const int chosen = mosaic::selectOptimalTile(lists, how, 0, 0);

    ASSERT_EQ(l.scores.size(), 4u);
    EXPECT_DOUBLE_EQ(l.scores[0], 10.0 / 3);
    EXPECT_DOUBLE_EQ(l.scores[1], 10.0);
    EXPECT_EQ(l.scores[2], 765.0);
    EXPECT_DOUBLE_EQ(l.scores[3], 20.0);
    // Three eligible tiles below 255 and r = 3: the search stops in its first pass and all
    // three are gathered; the tenth draw (30612) is even, so from the last tile down.
    EXPECT_EQ(l.candidates, (std::vector<int>{3, 1, 0}));
    // The least used candidate wins, the earliest in the window on ties.
    EXPECT_EQ(chosen, 3);
    EXPECT_EQ(drawsTaken(), 10);
}

TEST_F(TileSelectionTest, RandomFactorsWeightTheChannelDistances)
{
    Lists l;
    l.cells(1, 1, 1, 100, 100, 100);
    l.tile(130, 80, 110);   // distances 30, 20, 10
    auto lists = l.view();
    mosaic::OptimalSelection how = rgb(1, 10);
    how.weightRedHue = 10;
    how.weightGreenSaturation = 20;
    how.weightBlueBrightness = 30;
    EXPECT_EQ(mosaic::selectOptimalTile(lists, how, 0, 0), 0);
    // Factors: 38 mod 10 + 90 = 98, 7719 → 99, 21238 → 98.
    const double expected = (10.0 * 98 * 30 + 20.0 * 99 * 20 + 30.0 * 98 * 10) / (10 * 98 + 20 * 99 + 30 * 98);
    ASSERT_EQ(l.scores.size(), 1u);
    EXPECT_DOUBLE_EQ(l.scores[0], expected);
}

TEST_F(TileSelectionTest, ThresholdSearchStoppingInItsSecondPassGathersInScanOrder)
{
    // More than r tiles with one equal score: whatever the rounding of their mean, the
    // search stops in its second pass under 255, and the first r met are gathered.
    Lists l;
    l.cells(1, 1, 1, 100, 100, 100);
    for (int i = 0; i < 4; ++i)
        l.tile(110, 100, 100);
    auto lists = l.view();
    const int chosen = mosaic::selectOptimalTile(lists, rgb(2, 1), 0, 0);
    // The thirteenth draw (1142) is even: from the last tile down.
    EXPECT_EQ(l.candidates, (std::vector<int>{3, 2}));
    EXPECT_EQ(chosen, 3);
}

TEST_F(TileSelectionTest, ThresholdSearchStoppingLaterGathersUnderTheThresholdBeforeTheLast)
{
    // Scores 1, 2, 9, 12: thresholds 255 → 6 → 4.5 → 3.75; the third pass counts as many
    // as the second, so candidates lie under 6, the threshold of the pass before.
    Lists l;
    l.cells(1, 1, 1, 100, 100, 100);
    l.tile(103, 100, 100);
    l.tile(106, 100, 100);
    l.tile(127, 100, 100);
    l.tile(136, 100, 100);
    auto lists = l.view();
    l.uses = {0, 3, 0, 0};
    const int chosen = mosaic::selectOptimalTile(lists, rgb(1, 1), 0, 0);
    EXPECT_EQ(l.scores, (std::vector<double>{1.0, 2.0, 9.0, 12.0}));
    // Downwards (1142 is even): 12 and 9 are not under 6, so tile 1 is met first, even
    // though it is used more often than tile 0.
    EXPECT_EQ(l.candidates, (std::vector<int>{1}));
    EXPECT_EQ(chosen, 1);
}

TEST_F(TileSelectionTest, ScanRunsUpwardsOnAnOddDraw)
{
    // Two tiles take six draws; the seventh (8365) is odd: tiles are met from the first up.
    Lists l;
    l.cells(1, 1, 1, 100, 100, 100);
    l.tile(160, 100, 100);
    l.tile(103, 100, 100);
    auto lists = l.view();
    const int chosen = mosaic::selectOptimalTile(lists, rgb(1, 1), 0, 0);
    // Pass 1 counts 2 under 255 (mean 10.5), pass 2 counts 1 = r: the threshold stays 255.
    EXPECT_EQ(l.candidates, (std::vector<int>{0}));
    EXPECT_EQ(chosen, 0);
    EXPECT_EQ(drawsTaken(), 7);
}

TEST_F(TileSelectionTest, WindowReachesBackIntoEarlierCandidates)
{
    // The two black tiles score 255 against a white cell and are no candidates now, but
    // earlier cells gathered them; this call adds only tile 1, fewer than r = 3.
    Lists l;
    l.cells(1, 1, 1, 255, 255, 255);
    l.tile(0, 0, 0, 1, 4);
    l.tile(250, 255, 255, 1, 2);
    l.tile(0, 0, 0, 1, 1);
    l.candidates = {0, 2};
    auto lists = l.view();
    const int chosen = mosaic::selectOptimalTile(lists, rgb(3, 1), 0, 0);
    EXPECT_EQ(l.scores[0], 255.0);
    EXPECT_EQ(l.candidates, (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(chosen, 2);   // the least used of the window
}

TEST_F(TileSelectionTest, ATileDisabledSinceItWasGatheredIsNotChosenAgain)
{
    // The retry for one cell after the chosen tile's reduced file could not be read.
    Lists l;
    l.cells(1, 1, 1, 100, 100, 100);
    l.tile(100, 100, 100);
    l.tile(110, 100, 100, 1, 1);
    auto lists = l.view();
    // Both gathered (upwards: the seventh draw, 8365, is odd); tile 0 is the less used.
    EXPECT_EQ(mosaic::selectOptimalTile(lists, rgb(3, 1), 0, 0), 0);
    EXPECT_EQ(l.candidates, (std::vector<int>{0, 1}));
    l.enabled[0] = 0;
    // The window still holds tile 0, now disabled and still the less used: it is passed over.
    EXPECT_EQ(mosaic::selectOptimalTile(lists, rgb(3, 1), 0, 0), 1);
    EXPECT_EQ(l.candidates, (std::vector<int>{0, 1, 1}));

    // A window of disabled tiles only leaves nothing to place, though an eligible tile
    // (black against a white cell, scoring 255) remains.
    Lists w;
    w.cells(1, 1, 1, 255, 255, 255);
    w.tile(250, 250, 250, 0);
    w.tile(0, 0, 0);
    w.candidates = {0};
    auto white = w.view();
    EXPECT_EQ(mosaic::selectOptimalTile(white, rgb(1, 1), 0, 0), -1);
    EXPECT_EQ(w.candidates, (std::vector<int>{0}));
}

TEST_F(TileSelectionTest, BlocksOfTheCellAndTilesPairUpOnTheGrid)
{
    // n = 2 on a 2 × 2 grid of cells: the cell in column 1, row 1 has its blocks at
    // entries 12..15; each tile's block j is compared with the cell's block j only.
    Lists l;
    l.cells(2, 2, 2, 0, 0, 0);
    const double cellRed[4] = {10, 20, 30, 40};
    for (int j = 0; j < 4; ++j)
        l.cellR[12 + j] = cellRed[j];
    const double tiles[2][4] = {{10, 20, 30, 40}, {40, 30, 20, 10}};
    for (const auto& t : tiles) {
        for (double red : t)
            l.block(red, 0, 0);
        l.enabled.push_back(1);
        l.uses.push_back(0);
    }
    auto lists = l.view();
    mosaic::selectOptimalTile(lists, rgb(2, 1, 2, 2), 1, 1);
    ASSERT_EQ(l.scores.size(), 2u);
    EXPECT_DOUBLE_EQ(l.scores[0], 0.0);
    // |10 − 40| + |20 − 30| + |30 − 20| + |40 − 10| = 80 over 4 blocks, one weighted channel of three.
    EXPECT_DOUBLE_EQ(l.scores[1], 80.0 / 4 / 3);
}

TEST_F(TileSelectionTest, HueChromaAndLumaCompareWithoutWrappingTheHue)
{
    Lists l;
    l.cells(1, 1, 1, 200, 50, 50);
    const double h = HueFromRgb(200, 50, 50), c = ChromaFromRgb(200, 50, 50), y = LumaFromRgb(200, 50, 50);
    // Tile 0 lies 1° away around the circle but 359° as a plain difference: with its
    // chroma and luma far off it scores above 255 and is never a candidate.
    l.tileHue = {h - 359, h + 30};
    l.tileChroma = {c + 200, c + 6};
    l.tileLuma = {y + 250, y - 9};
    l.tileR = {0, 0};
    l.tileG = {0, 0};
    l.tileB = {0, 0};
    l.enabled = {1, 1};
    l.uses = {0, 5};
    auto lists = l.view();
    mosaic::OptimalSelection how = rgb(1, 1);
    how.distance = mosaic::TileDistance::Hsv;
    const int chosen = mosaic::selectOptimalTile(lists, how, 0, 0);
    ASSERT_EQ(l.scores.size(), 2u);
    EXPECT_NEAR(l.scores[0], (359.0 + 200 + 250) / 3, 1e-9);
    EXPECT_NEAR(l.scores[1], (30.0 + 6 + 9) / 3, 1e-9);
    EXPECT_EQ(l.candidates, (std::vector<int>{1}));
    EXPECT_EQ(chosen, 1);
}

TEST_F(TileSelectionTest, LimitedUsesLeaveTilesAtTheLimitOut)
{
    struct Case {
        int limit;
        std::vector<double> scores;
        int chosen;
        int draws;
    };
    // Tile 0 matches the cell exactly but has been used twice.
    const Case cases[] = {
        // At the limit: it scores 765 and draws nothing; the seventh draw (8365) is odd.
        {2, {765.0, 1.0, 2.0}, 1, 7},
        // Under the limit it competes, but the search stops in its second pass with the
        // threshold 255 and the tenth draw (30612) scans from the last tile down.
        {3, {0.0, 1.0, 2.0}, 2, 10},
    };
    for (const Case& c : cases) {
        core::CrtRand::seed(0);
        Lists l;
        l.cells(1, 1, 1, 100, 100, 100);
        l.tile(100, 100, 100, 1, 2);
        l.tile(103, 100, 100);
        l.tile(106, 100, 100);
        auto lists = l.view();
        mosaic::OptimalSelection how = rgb(1, 1);
        how.limitUses = true;
        how.useLimit = c.limit;
        EXPECT_EQ(mosaic::selectOptimalTile(lists, how, 0, 0), c.chosen) << "limit " << c.limit;
        EXPECT_EQ(l.scores, c.scores) << "limit " << c.limit;
        EXPECT_EQ(drawsTaken(), c.draws) << "limit " << c.limit;
    }
}

TEST_F(TileSelectionTest, ScoresThatAreNotANumberAreNeverCandidatesButStillDraw)
{
    Lists l;
    l.cells(1, 1, 1, 100, 100, 100);
    l.tile(110, 100, 100);
    l.tile(100, 100, 100);
    auto lists = l.view();
    mosaic::OptimalSelection how = rgb(1, 1);
    how.weightRedHue = 0;
    how.weightGreenSaturation = 0;
    how.weightBlueBrightness = 0;
    EXPECT_EQ(mosaic::selectOptimalTile(lists, how, 0, 0), -1);
    ASSERT_EQ(l.scores.size(), 2u);
    EXPECT_TRUE(std::isnan(l.scores[0]));
    EXPECT_TRUE(std::isnan(l.scores[1]));
    EXPECT_TRUE(l.candidates.empty());
    EXPECT_EQ(drawsTaken(), 7);   // three per tile and the direction
}

TEST_F(TileSelectionTest, NoTileToPlaceGivesMinusOne)
{
    struct Case {
        const char* what;
        void (*build)(Lists&);
        int col, row;
    };
    const Case cases[] = {
        {"no analysed tile", [](Lists& l) { l.cells(1, 1, 1, 100, 100, 100); }, 0, 0},
        {"every tile disabled, though earlier cells gathered candidates",
         [](Lists& l) {
             l.cells(1, 1, 1, 100, 100, 100);
             l.tile(100, 100, 100, 0);
             l.candidates = {0};
         },
         0, 0},
        {"nothing scores below 255 and no earlier candidate",
         [](Lists& l) {
             l.cells(1, 1, 1, 255, 255, 255);
             l.tile(0, 0, 0);
         },
         0, 0},
        {"the statistics outlive a shorter tile list",
         [](Lists& l) {
             l.cells(1, 1, 1, 100, 100, 100);
             l.tile(100, 100, 100, 0);
             l.tile(100, 100, 100);
             l.enabled.pop_back();
             l.uses.pop_back();
         },
         0, 0},
        {"a cell outside the cell lists",
         [](Lists& l) {
             l.cells(1, 1, 1, 100, 100, 100);
             l.tile(100, 100, 100);
         },
         0, 1},
    };
    for (const Case& c : cases) {
        core::CrtRand::seed(0);
        Lists l;
        c.build(l);
        auto lists = l.view();
        EXPECT_EQ(mosaic::selectOptimalTile(lists, rgb(1, 1), c.col, c.row), -1) << c.what;
        for (int t : l.candidates)
            EXPECT_LT(size_t(t), l.enabled.size()) << c.what;
    }
}

// ----- dot picture

struct DotLists : Lists {
    double carryR = 0, carryG = 0, carryB = 0;
    std::array<std::vector<double>, 3> rowsA, rowsB;

    explicit DotLists(int columns, int rowCount)
    {
        cells(columns, rowCount, 1, 100, 100, 100);
        for (auto* rows : {&rowsA, &rowsB})
            for (auto& channel : *rows)
                channel.assign(size_t(columns), 0.0);
    }
    void cell(int col, int row, double r, double g, double b)
    {
        const size_t h = size_t(row) * size_t(colCount) + size_t(col);
        cellR[h] = r;
        cellG[h] = g;
        cellB[h] = b;
    }
    mosaic::DotErrorState errors() { return {carryR, carryG, carryB, rowsA, rowsB}; }
    int select(const mosaic::DotDiffusion& how, int col, int row)
    {
        auto lists = view();
        auto state = errors();
        return mosaic::selectDotTile(lists, state, how, col, row);
    }
};

mosaic::DotDiffusion diffusion(int columns, int strength = 100, int right = 7, int belowRight = 1, int below = 5,
                               int belowLeft = 3)
{
    return {columns, strength, right, belowRight, below, belowLeft};
}

TEST_F(TileSelectionTest, DotPictureTakesTheNearestEnabledColourEarliestOnTies)
{
    DotLists l(1, 1);
    l.tile(100, 100, 100, 0);   // exact, but disabled
    l.tile(96, 102, 99);        // errors 4, −2, 1: distance 7
    l.tile(93, 100, 100);       // distance 7 too: the earlier tile keeps it
    l.tile(120, 120, 120);
    EXPECT_EQ(l.select(diffusion(1), 0, 0), 1);
    EXPECT_TRUE(l.scores.empty());
    EXPECT_EQ(drawsTaken(), 0);   // no random numbers
}

TEST_F(TileSelectionTest, DotPictureTruncatesEachErrorBeforeAddingThem)
{
    // Errors 0.9, −0.9, 0.9 count as 0 and beat a whole error of 1.
    DotLists l(1, 1);
    l.cell(0, 0, 100.9, 100, 100.9);
    l.tile(101.9, 100, 100.9);   // errors −1, 0, 0: distance 1
    l.tile(100, 100.9, 100);     // errors 0.9, −0.9, 0.9: distance 0
    EXPECT_EQ(l.select(diffusion(1), 0, 0), 1);
    EXPECT_NEAR(l.carryR, 0.9, 1e-9);
}

TEST_F(TileSelectionTest, DotPictureDiffusesTheErrorAlongTheScanAndIntoTheNextRow)
{
    // One tile: the cell's error is 16, −8, 0; coefficients 7, 1, 5, 3 (sum 16).
    struct Case {
        const char* what;
        int col, row, columns;
        mosaic::DotDiffusion how;
        double carryR, carryG;
        std::vector<double> nextR;   // the next error row, red, after the call (each started at 1)
        bool cleared;                // the current row's entry at col set to 0
    };
    const Case cases[] = {
        {"first row: the whole error goes on along the scan", 0, 0, 3, diffusion(3), 16, -8, {6, 2, 1}, true},
        {"even row: below-right ahead, below-left behind", 1, 2, 3, diffusion(3), 7, -3.5, {4, 6, 2}, true},
        {"odd row: below-right to column 0, below-left to column 2", 1, 1, 3, diffusion(3), 7, -3.5, {2, 6, 4}, true},
        {"odd row at column 0: nothing ahead past the edge", 0, 1, 3, diffusion(3), 7, -3.5, {6, 4, 1}, true},
        {"even row at the right edge", 2, 2, 3, diffusion(3), 7, -3.5, {1, 4, 6}, true},
        {"strength 50 halves every share", 1, 2, 3, diffusion(3, 50), 3.5, -1.75, {2.5, 3.5, 1.5}, true},
        {"strength 0 moves nothing but still clears", 1, 2, 3, diffusion(3, 0), 0, 0, {1, 1, 1}, true},
        {"all coefficients 0: nothing moves, nothing is cleared", 1, 2, 3, diffusion(3, 100, 0, 0, 0, 0), 0.5, 0.25,
         {1, 1, 1}, false},
    };
    for (const Case& c : cases) {
        DotLists l(c.columns, 3);
        l.tile(84, 108, 100);
        l.carryR = 0.5;   // replaced by the new carry, or kept when nothing moves
        l.carryG = 0.25;
        const bool odd = c.row % 2 != 0;
        auto& current = odd ? l.rowsA : l.rowsB;
        auto& next = odd ? l.rowsB : l.rowsA;
        for (auto& channel : next)
            channel.assign(3, 1.0);
        // The cell, its entry in the current error row and the carry add up to 16, −8, 0.
        current[0][size_t(c.col)] = 2.0;
        l.cell(c.col, c.row, 97.5, 99.75, 100);
        EXPECT_EQ(l.select(c.how, c.col, c.row), 0) << c.what;
        EXPECT_DOUBLE_EQ(l.carryR, c.carryR) << c.what;
        EXPECT_DOUBLE_EQ(l.carryG, c.carryG) << c.what;
        EXPECT_DOUBLE_EQ(l.carryB, 0.0) << c.what;
        for (size_t i = 0; i < 3; ++i)
            EXPECT_DOUBLE_EQ(next[0][i], c.nextR[i]) << c.what << " column " << i;
        EXPECT_EQ(current[0][size_t(c.col)], c.cleared ? 0.0 : 2.0) << c.what;
    }
}

TEST_F(TileSelectionTest, DotPictureErrorChangesTheChoiceOfTheNextCellAndTheCellAbove)
{
    // Three columns, two rows, in serpentine order: (0,0) (1,0) (2,0) then (2,1) (1,1) (0,1).
    DotLists l(3, 2);
    l.tile(96, 102, 99);    // tile 0: errors 4, −2, 1 against grey 100
    l.tile(104, 98, 101);   // tile 1: errors −4, 2, −1: as near, but later
    const mosaic::DotDiffusion how = diffusion(3);

    EXPECT_EQ(l.select(how, 0, 0), 0);
    // The first row carries the whole error 4, −2, 1: tile 1 now cancels it exactly.
    EXPECT_EQ(l.select(how, 1, 0), 1);
    EXPECT_DOUBLE_EQ(l.carryR, 0.0);
    EXPECT_EQ(l.select(how, 2, 0), 0);
    // Under column 2 the next row holds 5/16 of cell (2,0)'s error (cell (1,0) had none).
    EXPECT_DOUBLE_EQ(l.rowsA[0][2], 4.0 * 5 / 16);
    // The cell above receives that and the carry 4, −2, 1: against tile 0 the errors
    // grow to 9.25, −4.625, 2.3125, against tile 1 they shrink to 1.25, −0.625, 0.3125.
    EXPECT_EQ(l.select(how, 2, 1), 1);
    EXPECT_EQ(l.rowsA[0][2], 0.0);   // read and cleared
    // Row 1 runs right to left: its below-right share goes to column 1.
    EXPECT_DOUBLE_EQ(l.rowsB[0][1], 1.25 / 16);
    EXPECT_DOUBLE_EQ(l.carryR, 1.25 * 7 / 16);
}

TEST_F(TileSelectionTest, DotPictureWithoutAnEnabledTileGivesMinusOne)
{
    DotLists l(1, 1);
    l.tile(100, 100, 100, 0);
    EXPECT_EQ(l.select(diffusion(1), 0, 0), -1);
}

// ----- statistics over the enabled tiles

TEST_F(TileSelectionTest, EnabledTileStatisticsCountOnlyEnabledAnalysedTilesInTheList)
{
    // n = 2: tile 0 red blocks 10, 20, 30, 40 (mean 25), tile 1 (disabled) 250 each,
    // tile 2 blocks 60, 60, 80, 80 (mean 70).
    Lists l;
    const double reds[3][4] = {{10, 20, 30, 40}, {250, 250, 250, 250}, {60, 60, 80, 80}};
    for (const auto& t : reds)
        for (double r : t)
            l.block(r, r / 2, 255 - r);
    l.enabled = {1, 0, 1};
    auto tiles = l.view().tiles;
    using mosaic::Channel;
    EXPECT_EQ(mosaic::countedTiles(tiles, l.enabled, 2), 2);
    EXPECT_DOUBLE_EQ(mosaic::enabledTileMean(tiles, l.enabled, 2, Channel::Red), (100.0 + 280.0) / 8);
    EXPECT_DOUBLE_EQ(mosaic::enabledTileMean(tiles, l.enabled, 2, Channel::Green), (50.0 + 140.0) / 8);
    EXPECT_DOUBLE_EQ(mosaic::enabledTileMax(tiles, l.enabled, 2, Channel::Red), 70.0);
    EXPECT_DOUBLE_EQ(mosaic::enabledTileMin(tiles, l.enabled, 2, Channel::Red), 25.0);
    EXPECT_DOUBLE_EQ(mosaic::enabledTileMax(tiles, l.enabled, 2, Channel::Blue), 230.0);
    EXPECT_DOUBLE_EQ(mosaic::enabledTileMin(tiles, l.enabled, 2, Channel::Blue), 185.0);

    // The tile list was cut to its first tile while the statistics stay.
    const std::vector<int> shorter = {1};
    EXPECT_EQ(mosaic::countedTiles(tiles, shorter, 2), 1);
    EXPECT_DOUBLE_EQ(mosaic::enabledTileMean(tiles, shorter, 2, Channel::Red), 25.0);
    EXPECT_DOUBLE_EQ(mosaic::enabledTileMax(tiles, shorter, 2, Channel::Red), 25.0);

    // No tile counts: nothing is divided by zero.
    const std::vector<int> none = {0, 0, 0};
    EXPECT_EQ(mosaic::countedTiles(tiles, none, 2), 0);
    EXPECT_EQ(mosaic::enabledTileMean(tiles, none, 2, Channel::Red), 0.0);
    EXPECT_EQ(mosaic::enabledTileMax(tiles, none, 2, Channel::Red), 0.0);
    EXPECT_EQ(mosaic::enabledTileMin(tiles, none, 2, Channel::Red), 255.0);
}

} // namespace
