#pragma once
// Choosing the tile for one cell. The optimal-picture methods score every eligible tile
// by its weighted block distances to the cell, with random weight factors, search a
// score threshold, gather candidates and take the least used; the dot picture compares
// single colours and diffuses the colour error to the cells still to come.
// Draws come from core::CrtRand: their order is part of every mosaic.
#include "mosaic/MosaicTypes.h"

#include <array>
#include <vector>

namespace mosaic {

// The document's lists one selection reads and writes.
struct SelectionLists {
    TileStatisticsLists tiles;
    CellStatisticsLists cells;
    const std::vector<int>& enabled;     // per tile of the tile list
    const std::vector<int>& useCount;    // per tile of the tile list
    std::vector<double>& scores;         // emptied by every call, one score per analysed tile
    std::vector<int>& candidates;        // appended to; emptied only at the start of a run
};

// Score of a tile that may not be placed; never below any threshold.
inline constexpr double kIneligibleScore = 765.0;

enum class TileDistance {
    Rgb,   // red, green and blue block means
    Hsv,   // hue (plain difference, no wrap at 360), chroma and luma of the block means
};

struct OptimalSelection {
    TileDistance distance = TileDistance::Rgb;
    int gridSize = 1;               // n: n × n blocks per cell and tile
    int colCount = 0;               // cell columns of the mosaic
    int candidatesPerCell = 1;      // r: candidates gathered per call
    int spread = 1;                 // v: random factors lie in 100 − v .. 99
    int weightRedHue = 50;          // W1
    int weightGreenSaturation = 50; // W2
    int weightBlueBrightness = 50;  // W3
    bool limitUses = false;         // eligible only while used fewer times than useLimit
    int useLimit = 0;
};

// Candidates and spread for cell k of N in processing order: both grow from 1 at the
// first cell to nearly the settings' scatter degrees at the last.
struct Ramp {
    int candidatesPerCell = 1;
    int spread = 1;
};
Ramp rampFor(int scatter1, int scatter2, int k, int N);

// Tile for the cell in column col, row row (0 = bottom), or -1 when there is none to
// place: no tile of the tile list is eligible, no candidate was ever gathered, or every
// candidate in the window has been disabled since.
int selectOptimalTile(SelectionLists& lists, const OptimalSelection& how, int col, int row);

// Error diffusion of the dot picture: coefficients to the next cell along the scan and,
// in the next row, to the cell ahead, below and behind; strength in percent.
struct DotDiffusion {
    int colCount = 0;
    int strength = 100;
    int coefRight = 7;
    int coefBelowRight = 1;
    int coefBelow = 5;
    int coefBelowLeft = 3;
};

// The error carried along the scan and the two error rows (red, green, blue; colCount
// entries each): rowsB is read while an even row is processed, rowsA while an odd one is.
struct DotErrorState {
    double& carryR;
    double& carryG;
    double& carryB;
    std::array<std::vector<double>, 3>& rowsA;
    std::array<std::vector<double>, 3>& rowsB;
};

// Dot picture on single-block statistics (n = 1): the enabled tile whose colour, with the
// diffused error added, lies nearest; the earliest on ties. -1 when no tile is enabled.
int selectDotTile(SelectionLists& lists, DotErrorState& errors, const DotDiffusion& how, int col, int row);

} // namespace mosaic
