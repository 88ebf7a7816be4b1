/*
 * Upkeep for the parallel-list views: length checks, appending and reading one tile across the
 * five tile lists, and clearing each group of lists together so later indexing stays in step.
 */
#include "mosaic/MosaicTypes.h"

#include <algorithm>

namespace mosaic {

bool TileEntryLists::consistent() const
{
    const size_t n = names.size();
    return tempPaths.size() == n && sourcePaths.size() == n && enabled.size() == n && useCount.size() == n;
}

void TileEntryLists::append(const TileEntry& entry)
{
    // One push per list keeps equal lengths equal; the new tile's index is the size before the
    // call.
    sourcePaths.push_back(entry.sourcePath);
    names.push_back(entry.name);
    tempPaths.push_back(entry.tempPath);
    enabled.push_back(entry.enabled);
    useCount.push_back(entry.useCount);
}

TileEntry TileEntryLists::at(size_t i) const
{
    return TileEntry{sourcePaths.at(i), names.at(i), tempPaths.at(i), enabled.at(i), useCount.at(i)};
}

void TileEntryLists::clear()
{
    sourcePaths.clear();
    names.clear();
    tempPaths.clear();
    enabled.clear();
    useCount.clear();
}

bool TileStatisticsLists::consistent() const
{
    const size_t n = meanR.size();
    return meanG.size() == n && meanB.size() == n && hue.size() == n && chroma.size() == n && luma.size() == n;
}

void TileStatisticsLists::clear()
{
    meanR.clear();
    meanG.clear();
    meanB.clear();
    hue.clear();
    chroma.clear();
    luma.clear();
}

bool CellStatisticsLists::consistent() const
{
    // The means hold n × n blocks per cell, so they are only compared with each other; the
    // variances and rows are compared with cols, one entry per cell.
    const size_t n = cols.size();
    return meanR.size() == meanG.size() && meanR.size() == meanB.size() && varianceR.size() == n
        && varianceG.size() == n && varianceB.size() == n && rows.size() == n;
}

void CellStatisticsLists::clear()
{
    meanR.clear();
    meanG.clear();
    meanB.clear();
    varianceR.clear();
    varianceG.clear();
    varianceB.clear();
    cols.clear();
    rows.clear();
}

bool CompletedRun::listHoldsTiles(const std::vector<std::string>& listPaths) const
{
    // A prefix check: the list may be longer, but each run tile must keep its path at its index; a
    // run with no tiles always matches.
    return listPaths.size() >= tilePaths.size() && std::equal(tilePaths.begin(), tilePaths.end(), listPaths.begin());
}

} // namespace mosaic
