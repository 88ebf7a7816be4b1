/*
 * Converts UTF-8 text to CP932 one character at a time, quotes fields, and writes the grid,
 * position and pixel-value exports through CsvFile, which deletes any existing file, opens a new
 * one and keeps the first failure so that close() reports it. Tile names go through toCp932 and
 * then csvField; writeLine joins fields exactly as given, so callers encode and quote them first.
 */
#include "mosaic/CsvExport.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <unistd.h>

namespace mosaic {

namespace {

// The length of the UTF-8 sequence that starts with byte c (1 for a stray byte).
size_t sequenceLength(unsigned char c)
{
    // Lead bytes F0 to F7 start four bytes, E0 to EF three and C0 to DF two; F8 and above, ASCII
    // and lone continuation bytes count as one byte, and a lone continuation byte then fails in
    // iconv on its own.
    if (c >= 0xF0 && c < 0xF8)
        return 4;
    if (c >= 0xE0)
        return c < 0xF0 ? 3 : 1;
    if (c >= 0xC0)
        return 2;
    return 1;
}

std::string nameOf(int tile, const std::vector<std::string>& tileNames)
{
    // A negative or too large index gives an empty field; the name is converted before quoting, so
    // the quote check sees the CP932 bytes.
    if (tile < 0 || size_t(tile) >= tileNames.size())
        return {};
    return csvField(toCp932(tileNames[size_t(tile)]));
}

} // namespace

std::string toCp932(std::string_view utf8)
{
    std::string out;
    iconv_t cd = iconv_open("CP932", "UTF-8");
    // Without a converter, ASCII bytes pass through and every other byte becomes '?', so a
    // three-byte character gives three of them.
    if (cd == iconv_t(-1)) {
        for (char c : utf8)
            out.push_back(static_cast<unsigned char>(c) < 0x80 ? c : '?');
        return out;
    }
    out.reserve(utf8.size());
    size_t at = 0;
    char buffer[16];
    while (at < utf8.size()) {
        // One character at a time, so that a character CP932 lacks costs only itself.
        const size_t length = std::min(sequenceLength(static_cast<unsigned char>(utf8[at])), utf8.size() - at);
        char* in = const_cast<char*>(utf8.data() + at);
        size_t inLeft = length;
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        // Resets the conversion state so a failed character leaves nothing behind for the next
        // one.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        // A failure or unconsumed input turns the whole sequence into a single '?'; one CP932
        // character needs at most two of the 16 output bytes.
        if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) == size_t(-1) || inLeft != 0)
            out.push_back('?');
        else
            out.append(buffer, size_t(outPtr - buffer));
        at += length;
    }
    iconv_close(cd);
    return out;
}

std::string csvField(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string out = "\"";
    for (char c : text) {
        if (c == '"')
            out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
    return out;
}

CsvFile::CsvFile(const std::string& path)
{
    // The file is replaced, never written into: a name that cannot be removed is refused.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        failed = true;
        return;
    }
    file = std::fopen(path.c_str(), "wb");
    if (!file)
        failed = true;
}

CsvFile::~CsvFile() { close(); }

void CsvFile::write(std::string_view bytes)
{
    // Once a write has failed, or nothing is open, later writes are dropped; the failure stays
    // recorded for close().
    if (!file || failed)
        return;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
        failed = true;
}

void CsvFile::writeLine(const std::vector<std::string>& fields)
{
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line.push_back(',');
        line += fields[i];
    }
    line += "\r\n";
    write(line);
}

bool CsvFile::close()
{
    // A second call, as the destructor makes after an explicit close, only returns the recorded
    // state.
    if (file) {
        if (std::fflush(file) != 0)
            failed = true;
        if (std::fclose(file) != 0)
            failed = true;
        file = nullptr;
    }
    return !failed;
}

void writeTileNameGrid(CsvFile& out, const CompletedRun& run, const std::vector<std::string>& tileNames)
{
    // Row i takes entries i × colCount to i × colCount + colCount − 1; a row lying wholly beyond
    // placedTiles still writes an empty line.
    for (int i = 0; i < run.rowCount; ++i) {
        std::vector<std::string> fields;
        for (int j = 0; j < run.colCount; ++j) {
            const size_t index = size_t(i) * size_t(run.colCount) + size_t(j);
            if (index < run.placedTiles.size())
                fields.push_back(nameOf(run.placedTiles[index], tileNames));
        }
        out.writeLine(fields);
    }
}

void writeTilePositions(CsvFile& out, const CompletedRun& run, const std::vector<std::string>& tileNames)
{
    out.writeLine({toCp932("x位置（左から何番目か）"), toCp932("y位置（上から何番目か）"),
                   toCp932("コマ画像のファイル名")});
    // Zero columns would divide by zero below, so only the header line is written.
    if (run.colCount <= 0)
        return;
    // The cells are in raster order from the top left: the index gives column and row.
    for (size_t i = 0; i < run.placedTiles.size(); ++i)
        out.writeLine({std::to_string(i % size_t(run.colCount)), std::to_string(i / size_t(run.colCount)),
                       nameOf(run.placedTiles[i], tileNames)});
}

void writePixelValues(CsvFile& out, const uint8_t* pixels, size_t stride, int width, int height, PixelValue kind)
{
    std::string line;
    // Rows go from the last in memory, the top of a bottom-up picture, down to the first.
    for (int y = height - 1; y >= 0; --y) {
        line.clear();
        const uint8_t* row = pixels + size_t(y) * stride;
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = row + size_t(x) * 3;
            long value = 0;
            switch (kind) {
            // Blue is the high byte: bytes blue 1, green 2, red 3 give 65536 + 512 + 3 = 66051.
            case PixelValue::FullColor: value = long(p[0]) * 65536 + long(p[1]) * 256 + long(p[2]); break;
            case PixelValue::Red: value = p[2]; break;
            case PixelValue::Green: value = p[1]; break;
            case PixelValue::Blue: value = p[0]; break;
            }
            if (x > 0)
                line.push_back(',');
            line += std::to_string(value);
        }
        line += "\r\n";
        out.write(line);
    }
}

} // namespace mosaic
