#pragma once
// The cell-order file (".mix") saved beside a mosaic: signed 32-bit little-endian
// integers only. N, mosaic width and height, cell width and height, columns, rows, then
// the N columns and the N rows of the cells in the order the run filled them. Rows count
// from the bottom (0 = bottom row of cells), unlike every other output of the program.
#include "mosaic/MosaicTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mosaic {

// The file's bytes: geometry from the completed run, order from the lists the run kept.
std::vector<uint8_t> CellOrderBytes(const CompletedRun& run, const std::vector<int>& cols,
                                    const std::vector<int>& rows);

// Replaces the file at path with bytes (an existing file is removed first, never appended
// to). False when it could not be removed, created or written whole.
bool WriteCellOrderFile(const std::string& path, const std::vector<uint8_t>& bytes);

} // namespace mosaic
