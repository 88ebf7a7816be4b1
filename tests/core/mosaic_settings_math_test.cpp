/*
 * Checks the number rules behind the mosaic settings: reading a number from field text, splitting
 * a mosaic into whole cells, mapping shape recognition to a grid size, 64-bit scaling and use
 * limits, and the parallel tile lists. Results that cannot be computed, such as a zero divisor or
 * an overflow, come back as an empty optional rather than a number.
 */
#include "mosaic/MosaicSettingsMath.h"
#include "mosaic/MosaicTypes.h"

#include <gtest/gtest.h>

TEST(MosaicSettingsMath, FieldValueConversion)
{
    struct Case { const char* text; int32_t v; };
    const Case cases[] = {
        {"5000", 5000}, {"  42", 42}, {"\t-17", -17}, {"+8", 8}, {"12abc", 12}, {"abc", 0}, {"", 0},
        {"-", 0}, {" - 5", 0}, {"1234567890", 123456789}, {"   123456789", 123456}, {"999999999", 999999999},
        {"-99999999", -99999999}, {"７", 0}, {"3７", 3},
    };
    // The text is read up to its first non-digit: leading blanks and a sign are taken, but nothing
    // may come between the sign and the digits. Only the first nine characters count, blanks
    // included: "   123456789" gives 123456. Text with no digits gives 0.
    for (const auto& c : cases)
        EXPECT_EQ(mosaic::fieldValue(c.text), c.v) << '"' << c.text << '"';
}

TEST(MosaicSettingsMath, GridDerivationTable)
{
    struct Case { int mosaic, cell, count, whole; };
    const Case cases[] = {
        {5050, 100, 50, 5000}, {3333, 100, 33, 3300}, {5000, 100, 50, 5000}, {500, 500, 1, 500},
        {99, 100, 0, 0},
        // Unset or zero cell sizes derive nothing.
        {5000, 0, 0, 5000}, {5000, -1, 0, 5000},
    };
    // The count is mosaic / cell, truncated, and the whole size is count × cell: 5050 / 100 gives
    // 50 and 5000. A cell size of zero or less leaves the size unchanged and the count 0.
    for (const auto& c : cases) {
        const auto a = mosaic::deriveGridAxis(c.mosaic, c.cell);
        EXPECT_EQ(a.count, c.count) << c.mosaic << '/' << c.cell;
        EXPECT_EQ(a.wholeSize, c.whole) << c.mosaic << '/' << c.cell;
    }
}

TEST(MosaicSettingsMath, ShapeRecognitionAndGridSize)
{
    struct Case { int position, n; };
    // Positions fall into bands of eleven: 0 to 10 give 1, 11 to 21 give 2, and 99 gives 10.
    // shapeFromGridSize returns the start of each band, (n − 1) × 11.
    for (Case c : {Case{0, 1}, Case{10, 1}, Case{11, 2}, Case{21, 2}, Case{22, 3}, Case{98, 9}, Case{99, 10}})
        EXPECT_EQ(mosaic::gridSizeFromShape(c.position), c.n) << c.position;
    EXPECT_EQ(mosaic::shapeFromGridSize(3), 22);
    EXPECT_EQ(mosaic::shapeFromGridSize(1), 0);
    EXPECT_EQ(mosaic::shapeFromGridSize(10), 99);
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(mosaic::gridSizeFromShape(mosaic::shapeFromGridSize(n)), n);
}

TEST(MosaicSettingsMath, LinkedSizeUses64Bits)
{
    // a × b / c worked out in 64 bits: 5000 × 3000 / 4000 = 3750.
    EXPECT_EQ(mosaic::linkedSize(5000, 3000, 4000), 3750);
    EXPECT_EQ(mosaic::linkedSize(-7, 3, 2), -10);         // C division: -21 / 2
    EXPECT_EQ(mosaic::linkedSize(999999999, 999999999, 1), 999999998000000001LL);
    EXPECT_EQ(mosaic::linkedSize(5, 5, 0), std::nullopt);
    // A product that would overflow gives nothing rather than a wrapped value.
    EXPECT_EQ(mosaic::linkedSize(INT64_MAX, 2, 1), std::nullopt);
}

TEST(MosaicSettingsMath, CountsAndUseLimit)
{
    const auto c = mosaic::cellCounts(5000, 3750, 100, 100);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->columns, 50);
    EXPECT_EQ(c->rows, 37);
    EXPECT_EQ(c->total, 1850);
    // A zero cell size gives no counts at all.
    EXPECT_FALSE(mosaic::cellCounts(5000, 3750, 0, 100));

    struct Case { int64_t mw, mh, cw, ch, usable; std::optional<int64_t> limit; };
    const Case cases[] = {
        {5000, 3750, 100, 100, 300, 7},     // 1850 / 300 = 6 remainder 50
        {5000, 3000, 100, 100, 300, 5},     // 1500 / 300 exactly
        {5000, 3750, 100, 100, 0, std::nullopt},
        {5000, 3750, 0, 100, 3, std::nullopt},
        {5000, 3750, 100, 0, 3, std::nullopt},
        {999999999, 999999999, 1, 1, 1, 999999998000000001LL},
    };
    // The limit is the total number of cells divided by the usable tiles, rounded up: 1850 / 300
    // gives 7. Zero tiles or a zero cell size give nothing.
    for (const auto& k : cases)
        EXPECT_EQ(mosaic::useLimit(k.mw, k.mh, k.cw, k.ch, k.usable), k.limit) << k.mw << ' ' << k.usable;
}

TEST(MosaicSettingsMath, UsableTilesAndScatterClamp)
{
    // Three of the four enabled flags are set.
    EXPECT_EQ(mosaic::usableTileCount({1, 0, 1, 1}), 3);
    EXPECT_EQ(mosaic::usableTileCount({}), 0);
    struct Case { int scatter; size_t tiles; int result; };
    // The scatter never exceeds the number of tiles: 10 with 4 tiles gives 4.
    for (Case c : {Case{10, 4, 4}, Case{10, 0, 0}, Case{3, 4, 3}, Case{4, 4, 4}, Case{100, 250, 100}})
        EXPECT_EQ(mosaic::clampScatter1(c.scatter, c.tiles), c.result) << c.scatter << ' ' << c.tiles;
}

TEST(MosaicTypes, TileEntryListsStayInStep)
{
    std::vector<std::string> names, temps, sources;
    std::vector<int> enabled, uses;
    // The lists write through to the vectors passed in, so a push straight onto uses makes the
    // lists inconsistent.
    mosaic::TileEntryLists tiles{names, temps, sources, enabled, uses};
    tiles.append({"/p/a.jpg", "a.jpg", "/w/a.tmp"});
    tiles.append({"/p/b.jpg", "b.jpg", "/w/b.tmp", 0, 3});
    ASSERT_TRUE(tiles.consistent());
    EXPECT_EQ(tiles.size(), 2u);
    const auto b = tiles.at(1);
    EXPECT_EQ(b.name, "b.jpg");
    EXPECT_EQ(b.sourcePath, "/p/b.jpg");
    EXPECT_EQ(b.enabled, 0);
    EXPECT_EQ(b.useCount, 3);
    // An entry appended without flags comes out enabled.
    EXPECT_EQ(tiles.at(0).enabled, 1);
    uses.push_back(1);
    EXPECT_FALSE(tiles.consistent());
    tiles.clear();
    // clear empties every list, including the one pushed to directly, so the lists are consistent
    // again.
    EXPECT_TRUE(tiles.consistent());
    EXPECT_EQ(tiles.size(), 0u);

    EXPECT_EQ(mosaic::TileStatisticsLists::index(2, 3, 4), 22u);
    EXPECT_EQ(mosaic::CellStatisticsLists::index(1, 2, 5, 3, 0), 63u);
}
