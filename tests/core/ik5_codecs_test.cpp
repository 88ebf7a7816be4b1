// The imaging modules' codecs: lossless saves read back with the codec libraries, JPEG
// round trips judged by closeness, grey and CMYK JPEGs, and damaged or oversized files.
#include "core/Numeric.h"
#include "image/Ik5.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <jpeglib.h>
#include <png.h>
#include <tiffio.h>
#include <turbojpeg.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Reads the whole file unformatted; binary mode keeps every byte as stored, so header offsets can
// be checked directly.
std::vector<uint8_t> readBytes(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Opening without append truncates any earlier file, so the same name can be rewritten; an empty
// vector leaves an empty file, as empty.jpg needs.
void writeBytes(const fs::path& p, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Assembles a little-endian 32-bit field starting at byte `at`; the caller must make sure four
// bytes exist there. For example, bytes 36 00 00 00 give 54.
uint32_t le32(const std::vector<uint8_t>& b, size_t at)
{
    return uint32_t(b[at]) | (uint32_t(b[at + 1]) << 8) | (uint32_t(b[at + 2]) << 16) | (uint32_t(b[at + 3]) << 24);
}

// Owns a handle made by the modules.
struct Handle {
    // The handle is freed once, in the destructor; copying is deleted so that two owners can never
    // free the same handle.
    Ik5Handle h = nullptr;
    explicit Handle(Ik5Handle handle) : h(handle) {}
    ~Handle() { IK5FreeMemory(h); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
};

// A picture of colour(x, top row t) → {r, g, b} in a new handle.
using ColourAt = std::function<std::array<uint8_t, 3>(int x, int t)>;

// Makes a 24-bit picture filled with white, then overwrites every pixel. Rows are stored
// bottom-up, so top row t goes to buffer row h − 1 − t, and each pixel is written blue, green,
// red. Returns null when the picture cannot be made, which callers check with ASSERT_NE.
Ik5Handle makePicture(int w, int h, const ColourAt& colour)
{
    Ik5Handle handle = IK5CreateImage(w, h, 24, 255, 255, 255, 0, "", "", "");
    if (!handle)
        return nullptr;
    // Rows are padded; for 37 pixels the 111 bytes become a stride of 112, as the BMP test
    // expects.
    const size_t stride = core::stride24(w);
    uint8_t* bits = ik5::handleBits(handle);
    for (int t = 0; t < h; ++t)
        for (int x = 0; x < w; ++x) {
            const auto c = colour(x, t);
            uint8_t* p = bits + size_t(h - 1 - t) * stride + size_t(x) * 3;
            p[0] = c[2];
            p[1] = c[1];
            p[2] = c[0];
        }
    return handle;
}

// Each channel wraps modulo 256 through the uint8_t casts, giving neighbours different colours so
// that swapped rows or channels show. For example, (36, 22) gives 538 → 26, 1362 → 82 and (36 ^
// 22) × 5 = 50 × 5 = 250.
std::array<uint8_t, 3> pattern(int x, int t)
{
    return {uint8_t(x * 7 + t * 13), uint8_t(x * x + 3 * t), uint8_t((x ^ t) * 5)};
}

// Reads pixel (x, top row t) of a handle as {r, g, b}.
std::array<int, 3> pixelAt(const void* handle, int x, int t)
{
    // Undoes makePicture's layout, reading buffer row h − 1 − t and reordering blue, green, red
    // into r, g, b. The values are ints so that the differences taken later can be negative.
    const int w = ik5::handleWidth(handle);
    const int h = ik5::handleHeight(handle);
    const uint8_t* p = ik5::handleBits(handle) + size_t(h - 1 - t) * core::stride24(w) + size_t(x) * 3;
    return {p[2], p[1], p[0]};
}

// Writes a JPEG with the libjpeg API from interleaved samples of the given colour space.
void writeJpeg(const fs::path& path, int w, int h, int components, J_COLOR_SPACE in, J_COLOR_SPACE stored,
               const std::vector<uint8_t>& samples)
{
    // The file is built in memory with jpeg_mem_dest and only written to disk at the end; the
    // buffer libjpeg allocated is released with free.
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* mem = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &mem, &size);
    cinfo.image_width = JDIMENSION(w);
    cinfo.image_height = JDIMENSION(h);
    cinfo.input_components = components;
    // in_color_space must be set before jpeg_set_defaults, which reads it; jpeg_set_colorspace
    // then picks the stored space, so CMYK input can be stored as CMYK or as YCCK.
    cinfo.in_color_space = in;
    jpeg_set_defaults(&cinfo);
    jpeg_set_colorspace(&cinfo, stored);
    jpeg_set_quality(&cinfo, 95, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // The samples are top row first, tightly packed at w × components bytes per row. The
        // const_cast is only there because JSAMPROW is non-const; the rows are only read.
        JSAMPROW row = const_cast<JSAMPROW>(samples.data() + size_t(cinfo.next_scanline) * size_t(w * components));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    writeBytes(path, std::vector<uint8_t>(mem, mem + size));
    std::free(mem);
}

class Ik5Codecs : public ::testing::Test {
protected:
    // Each test loads the modules afresh and frees them afterwards, so a failure cannot leave
    // state behind for the next test.
    void SetUp() override { LoadIk5LibrariesFrom(KUORIN_BIN_DIR); }
    void TearDown() override { FreeIk5Libraries(); }
    std::string file(const char* name) const { return temp.file(name); }
    testing_support::TempFolder temp{"kuorin-ik5"};
    // Members are initialised in declaration order, so temp already exists when this reference
    // binds to its path.
    const fs::path& dir = temp.path();
};

} // namespace

TEST_F(Ik5Codecs, CreateImageGivesFilledBottomUpPicture)
{
    // A 5 × 3 picture filled with red 10, green 20, blue 30.
    Handle h(IK5CreateImage(5, 3, 24, 10, 20, 30, 0, "", "", ""));
    ASSERT_NE(h.h, nullptr);
    EXPECT_EQ(ik5::handleWidth(h.h), 5);
    EXPECT_EQ(ik5::handleHeight(h.h), 3);
    EXPECT_EQ(ik5::handleBitCount(h.h), 24);
    // The handle starts with a 40-byte bitmap info header; its first field holds that size.
    EXPECT_EQ(ik5::readLe32(static_cast<const uint8_t*>(h.h)), 40);   // header size field
    const uint8_t* bits = ik5::handleBits(h.h);
    for (int y = 0; y < 3; ++y) {
        // A stride of 16: 5 × 3 = 15 bytes, rounded up to a multiple of 4.
        const uint8_t* row = bits + size_t(y) * 16;
        for (int x = 0; x < 5; ++x) {
            // Channels are stored blue, green, red, so the fill's blue value 30 comes first.
            EXPECT_EQ(row[x * 3 + 0], 30);
            EXPECT_EQ(row[x * 3 + 1], 20);
            EXPECT_EQ(row[x * 3 + 2], 10);
        }
        EXPECT_EQ(row[15], 0) << "pad byte";
    }
    // Sizes and depths the library does not make.
    EXPECT_EQ(IK5CreateImage(0, 3), nullptr);
    EXPECT_EQ(IK5CreateImage(3, -1), nullptr);
    EXPECT_EQ(IK5CreateImage(4, 4, 8), nullptr);
    // 60000 × 60000 × 3 is about 10.8 GB of pixels.
    EXPECT_EQ(IK5CreateImage(60000, 60000), nullptr);   // over the buffer cap
}

TEST_F(Ik5Codecs, BmpSaveIsByteExact)
{
    // Total size: 54 header bytes + 112 × 23 = 2576 pixel bytes, 2630 in all.
    const int w = 37, h = 23;   // 111 bytes of pixels, stride 112
    Handle pic(makePicture(w, h, pattern));
    ASSERT_NE(pic.h, nullptr);
    ASSERT_EQ(IK5BmpFileSave(file("a.bmp").c_str(), pic.h, 0, 0, "", "", ""), 1);
    const auto bytes = readBytes(file("a.bmp"));
    const size_t rows = 112u * h;
    ASSERT_EQ(bytes.size(), 54 + rows);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    // The fields checked are at offsets 2 (file size), 10 (pixel offset), 14 (info header size),
    // 18 and 22 (width, height), 26 (planes), 28 (bits), 30 (compression) and 34 (pixel bytes).
    EXPECT_EQ(le32(bytes, 2), 54 + rows);
    EXPECT_EQ(le32(bytes, 10), 54u);
    EXPECT_EQ(le32(bytes, 14), 40u);
    EXPECT_EQ(le32(bytes, 18), uint32_t(w));
    EXPECT_EQ(le32(bytes, 22), uint32_t(h));   // positive: bottom row first
    EXPECT_EQ(bytes[26] | (bytes[27] << 8), 1);
    EXPECT_EQ(bytes[28] | (bytes[29] << 8), 24);
    EXPECT_EQ(le32(bytes, 30), 0u);   // no compression
    EXPECT_EQ(le32(bytes, 34), rows);
    // The pixel bytes, padding included, equal the handle's bottom-up buffer.
    EXPECT_TRUE(std::equal(bytes.begin() + 54, bytes.end(), ik5::handleBits(pic.h)));
}

TEST_F(Ik5Codecs, PngSaveReadsBackExactly)
{
    const int w = 37, h = 23;
    Handle pic(makePicture(w, h, pattern));
    ASSERT_NE(pic.h, nullptr);
    for (int interlace : {0, 1}) {
        SCOPED_TRACE(interlace);
        const std::string path = file("a.png");
        // The same path is saved in both passes; the second save replaces the first file.
        ASSERT_EQ(IK5PngFileSave(path.c_str(), pic.h, interlace, 0, 0, 0, 0, "", 0, "", "", ""), 1);
        const auto bytes = readBytes(path);
        // Byte 28 is the interlace field of IHDR: 8 signature bytes, 8 bytes of chunk length and
        // type, then width, height, depth, colour type, compression and filter. Demanding more
        // than 29 bytes makes indexing it valid.
        ASSERT_GT(bytes.size(), 29u);
        EXPECT_EQ(bytes[28], interlace) << "interlace method in the header";

        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
        ASSERT_EQ(image.width, png_uint_32(w));
        ASSERT_EQ(image.height, png_uint_32(h));
        // Asking libpng's simplified reader for 8-bit RGB, with row stride 0 meaning packed, lets
        // the rows, which come top row first, be compared with pattern(x, t) directly.
        image.format = PNG_FORMAT_RGB;
        std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
        ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
        for (int t = 0; t < h; ++t)
            for (int x = 0; x < w; ++x) {
                const auto c = pattern(x, t);
                const uint8_t* p = rgb.data() + (size_t(t) * w + x) * 3;
                ASSERT_EQ(p[0], c[0]) << x << "," << t;
                ASSERT_EQ(p[1], c[1]) << x << "," << t;
                ASSERT_EQ(p[2], c[2]) << x << "," << t;
            }
    }
}

TEST_F(Ik5Codecs, TiffSaveReadsBackExactly)
{
    const int w = 37, h = 23;
    Handle pic(makePicture(w, h, pattern));
    ASSERT_NE(pic.h, nullptr);
    struct Case { int arg; uint16_t expected; };
    // Argument 0 is expected to give no compression and 5 to give PackBits.
    for (Case c : {Case{0, COMPRESSION_NONE}, Case{5, COMPRESSION_PACKBITS}}) {
        SCOPED_TRACE(c.arg);
        const std::string path = file("a.tif");
        ASSERT_EQ(IK5TiffFileSave(path.c_str(), pic.h, c.arg, 0, 0, "", 0, "", "", ""), 1);
        TIFF* tif = TIFFOpen(path.c_str(), "r");
        ASSERT_NE(tif, nullptr);
        uint32_t tw = 0, th = 0;
        uint16_t compression = 0, spp = 0, bps = 0;
        TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &tw);
        TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &th);
        TIFFGetField(tif, TIFFTAG_COMPRESSION, &compression);
        TIFFGetField(tif, TIFFTAG_SAMPLESPERPIXEL, &spp);
        TIFFGetField(tif, TIFFTAG_BITSPERSAMPLE, &bps);
        EXPECT_EQ(tw, uint32_t(w));
        EXPECT_EQ(th, uint32_t(h));
        EXPECT_EQ(compression, c.expected);
        EXPECT_EQ(spp, 3);
        EXPECT_EQ(bps, 8);
        std::vector<uint8_t> row(size_t(TIFFScanlineSize(tif)));
        for (int t = 0; t < h; ++t) {
            // Scanlines are read top row first; TIFFReadScanline returns 1 on success.
            ASSERT_EQ(TIFFReadScanline(tif, row.data(), uint32_t(t), 0), 1);
            for (int x = 0; x < w; ++x) {
                const auto e = pattern(x, t);
                ASSERT_EQ(row[size_t(x) * 3 + 0], e[0]) << x << "," << t;
                ASSERT_EQ(row[size_t(x) * 3 + 1], e[1]) << x << "," << t;
                ASSERT_EQ(row[size_t(x) * 3 + 2], e[2]) << x << "," << t;
            }
        }
        TIFFClose(tif);
    }
    // Only "none" and PackBits are offered.
    EXPECT_EQ(IK5TiffFileSave(file("b.tif").c_str(), pic.h, 7), 0);
}

TEST_F(Ik5Codecs, JpegRoundTripIsCloseBaselineAndProgressive)
{
    // Smooth gradients with a red top half and a blue bottom half, so that row order shows.
    const int w = 64, h = 48;
    // The red top half and blue bottom half change at row 24, so rows read back upside down would
    // swap the dominant channels.
    auto colour = [](int x, int t) -> std::array<uint8_t, 3> {
        return t < 24 ? std::array<uint8_t, 3>{220, uint8_t(x), 30} : std::array<uint8_t, 3>{30, uint8_t(x), 220};
    };
    Handle pic(makePicture(w, h, colour));
    ASSERT_NE(pic.h, nullptr);
    for (int progressive : {0, 1}) {
        SCOPED_TRACE(progressive);
        const std::string path = file("a.jpg");
        ASSERT_EQ(IK5JpegFileSave(path.c_str(), pic.h, progressive, 95, 0, "", 0, "", "", ""), 1);
        const auto bytes = readBytes(path);
        bool sof0 = false, sof2 = false;
        // Scanning the raw bytes for a marker is sound because entropy-coded data stuffs a zero
        // after each 0xFF, so FF C0 (baseline) or FF C2 (progressive) can only be a real frame
        // header.
        for (size_t i = 0; i + 1 < bytes.size(); ++i) {
            sof0 = sof0 || (bytes[i] == 0xFF && bytes[i + 1] == 0xC0);
            sof2 = sof2 || (bytes[i] == 0xFF && bytes[i + 1] == 0xC2);
        }
        EXPECT_EQ(sof2, progressive == 1);
        EXPECT_EQ(sof0, progressive == 0);

        Handle back(IK5FileLoad(path.c_str(), 0, 0, "", "", ""));
        ASSERT_NE(back.h, nullptr);
        EXPECT_EQ(ik5::handleWidth(back.h), w);
        EXPECT_EQ(ik5::handleHeight(back.h), h);
        EXPECT_EQ(ik5::handleBitCount(back.h), 24);
        double total = 0.0;
        for (int t = 0; t < h; ++t)
            for (int x = 0; x < w; ++x) {
                const auto a = pixelAt(back.h, x, t);
                const auto e = colour(x, t);
                for (int c = 0; c < 3; ++c)
                    total += std::abs(a[size_t(c)] - int(e[size_t(c)]));
            }
        // The average difference per channel must stay under 3 levels at quality 95.
        EXPECT_LT(total / (w * h * 3), 3.0) << "mean absolute difference";
        // Well inside each half, the dominant channel shows which half is on top.
        EXPECT_GT(pixelAt(back.h, 32, 5)[0], 180);
        EXPECT_LT(pixelAt(back.h, 32, 5)[2], 80);
        EXPECT_GT(pixelAt(back.h, 32, 42)[2], 180);
        EXPECT_LT(pixelAt(back.h, 32, 42)[0], 80);
    }
}

TEST_F(Ik5Codecs, JpegQualityRangeIsAccepted)
{
    Handle pic(makePicture(64, 64, pattern));
    ASSERT_NE(pic.h, nullptr);
    std::vector<size_t> sizes;
    for (int q : {0, 50, 100}) {
        // One file per quality keeps every file, so their sizes can be compared afterwards.
        const std::string path = file(("q" + std::to_string(q) + ".jpg").c_str());
        ASSERT_EQ(IK5JpegFileSave(path.c_str(), pic.h, 0, q), 1) << q;
        sizes.push_back(fs::file_size(path));
        Handle back(IK5FileLoad(path.c_str()));
        EXPECT_NE(back.h, nullptr) << q;
    }
    // A higher quality must give a strictly larger file.
    EXPECT_LT(sizes[0], sizes[1]);
    EXPECT_LT(sizes[1], sizes[2]);
}

TEST_F(Ik5Codecs, GreyAndCmykJpegsLoadAsColourPictures)
{
    const int w = 32, h = 16;
    // Grey: a left half of 40 and a right half of 200.
    std::vector<uint8_t> grey(size_t(w) * h);
    for (int t = 0; t < h; ++t)
        for (int x = 0; x < w; ++x)
            grey[size_t(t) * w + x] = x < 16 ? 40 : 200;
    writeJpeg(dir / "grey.jpg", w, h, 1, JCS_GRAYSCALE, JCS_GRAYSCALE, grey);
    // CMYK with inverted samples (255 = no ink): left half red, right half green, stored
    // both plain and as YCCK.
    std::vector<uint8_t> cmyk(size_t(w) * h * 4);
    for (int t = 0; t < h; ++t)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = cmyk.data() + (size_t(t) * w + x) * 4;
            const bool red = x < 16;
            p[0] = red ? 255 : 0;     // cyan
            p[1] = red ? 0 : 255;     // magenta
            p[2] = 0;                 // yellow
            p[3] = 255;               // black
        }
    writeJpeg(dir / "cmyk.jpg", w, h, 4, JCS_CMYK, JCS_CMYK, cmyk);
    writeJpeg(dir / "ycck.jpg", w, h, 4, JCS_CMYK, JCS_YCCK, cmyk);

    struct Case { const char* name; std::array<int, 3> left, right; };
    for (Case c : {Case{"grey.jpg", {40, 40, 40}, {200, 200, 200}},
                   Case{"cmyk.jpg", {255, 0, 0}, {0, 255, 0}},
                   Case{"ycck.jpg", {255, 0, 0}, {0, 255, 0}}}) {
        SCOPED_TRACE(c.name);
        Handle back(IK5FileLoad(file(c.name).c_str()));
        ASSERT_NE(back.h, nullptr);
        EXPECT_EQ(ik5::handleBitCount(back.h), 24);
        EXPECT_EQ(ik5::handleWidth(back.h), w);
        EXPECT_EQ(ik5::handleHeight(back.h), h);
        // Columns 4 and 27 lie well away from the split at x = 16, where compression blurs the
        // edge; 8 levels of tolerance absorb the rest.
        for (int t : {2, 13}) {
            const auto l = pixelAt(back.h, 4, t);
            const auto r = pixelAt(back.h, 27, t);
            for (size_t k = 0; k < 3; ++k) {
                EXPECT_NEAR(l[k], c.left[k], 8) << "left channel " << k;
                EXPECT_NEAR(r[k], c.right[k], 8) << "right channel " << k;
            }
        }
    }
}

TEST_F(Ik5Codecs, DamagedAndOversizedFilesAreRefused)
{
    Handle pic(makePicture(64, 64, pattern));
    ASSERT_NE(pic.h, nullptr);
    ASSERT_EQ(IK5JpegFileSave(file("good.jpg").c_str(), pic.h, 0, 90), 1);
    const auto good = readBytes(file("good.jpg"));

    // Truncated: the first half of the file.
    writeBytes(dir / "truncated.jpg", std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2));
    // Corrupt: the entropy-coded data overwritten with noise.
    auto corrupt = good;
    // The noise runs from the middle to two bytes before the end, so the final two bytes stay as
    // they were.
    for (size_t i = corrupt.size() / 2; i + 2 < corrupt.size(); ++i)
        corrupt[i] = uint8_t(i * 131 + 7);
    writeBytes(dir / "corrupt.jpg", corrupt);
    // Oversized: the frame header claims 65500 × 65500 pixels (over the buffer cap).
    auto huge = good;
    // In a SOF0 segment the marker is followed by a 2-byte length and a precision byte, so the
    // height sits at i + 5..6 and the width at i + 7..8, big-endian; 0xFFDC is 65500. The bound i
    // + 8 < size keeps both writes inside the file.
    for (size_t i = 0; i + 8 < huge.size(); ++i)
        if (huge[i] == 0xFF && huge[i + 1] == 0xC0) {
            huge[i + 5] = 0xFF; huge[i + 6] = 0xDC;   // height
            huge[i + 7] = 0xFF; huge[i + 8] = 0xDC;   // width
            break;
        }
    writeBytes(dir / "huge.jpg", huge);
    writeBytes(dir / "text.jpg", std::vector<uint8_t>{'n', 'o', 't', ' ', 'a', ' ', 'J', 'P', 'E', 'G'});
    writeBytes(dir / "empty.jpg", {});

    // missing.jpg is never written, so loading a file that does not exist is also refused.
    for (const char* name : {"truncated.jpg", "corrupt.jpg", "huge.jpg", "text.jpg", "empty.jpg", "missing.jpg"}) {
        Handle back(IK5FileLoad(file(name).c_str()));
        EXPECT_EQ(back.h, nullptr) << name;
    }
    EXPECT_EQ(IK5FileLoad(dir.string().c_str()), nullptr) << "a folder";
    // Loading good.jpg again after all the refusals shows that a failed load leaves the modules
    // usable.
    Handle again(IK5FileLoad(file("good.jpg").c_str()));
    EXPECT_NE(again.h, nullptr) << "the library still works afterwards";
}

TEST_F(Ik5Codecs, SavesFailCleanly)
{
    Handle pic(makePicture(8, 8, pattern));
    ASSERT_NE(pic.h, nullptr);
    // The folder no-such-folder is never created, so each save has nowhere to write and must
    // return 0.
    const std::string nowhere = (dir / "no-such-folder" / "x").string();
    EXPECT_EQ(IK5JpegFileSave(nowhere.c_str(), pic.h, 0, 100), 0);
    EXPECT_EQ(IK5BmpFileSave(nowhere.c_str(), pic.h), 0);
    EXPECT_EQ(IK5PngFileSave(nowhere.c_str(), pic.h, 0), 0);
    EXPECT_EQ(IK5TiffFileSave(nowhere.c_str(), pic.h, 0), 0);
    // No handle: nothing is written.
    const std::string path = file("none.bmp");
    EXPECT_EQ(IK5JpegFileSave(path.c_str(), nullptr, 0, 100), 0);
    EXPECT_EQ(IK5BmpFileSave(path.c_str(), nullptr), 0);
    EXPECT_EQ(IK5PngFileSave(path.c_str(), nullptr, 0), 0);
    EXPECT_EQ(IK5TiffFileSave(path.c_str(), nullptr, 0), 0);
    // Every save with a null handle returns 0 without creating the file.
    EXPECT_FALSE(fs::exists(path));
}
