#pragma once
// Records of the mosaic workflow. The document keeps TileEntry, TileStatistics and
// CellStatistics as parallel lists, one list per field, indexed by tile or cell; the
// small views here bind those lists and keep them in step.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace mosaic {

// One tile of the tile list.
struct TileEntry {
    std::string sourcePath;   // the tile's source JPEG
    std::string name;         // display name (its file name)
    std::string tempPath;     // its reduced copy in the work folder
    int enabled = 1;          // 1 the tile may be placed
    int useCount = 0;         // placements in the current run
};

// The five lists of the tile list; they always have one length.
struct TileEntryLists {
    std::vector<std::string>& names;
    std::vector<std::string>& tempPaths;
    std::vector<std::string>& sourcePaths;
    std::vector<int>& enabled;
    std::vector<int>& useCount;

    size_t size() const { return names.size(); }
    bool consistent() const;
    void append(const TileEntry& entry);
    TileEntry at(size_t i) const;
    void clear();
};

// Block means of the tiles on the n × n grid: block j of tile t is entry t × n × n + j;
// block j covers block row j / n counted from the bottom, block column j mod n.
struct TileStatisticsLists {
    std::vector<double>& meanR;
    std::vector<double>& meanG;
    std::vector<double>& meanB;
    std::vector<double>& hue;
    std::vector<double>& chroma;
    std::vector<double>& luma;

    bool consistent() const;
    // Tiles analysed on an n × n grid.
    size_t analysedTiles(int n) const { return n > 0 ? meanR.size() / (size_t(n) * size_t(n)) : 0; }
    static size_t index(size_t tile, int n, int block) { return tile * size_t(n) * size_t(n) + size_t(block); }
    void clear();
};

// Cell statistics: block means per cell in raster order from the bottom row
// (cell r × columns + c), the per-cell variances and positions in processing order.
struct CellStatisticsLists {
    std::vector<double>& meanR;
    std::vector<double>& meanG;
    std::vector<double>& meanB;
    std::vector<double>& varianceR;
    std::vector<double>& varianceG;
    std::vector<double>& varianceB;
    std::vector<int>& cols;
    std::vector<int>& rows;

    bool consistent() const;   // the five per-cell lists have one length
    size_t cellCount() const { return cols.size(); }
    static size_t index(int row, int col, int colCount, int n, int block)
    {
        return (size_t(row) * size_t(colCount) + size_t(col)) * size_t(n) * size_t(n) + size_t(block);
    }
    void clear();
};

// The enabled tiles' colours that the background correction moves towards: per channel
// (red, green, blue) the smallest and largest block mean and the mean of all block means.
struct TileColourRange {
    std::array<double, 3> low{};
    std::array<double, 3> high{};
    std::array<double, 3> mean{};
};

// The last completed run, kept apart from the lists that a new or aborted run rebuilds:
// everything that asks which tile lies in which cell of the shown mosaic reads this. The
// tile list may be cleared and filled again afterwards, so the run keeps the photographs
// it placed and the tile colours its background was corrected towards.
struct CompletedRun {
    bool present = false;
    std::vector<int> placedTiles;     // tile index per cell, raster order from the top left
    std::vector<std::string> tilePaths;   // source photograph of each tile, by tile index
    std::vector<std::string> tileNames;   // display name of each tile, by tile index
    TileColourRange tileColours;
    std::vector<int> orderCols;       // processing order of the cells (column, row from the bottom)
    std::vector<int> orderRows;
    std::vector<double> cellMeanR;    // block means per cell, as in CellStatisticsLists
    std::vector<double> cellMeanG;
    std::vector<double> cellMeanB;
    int gridSize = 0;                 // n of those block means
    int mosaicWidth = 0;
    int mosaicHeight = 0;
    int cellWidth = 0;
    int cellHeight = 0;
    int rowCount = 0;
    int colCount = 0;

    // The tile list still holds the run's tiles under their indices (tiles added after
    // them do not matter).
    bool listHoldsTiles(const std::vector<std::string>& listPaths) const;
};

} // namespace mosaic
