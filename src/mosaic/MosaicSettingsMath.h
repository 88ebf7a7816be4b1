#pragma once
// The arithmetic of the mosaic settings: edit-field numbers, the cell grid, the
// shape-recognition slider, the aspect-linked sizes and the use limit.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace mosaic {

// Number in an edit field: of its first 9 characters, leading blanks, an optional sign,
// then digits up to the first other character; 0 when no digit comes first.
int32_t fieldValue(std::string_view text);

// One axis of the cell grid: how many whole cells fit, and the size brought down to them.
struct GridAxis {
    int count = 0;
    int wholeSize = 0;
};
// A cell size below 1 derives nothing: no cells, size unchanged.
GridAxis deriveGridAxis(int mosaicSize, int cellSize);

// The shape-recognition slider holds 11 positions per grid size: 0..10 → 1, 11..21 → 2, ...
constexpr int shapeFromGridSize(int gridSize) { return 11 * gridSize - 11; }
constexpr int gridSizeFromShape(int position) { return position / 11 + 1; }

// value × numerator / denominator in 64 bits (C division); none when the denominator
// is 0 or the product does not fit.
std::optional<int64_t> linkedSize(int64_t value, int64_t numerator, int64_t denominator);

// The counts shown under "枚数の確認".
struct CellCounts {
    int64_t columns = 0;
    int64_t rows = 0;
    int64_t total = 0;
};
// None when a cell size is 0.
std::optional<CellCounts> cellCounts(int64_t mosaicWidth, int64_t mosaicHeight, int64_t cellWidth, int64_t cellHeight);

// Uses per tile for the limited-uses method: total cells / usable tiles, plus 1 when
// the division leaves a remainder. None when a cell size is 0 or no tile is usable.
std::optional<int64_t> useLimit(int64_t mosaicWidth, int64_t mosaicHeight, int64_t cellWidth, int64_t cellHeight,
                                int64_t usableTiles);

// Tiles that may be placed: nonzero entries of the enabled list.
int usableTileCount(const std::vector<int>& tileEnabled);

// Scatter degree 1 never asks for more candidates than there are tiles.
int clampScatter1(int scatter1, size_t tileCount);

} // namespace mosaic
