#pragma once
// The arithmetic of a mosaic run that needs no window: the cells' block means and
// variances, the target colour of a cell, the use limit of the limited-uses method, the
// writing of a tile into its cell, the settings a method fixes for the run, and the
// observer through which tools follow a run's phases.
#include "mosaic/MosaicTypes.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace mosaic {

// The mosaic's geometry as a run uses it.
struct CellGrid {
    int mosaicWidth = 0;
    int mosaicHeight = 0;
    int cellWidth = 0;
    int cellHeight = 0;
};

// Appends, for every cell in raster order from the bottom row, the n × n block means of
// the 24-bit bottom-up picture (byte 2 red, byte 1 green, byte 0 blue), the population
// variance of each channel's block means and the cell's column and row. Blocks are
// cellWidth / n by cellHeight / n pixels; pixels of a cell beyond the n × n blocks are
// not used. beforeRow runs before each row of cells: false stops the analysis (the lists
// keep the rows done) and the function answers false.
bool analyseCells(const uint8_t* pixels, size_t stride, const CellGrid& grid, int n, CellStatisticsLists& cells,
                  const std::function<bool()>& beforeRow = {});

// The colour a tile is corrected towards: per channel the mean of the cell's block means,
// 255 when above, truncated; as a colour reference (red in the low byte).
uint32_t cellTargetColor(const CellStatisticsLists& cells, int col, int row, int colCount, int n);

// Uses allowed to each tile with the limited-uses method: cells / enabled tiles, rounded up.
// enabledTiles must be positive.
int useLimit(int cells, int enabledTiles);

// Writes a cellWidth × cellHeight tile into cell (col, row) of the picture, rows counted
// from the bottom in both. With blending each byte is (1 − a) × tile + a × picture,
// a = blendPercent × 0.01, clamped to 0..255 and truncated; otherwise the tile is copied.
void writeTileIntoCell(uint8_t* picture, size_t stride, const uint8_t* tile, size_t tileStride, int cellWidth,
                       int cellHeight, int col, int row, bool blend, int blendPercent);

// The six settings that the limited-uses and dot-picture methods fix while a run lasts.
struct MethodSettings {
    int scatter1 = 0;
    int scatter2 = 0;
    int weightRedHue = 0;
    int weightGreenSaturation = 0;
    int weightBlueBrightness = 0;
    int gridSize = 0;

    bool operator==(const MethodSettings&) const = default;
};
// The values a run of the selection type holds: both scatter degrees 1, the weights 50,
// and n = 3 (limited uses) or 1 (dot picture). False for a type that fixes nothing.
bool methodOverrides(int selectionType, MethodSettings& fixed);

// The steps of a run, in their order.
enum class RunPhase { Tiles, Background, Cells, Order, Placement };

// Followers of a run (the measuring tool, tests); each may be empty. phaseDone runs when
// a phase ends normally, cellPlaced after a cell's tile is written and repainted, with the
// number of cells placed so far. pause, when set, stands in for the wait of a viewing
// run's pauses (after a cell, after the run) and gets the pause in milliseconds; tests
// and the measuring tool use it to run without waiting. paintEveryCell brings every
// change to the screen before the next drain instead of once per display frame (the
// reference the gathered painting is measured and checked against).
struct RunObserver {
    std::function<void(RunPhase)> phaseDone;
    std::function<void(int)> cellPlaced;
    std::function<void(int)> pause;
    bool paintEveryCell = false;
};

} // namespace mosaic
