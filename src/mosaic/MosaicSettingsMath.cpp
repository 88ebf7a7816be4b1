/*
 * Pure helpers that turn dialog text and sizes into the numbers the mosaic settings use:
 * edit-field parsing, per-axis cell grids, aspect-linked sizes, cell counts and the per-tile use
 * limit. Each division checks its zero divisor, and the 64-bit products check overflow, answering
 * none instead of a wrong value.
 */
#include "mosaic/MosaicSettingsMath.h"

#include <algorithm>

namespace mosaic {

int32_t fieldValue(std::string_view text)
{
    // Cutting to 9 characters keeps any digit run to 9 digits, at most 999999999, which fits int32
    // with or without a sign; "1234567890" reads as 123456789.
    text = text.substr(0, std::min<size_t>(text.size(), 9));
    size_t i = 0;
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; };
    while (i < text.size() && blank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int64_t v = 0;   // at most 9 digits: no overflow
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        v = v * 10 + (text[i] - '0');
    return static_cast<int32_t>(negative ? -v : v);
}

GridAxis deriveGridAxis(int mosaicSize, int cellSize)
{
    if (cellSize < 1)
        return GridAxis{0, mosaicSize};
    // Integer division truncates: a mosaic of 1000 with cells of 64 gives 15 cells and a whole
    // size of 960.
    const int count = mosaicSize / cellSize;
    return GridAxis{count, count * cellSize};
}

std::optional<int64_t> linkedSize(int64_t value, int64_t numerator, int64_t denominator)
{
    int64_t product = 0;
    if (denominator == 0 || __builtin_mul_overflow(value, numerator, &product))
        return std::nullopt;
    // INT64_MIN / -1 is the one quotient that does not fit in 64 bits, so it is refused like an
    // overflowing product.
    if (denominator == -1 && product == INT64_MIN)
        return std::nullopt;
    return product / denominator;
}

std::optional<CellCounts> cellCounts(int64_t mosaicWidth, int64_t mosaicHeight, int64_t cellWidth, int64_t cellHeight)
{
    if (cellWidth == 0 || cellHeight == 0)
        return std::nullopt;
    CellCounts c;
    c.columns = mosaicWidth / cellWidth;
    c.rows = mosaicHeight / cellHeight;
    if (__builtin_mul_overflow(c.columns, c.rows, &c.total))
        return std::nullopt;
    return c;
}

std::optional<int64_t> useLimit(int64_t mosaicWidth, int64_t mosaicHeight, int64_t cellWidth, int64_t cellHeight,
                                int64_t usableTiles)
{
    const auto counts = cellCounts(mosaicWidth, mosaicHeight, cellWidth, cellHeight);
    if (!counts || usableTiles <= 0)
        return std::nullopt;
    // Ceiling division: 150 cells over 40 usable tiles gives 3 remainder 30, so 4 uses per tile.
    return counts->total / usableTiles + (counts->total % usableTiles != 0 ? 1 : 0);
}

int usableTileCount(const std::vector<int>& tileEnabled)
{
    return static_cast<int>(std::count_if(tileEnabled.begin(), tileEnabled.end(), [](int e) { return e != 0; }));
}

int clampScatter1(int scatter1, size_t tileCount)
{
    if (scatter1 > 0 && static_cast<size_t>(scatter1) > tileCount)
        return static_cast<int>(tileCount);
    return scatter1;
}

} // namespace mosaic
