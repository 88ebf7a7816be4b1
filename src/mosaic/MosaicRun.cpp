/*
 * Computes a run's per-cell statistics from the picture, the colour a cell asks for, the use
 * limit, and the copying or blending of a tile into its cell. analyseCells appends to the lists
 * that cellTargetColor later reads through CellStatisticsLists::index by row, column and block.
 */
#include "mosaic/MosaicRun.h"

#include "core/Color.h"
#include "core/Numeric.h"

#include <algorithm>

namespace mosaic {

bool analyseCells(const uint8_t* pixels, size_t stride, const CellGrid& grid, int n, CellStatisticsLists& cells,
                  const std::function<bool()>& beforeRow)
{
    // Nothing is appended for a non-positive n or cell size, and that still counts as success.
    if (n <= 0 || grid.cellWidth <= 0 || grid.cellHeight <= 0)
        return true;
    // Cell width 100 with n 3 gives blocks 33 wide, so the last pixel column of each cell is
    // unused.
    const int bw = grid.cellWidth / n;
    const int bh = grid.cellHeight / n;
    const size_t blocks = size_t(n) * size_t(n);
    const double count = double(bw) * double(bh);
    for (int y0 = 0; y0 < grid.mosaicHeight; y0 += grid.cellHeight) {
        if (beforeRow && !beforeRow())
            return false;
        for (int x0 = 0; x0 < grid.mosaicWidth; x0 += grid.cellWidth) {
            // The cell's first block sits at the list size before its blocks are pushed; the
            // variances below read from there.
            const size_t first = cells.meanR.size();
            for (size_t j = 0; j < blocks; ++j) {
                // Block j lies in block row j / n and block column j % n; in the bottom-up picture
                // block row 0 is the lowest.
                const int by = y0 + int(j / size_t(n)) * bh;
                const int bx = x0 + int(j % size_t(n)) * bw;
                double sumR = 0.0, sumG = 0.0, sumB = 0.0;
                for (int y = by; y < by + bh; ++y) {
                    const uint8_t* p = pixels + size_t(y) * stride + size_t(bx) * 3;
                    for (int x = 0; x < bw; ++x, p += 3) {
                        sumB += p[0];
                        sumG += p[1];
                        sumR += p[2];
                    }
                }
                // A block without pixels (cells narrower than n) has means of 0, not 0 / 0.
                cells.meanR.push_back(count > 0 ? sumR / count : 0.0);
                cells.meanG.push_back(count > 0 ? sumG / count : 0.0);
                cells.meanB.push_back(count > 0 ? sumB / count : 0.0);
            }
            const auto variance = [&](const std::vector<double>& means) {
                double sum = 0.0;
                for (size_t j = 0; j < blocks; ++j)
                    sum += means[first + j];
                const double mean = sum / double(blocks);
                double squares = 0.0;
                for (size_t j = 0; j < blocks; ++j)
                    squares += (means[first + j] - mean) * (means[first + j] - mean);
                // Population variance: block means 10, 20, 30, 40 have mean 25 and squares 225 +
                // 25 + 25 + 225 = 500, giving 125.
                return squares / double(blocks);
            };
            cells.varianceR.push_back(variance(cells.meanR));
            cells.varianceG.push_back(variance(cells.meanG));
            cells.varianceB.push_back(variance(cells.meanB));
            cells.cols.push_back(x0 / grid.cellWidth);
            cells.rows.push_back(y0 / grid.cellHeight);
        }
    }
    return true;
}

uint32_t cellTargetColor(const CellStatisticsLists& cells, int col, int row, int colCount, int n)
{
    const size_t blocks = size_t(n) * size_t(n);
    const size_t first = CellStatisticsLists::index(row, col, colCount, n, 0);
    const auto channel = [&](const std::vector<double>& means) {
        double sum = 0.0;
        for (size_t j = 0; j < blocks; ++j)
            sum += means[first + j];
        double mean = sum / double(blocks);
        if (mean > 255.0)
            mean = 255.0;
        // The fraction is dropped, so a mean of 127.9 gives 127.
        return uint8_t(core::truncToInt(mean));
    };
    return core::makeColorRef(channel(cells.meanR), channel(cells.meanG), channel(cells.meanB));
}

int useLimit(int cells, int enabledTiles)
{
    // 10 cells and 3 tiles give 3 + 1 = 4; 9 cells and 3 tiles give exactly 3.
    return cells / enabledTiles + (cells % enabledTiles != 0 ? 1 : 0);
}

void writeTileIntoCell(uint8_t* picture, size_t stride, const uint8_t* tile, size_t tileStride, int cellWidth,
                       int cellHeight, int col, int row, bool blend, int blendPercent)
{
    const double a = blendPercent * 0.01;
    const size_t rowBytes = size_t(cellWidth) * 3;
    for (int y = 0; y < cellHeight; ++y) {
        const uint8_t* in = tile + size_t(y) * tileStride;
        // Each cell row spans cellHeight picture rows, and each cell column 3 × cellWidth bytes.
        uint8_t* out = picture + (size_t(row) * size_t(cellHeight) + size_t(y)) * stride +
                       size_t(col) * size_t(cellWidth) * 3;
        if (!blend) {
            std::copy(in, in + rowBytes, out);
            continue;
        }
        for (size_t x = 0; x < rowBytes; ++x)
            out[x] = core::byteFromReal((1.0 - a) * in[x] + a * out[x]);
    }
}

bool methodOverrides(int selectionType, MethodSettings& fixed)
{
    if (selectionType != 1 && selectionType != 2)
        return false;
    // The aggregate fills scatter1, scatter2, the three weights and gridSize in that order.
    fixed = {1, 1, 50, 50, 50, selectionType == 1 ? 3 : 1};
    return true;
}

} // namespace mosaic
