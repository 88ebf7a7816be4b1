// The document's tile selection methods and the statistics over its enabled tiles,
// on the engine's functions over the document's lists.
#include "document/VelmoraDoc.h"

#include "mosaic/EnabledTileStatistics.h"
#include "mosaic/TileSelection.h"

namespace {

// The enabled flags to pair with the tile statistics: none when the statistics describe
// another tile list, so that no reader takes a tile's analysis for another tile's.
const std::vector<int>& flagsForStatistics(CVelmoraDoc& doc)
{
    // Returned by reference, so the empty list must outlive the call; a static gives it that
    // lifetime, shared by every caller.
    static const std::vector<int> none;
    // When the statistics do not match the tile list, readers get no enabled flags at all instead
    // of flags indexed against a different list.
    return doc.TileStatisticsDescribeList() ? doc.tileEnabled : none;
}

mosaic::SelectionLists selectionLists(CVelmoraDoc& doc)
{
    // The enabled flags come from flagsForStatistics, so selection sees an empty flag list
    // whenever the statistics describe another tile list.
    return {doc.tileStatistics(), doc.cellStatistics(), flagsForStatistics(doc), doc.tileUseCount, doc.tileScores,
            doc.candidateList};
}

// Grid size, column count and the three channel weights come from the document; the distance,
// candidates per cell and spread come from the caller, so each selector sets only these.
mosaic::OptimalSelection optimalSelection(const CVelmoraDoc& doc, mosaic::TileDistance distance, int candidates,
                                          int spread)
{
    mosaic::OptimalSelection how;
    how.distance = distance;
    how.gridSize = doc.gridSize;
    how.colCount = doc.colCount;
    how.candidatesPerCell = candidates;
    how.spread = spread;
    how.weightRedHue = doc.weightRedHue;
    how.weightGreenSaturation = doc.weightGreenSaturation;
    how.weightBlueBrightness = doc.weightBlueBrightness;
    return how;
}

} // namespace

int CVelmoraDoc::SelectTileRGB(int col, int row, int k, int N)
{
    // Candidates per cell and spread come from the ramp over both scatter degrees and k and N, not
    // from the degrees directly as in SelectTileLimited.
    const mosaic::Ramp ramp = mosaic::rampFor(scatter1, scatter2, k, N);
    mosaic::SelectionLists lists = selectionLists(*this);
    return mosaic::selectOptimalTile(
        lists, optimalSelection(*this, mosaic::TileDistance::Rgb, ramp.candidatesPerCell, ramp.spread), col, row);
}

int CVelmoraDoc::SelectTileHSV(int col, int row, int k, int N)
{
    // The same ramp as SelectTileRGB; only the distance differs.
    const mosaic::Ramp ramp = mosaic::rampFor(scatter1, scatter2, k, N);
    mosaic::SelectionLists lists = selectionLists(*this);
    return mosaic::selectOptimalTile(
        lists, optimalSelection(*this, mosaic::TileDistance::Hsv, ramp.candidatesPerCell, ramp.spread), col, row);
}

int CVelmoraDoc::SelectTileLimited(int col, int row, int limit)
{
    mosaic::SelectionLists lists = selectionLists(*this);
    // The scatter degrees as they stand: no ramp.
    mosaic::OptimalSelection how = optimalSelection(*this, mosaic::TileDistance::Rgb, scatter1, scatter2);
    // Adds the use limit on top of RGB selection.
    how.limitUses = true;
    how.useLimit = limit;
    return mosaic::selectOptimalTile(lists, how, col, row);
}

int CVelmoraDoc::SelectTileDot(int col, int row, int /*N*/)
{
    mosaic::SelectionLists lists = selectionLists(*this);
    // The colour carries and both error rows form the diffusion state; the four coefficients
    // spread a cell's error right, below-right, below and below-left.
    mosaic::DotErrorState errors{carryR, carryG, carryB, errorRowsA, errorRowsB};
    mosaic::DotDiffusion how;
    how.colCount = colCount;
    how.strength = diffusionStrength;
    how.coefRight = coefRight;
    how.coefBelowRight = coefBelowRight;
    how.coefBelow = coefBelow;
    how.coefBelowLeft = coefBelowLeft;
    return mosaic::selectDotTile(lists, errors, how, col, row);
}

bool CVelmoraDoc::TileStatisticsDescribeList()
{
    const mosaic::TileStatisticsLists tiles = tileStatistics();
    // Each tile name needs gridSize² entries: 10 names with gridSize 3 need meanR.size() == 90;
    // gridSize 0 or less never matches.
    return gridSize > 0 && tiles.consistent() &&
           tiles.meanR.size() == tileNames.size() * size_t(gridSize) * size_t(gridSize);
}

int CVelmoraDoc::CountedEnabledTiles()
{
    // Counts only tiles whose flags are present, so mismatched statistics count against an empty
    // flag list.
    return mosaic::countedTiles(tileStatistics(), flagsForStatistics(*this), gridSize);
}

double CVelmoraDoc::TileMeanRed()
{
    // Each channel mean, maximum and minimum below follows the same pattern, changing only the
    // engine function and the channel.
    return mosaic::enabledTileMean(tileStatistics(), flagsForStatistics(*this), gridSize, mosaic::Channel::Red);
}

double CVelmoraDoc::TileMeanGreen()
{
    return mosaic::enabledTileMean(tileStatistics(), flagsForStatistics(*this), gridSize, mosaic::Channel::Green);
}

double CVelmoraDoc::TileMeanBlue()
{
    return mosaic::enabledTileMean(tileStatistics(), flagsForStatistics(*this), gridSize, mosaic::Channel::Blue);
}

double CVelmoraDoc::TileMaxRed()
{
    return mosaic::enabledTileMax(tileStatistics(), flagsForStatistics(*this), gridSize, mosaic::Channel::Red);
}

double CVelmoraDoc::TileMinRed()
{
    return mosaic::enabledTileMin(tileStatistics(), flagsForStatistics(*this), gridSize, mosaic::Channel::Red);
}

double CVelmoraDoc::TileMaxGreen()
{
    return mosaic::enabledTileMax(tileStatistics(), flagsForStatistics(*this), gridSize, mosaic::Channel::Green);
}

double CVelmoraDoc::TileMinGreen()
{
    return mosaic::enabledTileMin(tileStatistics(), flagsForStatistics(*this), gridSize, mosaic::Channel::Green);
}

double CVelmoraDoc::TileMaxBlue()
{
    return mosaic::enabledTileMax(tileStatistics(), flagsForStatistics(*this), gridSize, mosaic::Channel::Blue);
}

double CVelmoraDoc::TileMinBlue()
{
    return mosaic::enabledTileMin(tileStatistics(), flagsForStatistics(*this), gridSize, mosaic::Channel::Blue);
}

mosaic::TileColourRange CVelmoraDoc::EnabledTileColours()
{
    mosaic::TileColourRange tiles;
    // Index 0 is red, 1 green and 2 blue in low, high and mean alike; each of the nine calls
    // rechecks whether the statistics describe the list.
    tiles.low = {TileMinRed(), TileMinGreen(), TileMinBlue()};
    tiles.high = {TileMaxRed(), TileMaxGreen(), TileMaxBlue()};
    tiles.mean = {TileMeanRed(), TileMeanGreen(), TileMeanBlue()};
    return tiles;
}
