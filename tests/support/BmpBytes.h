#pragma once
// Builds BMP files byte by byte for the reader tests: the 14-byte file header, the
// 40-byte information header, an optional colour table and the pixel data, with every
// field the readers look at under the test's control.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace testing_support {

struct BmpBytes {
    int32_t width = 0;
    int32_t height = 0;
    uint16_t bitCount = 24;
    std::vector<uint8_t> palette;     // written right after the headers
    std::vector<uint8_t> pixelData;   // written after the palette
    int64_t pixelOffset = -1;         // -1: right after the palette

    std::vector<uint8_t> bytes() const
    {
        std::vector<uint8_t> b(54, 0);
        const uint32_t offset =
            pixelOffset >= 0 ? uint32_t(pixelOffset) : uint32_t(54 + palette.size());
        const uint32_t total = uint32_t(54 + palette.size() + pixelData.size());
        b[0] = 'B';
        b[1] = 'M';
        put32(b, 2, total);
        put32(b, 10, offset);
        put32(b, 14, 40);
        put32(b, 18, uint32_t(width));
        put32(b, 22, uint32_t(height));
        b[26] = 1;
        b[28] = uint8_t(bitCount);
        b[29] = uint8_t(bitCount >> 8);
        put32(b, 34, uint32_t(pixelData.size()));
        b.insert(b.end(), palette.begin(), palette.end());
        b.insert(b.end(), pixelData.begin(), pixelData.end());
        return b;
    }

    void write(const std::string& path, size_t keepBytes = size_t(-1)) const
    {
        std::vector<uint8_t> b = bytes();
        if (keepBytes < b.size())
            b.resize(keepBytes);
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
    }

    // A grey colour table: entry i is i, i, i.
    static std::vector<uint8_t> greyPalette()
    {
        std::vector<uint8_t> p(1024, 0);
        for (int i = 0; i < 256; ++i)
            p[size_t(i) * 4] = p[size_t(i) * 4 + 1] = p[size_t(i) * 4 + 2] = uint8_t(i);
        return p;
    }

private:
    static void put32(std::vector<uint8_t>& b, size_t at, uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            b[at + size_t(i)] = uint8_t(v >> (8 * i));
    }
};

} // namespace testing_support
