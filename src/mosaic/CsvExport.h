#pragma once
// The comma-separated exports of the mosaic: the tile names on the cell grid, the tile
// positions, and the pixel values of a picture. Lines end in CR LF; text is written in
// CP932 (a character it cannot hold becomes "?"). A field holding a comma, a double
// quote or a line break is written in double quotes with its quotes doubled.
#include "mosaic/MosaicTypes.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace mosaic {

// UTF-8 text in CP932; a character CP932 cannot hold, or a byte that is no UTF-8, becomes "?".
std::string toCp932(std::string_view utf8);

// One field as it stands in a line.
std::string csvField(std::string_view text);

// A file written front to back. An existing file of the path is deleted first; any
// failure (the deletion, the opening, a write, the final flush) makes close() false.
class CsvFile {
public:
    explicit CsvFile(const std::string& path);
    ~CsvFile();
    CsvFile(const CsvFile&) = delete;
    CsvFile& operator=(const CsvFile&) = delete;

    bool isOpen() const { return file != nullptr; }
    void write(std::string_view bytes);
    // One line of fields, already in the file's code page, joined by commas.
    void writeLine(const std::vector<std::string>& fields);
    bool close();

private:
    std::FILE* file = nullptr;
    bool failed = false;
};

// The value written for a pixel (bytes blue, green, red).
enum class PixelValue { FullColor, Red, Green, Blue };

// Writers of the three exports. Tile indices outside tileNames give an empty name; cells
// beyond placedTiles are left out.
void writeTileNameGrid(CsvFile& out, const CompletedRun& run, const std::vector<std::string>& tileNames);
void writeTilePositions(CsvFile& out, const CompletedRun& run, const std::vector<std::string>& tileNames);
// A 24-bit bottom-up picture, written from the top row down.
void writePixelValues(CsvFile& out, const uint8_t* pixels, size_t stride, int width, int height, PixelValue kind);

} // namespace mosaic
