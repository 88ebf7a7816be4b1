/*
 * Turns a completed run's geometry and cell order into the cell-order file's bytes, and writes
 * such a buffer to a path by deleting any old file and creating it anew; CellOrderBytes feeds
 * WriteCellOrderFile.
 */
#include "mosaic/CellOrderFile.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace mosaic {
namespace {

void put(std::vector<uint8_t>& out, int value)
{
    // Through uint32_t a negative value keeps its two's-complement bits; 258 is written 02 01 00
    // 00, lowest byte first.
    const auto v = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<uint8_t>(v >> shift));
}

} // namespace

std::vector<uint8_t> CellOrderBytes(const CompletedRun& run, const std::vector<int>& cols,
                                    const std::vector<int>& rows)
{
    std::vector<uint8_t> out;
    // The seven header integers take 28 bytes, then four bytes per column and per row entry.
    out.reserve(28 + 4 * (cols.size() + rows.size()));
    put(out, static_cast<int>(rows.size()));
    for (int v : {run.mosaicWidth, run.mosaicHeight, run.cellWidth, run.cellHeight, run.colCount, run.rowCount})
        put(out, v);
    for (int c : cols)
        put(out, c);
    for (int r : rows)
        put(out, r);
    return out;
}

bool WriteCellOrderFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return false;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    const bool closed = std::fclose(f) == 0;
    return written && closed;
}

} // namespace mosaic
