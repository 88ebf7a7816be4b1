// Saving the picture or its mask as JPEG, BMP, PNG or TIFF through the imaging library:
// the files read back, the option answers reaching the written files, cancelled and
// unknown saves, saves with nothing to save, progress and status texts.
#include "core/Numeric.h"
#include "core/RecordingHost.h"
#include "core/ScriptedSaveOptions.h"
#include "image/Ik5.h"
#include "image/QvImage.h"
#include "support/FilterHost.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <png.h>
#include <tiffio.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Answer = core::ScriptedSaveOptions::Answer;

namespace {

std::vector<uint8_t> readBytes(const std::string& p)
{
    std::ifstream in(p, std::ios::binary);
    // Reads the whole file; an unopenable path yields an empty vector.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Byte of channel c (0 blue) at column x, buffer row r of the test pictures.
uint8_t patternByte(int x, int r, int c) { return uint8_t(x * 29 + r * 53 + c * 71 + 5); }

// A w × h picture: pixels hold the pattern (pads 0xEE, which the copy carries along),
// the mask its complement.
void fillPicture(CQvImage& img, int w, int h)
{
    img.width = w;
    img.height = h;
    img.bytesPerPixel = 3;
    img.pixels = CQvImage::AllocPictureBuffer(w, h);
    img.maskPixels = CQvImage::AllocPictureBuffer(w, h);
    // The 0xEE pads go only into pixels; the mask keeps the pads AllocPictureBuffer gave it, which
    // the mask test expects to be 0.
    std::memset(img.pixels, 0xEE, img.BufferSize());
    const size_t stride = img.Stride();
    for (int r = 0; r < h; ++r)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                img.pixels[size_t(r) * stride + size_t(x) * 3 + size_t(c)] = patternByte(x, r, c);
                img.maskPixels[size_t(r) * stride + size_t(x) * 3 + size_t(c)] = uint8_t(255 - patternByte(x, r, c));
            }
}

// Luminance quantisation table entry 0 and whether the frame is progressive, read from
// the JPEG's markers.
struct JpegFacts {
    // -1 means no quantisation table segment was seen.
    int firstQuant = -1;
    bool progressive = false;
    bool baseline = false;
};

JpegFacts jpegFacts(const std::vector<uint8_t>& b)
{
    JpegFacts f;
    // Starts after the two-byte start-of-image marker.
    size_t i = 2;
    // Walks marker segments until a byte is not 0xFF or the data runs out.
    while (i + 4 <= b.size() && b[i] == 0xFF) {
        const uint8_t marker = b[i + 1];
        // The big-endian segment length counts its own two bytes, so the next marker sits at i + 2
        // + len.
        const size_t len = (size_t(b[i + 2]) << 8) | b[i + 3];
        // Byte i+4 holds precision and table id, and i+5 is entry 0 of an 8-bit table; only the
        // first table is recorded.
        if (marker == 0xDB && f.firstQuant < 0 && i + 5 < b.size())
            f.firstQuant = b[i + 5];   // precision/table byte, then entry 0 (8-bit table 0)
        if (marker == 0xC2)
            f.progressive = true;
        if (marker == 0xC0)
            f.baseline = true;
        // Start of scan: entropy-coded data follows, so marker parsing stops.
        if (marker == 0xDA)
            break;
        i += 2 + len;
    }
    return f;
}

class PictureSave : public ::testing::Test {
protected:
    // Each test loads the library modules from the build's binary folder and frees them
    // afterwards, so a test that reloads from elsewhere does not affect the next one.
    void SetUp() override { LoadIk5LibrariesFrom(KUORIN_BIN_DIR); }
    void TearDown() override { FreeIk5Libraries(); }
    std::string file(const char* name) const { return dir.file(name); }

    // Members are built in declaration order, so each scoped installer is created after the host
    // or options object it installs, and is destroyed before it.
    testing_support::TempFolder dir{"kuorin-save"};
    core::RecordingHost host;
    core::ScopedHost scopedHost{host};
    core::ScriptedSaveOptions options;
    core::ScopedSaveOptions scopedOptions{options};
};

} // namespace

TEST_F(PictureSave, BmpCopiesThePaddedRowsWithoutADialog)
{
    CQvImage img;
    fillPicture(img, 3, 2);
    const std::string path = file("a.bmp");
    // Format 1 saves BMP.
    ASSERT_TRUE(img.SaveImage(path, 1));
    EXPECT_TRUE(options.asked.empty()) << "no option dialog for BMP";
    // A successful save releases the library image.
    EXPECT_EQ(img.imageHandle, nullptr);
    const auto bytes = readBytes(path);
    // 54 is the 14-byte file header plus the 40-byte info header; the pixel data is the padded
    // buffer verbatim, 0xEE pads included.
    ASSERT_EQ(bytes.size(), 54u + 24u) << "two rows of stride 12";
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 54, bytes.end()),
              std::vector<uint8_t>(img.pixels, img.pixels + 24));

    // The file reads back as the same picture.
    CQvImage back;
    back.LoadBitmapAsBase(path);
    EXPECT_EQ(std::vector<uint8_t>(back.basePixels, back.basePixels + 24),
              std::vector<uint8_t>(img.pixels, img.pixels + 24));

    // One progress step a row, the frame left blocked for the calling command.
    EXPECT_EQ(host.lower, 0);
    // The progress range is 0 to the row count, with one step and one drain for each of the 2
    // rows.
    EXPECT_EQ(host.upper, 2);
    EXPECT_EQ(host.pos, 2);
    EXPECT_EQ(host.pumps, 2);
    // The main window stays disabled after the save, while the wait cursor is balanced back to
    // depth 0.
    EXPECT_FALSE(host.mainWindowEnabled);
    EXPECT_EQ(host.waitDepth, 0);
    EXPECT_TRUE(host.progressVisible);
}

TEST_F(PictureSave, SavesStartTheBarEmptyAfterAFullOne)
{
    for (bool mask : {false, true}) {
        SCOPED_TRACE(mask ? "mask" : "picture");
        CQvImage img;
        fillPicture(img, 3, 2);
        testing_support::FirstStepHost bar;
        core::ScopedHost use{bar};
        bar.setProgressRange(0, 100);
        // The bar is left full so the test can check that the save resets it before the first row;
        // a position of 1 at the first drain shows it restarted from 0.
        bar.setProgressPos(100);   // the step before ended full
        ASSERT_TRUE(mask ? img.SaveMask(file("full.bmp"), 1) : img.SaveImage(file("full.bmp"), 1));
        EXPECT_EQ(bar.posAtFirstDrain, 1) << "one row into an empty bar";
    }
}

TEST_F(PictureSave, StatusTextsNameThePathInFullWidthQuotes)
{
    CQvImage img;
    fillPicture(img, 3, 2);
    const std::string path = file("b.bmp");
    ASSERT_TRUE(img.SaveImage(path, 1));
    ASSERT_TRUE(img.SaveMask(path, 1));
    ASSERT_EQ(host.statusTexts.size(), 2u);
    // The path is wrapped in U+201D on both sides, after an ideographic space, a fullwidth colon
    // and another ideographic space.
    EXPECT_EQ(host.statusTexts[0], "保存\u3000\uff1a\u3000\u201d" + path + "\u201d");
    EXPECT_EQ(host.statusTexts[1], "マスクを保存\u3000\uff1a\u3000\u201d" + path + "\u201d");
}

TEST_F(PictureSave, MaskIsSavedInsteadOfThePicture)
{
    CQvImage img;
    fillPicture(img, 5, 3);
    const std::string path = file("mask.bmp");
    // SaveMask writes maskPixels in place of pixels.
    ASSERT_TRUE(img.SaveMask(path, 1));
    CQvImage back;
    back.LoadBitmapAsBase(path);
    // Pixel bytes equal the mask; pads of the mask are 0 and are copied along.
    EXPECT_EQ(std::vector<uint8_t>(back.basePixels, back.basePixels + back.BufferSize()),
              std::vector<uint8_t>(img.maskPixels, img.maskPixels + img.BufferSize()));
}

TEST_F(PictureSave, PngAndTiffReadBackExactlyWithTheirOptions)
{
    const int w = 7, h = 4;
    CQvImage img;
    fillPicture(img, w, h);
    const size_t stride = img.Stride();
    // Each decoded pixel (x, top row t) as red, green, blue.
    auto check = [&](const std::vector<uint8_t>& rgb) {
        for (int t = 0; t < h; ++t)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(rgb[(size_t(t) * w + size_t(x)) * 3 + size_t(2 - c)],
                              img.pixels[size_t(h - 1 - t) * stride + size_t(x) * 3 + size_t(c)])
                        << x << "," << t;
    };

    for (int interlace : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "interlace " << interlace);
        const std::string path = file("a.png");
        // Scripts the PNG dialog's answer; interlace 2 checks that only the value 1 turns
        // interlacing on.
        options.answers = {Answer{.interlace = interlace}};
        ASSERT_TRUE(img.SaveImage(path, 2));
        EXPECT_EQ(options.asked.back(), "png");
        const auto bytes = readBytes(path);
        ASSERT_GT(bytes.size(), 29u);
        // Byte 28 is the IHDR interlace field: an 8-byte signature, 4-byte length and 4-byte type,
        // then the 13 data bytes, of which it is the last.
        EXPECT_EQ(bytes[28], interlace == 1 ? 1 : 0) << "only a checked box interlaces";
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
        // Asks libpng to convert to 8-bit RGB, whatever the stored format.
        image.format = PNG_FORMAT_RGB;
        std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
        ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
        check(rgb);
    }

    struct TiffCase {
        int choice;
        uint16_t compression;
    };
    // OK with neither radio chosen saves uncompressed.
    for (TiffCase c : {TiffCase{0, COMPRESSION_NONE}, TiffCase{1, COMPRESSION_PACKBITS},
                       TiffCase{-1, COMPRESSION_NONE}}) {
        SCOPED_TRACE(testing::Message() << "choice " << c.choice);
        const std::string path = file("a.tif");
        // Choice 0 expects no compression and 1 PackBits, while -1, with neither radio chosen,
        // also expects none.
        options.answers = {Answer{.compressionChoice = c.choice}};
        ASSERT_TRUE(img.SaveImage(path, 3));
        EXPECT_EQ(options.asked.back(), "tiff");
        TIFF* tif = TIFFOpen(path.c_str(), "r");
        ASSERT_NE(tif, nullptr);
        uint16_t compression = 0;
        TIFFGetField(tif, TIFFTAG_COMPRESSION, &compression);
        EXPECT_EQ(compression, c.compression);
        std::vector<uint8_t> rgb, row(size_t(TIFFScanlineSize(tif)));
        for (int t = 0; t < h; ++t) {
            // TIFFReadScanline returns 1 on success; only the first w·3 bytes of each row are
            // colour data.
            ASSERT_EQ(TIFFReadScanline(tif, row.data(), uint32_t(t), 0), 1);
            rgb.insert(rgb.end(), row.begin(), row.begin() + w * 3);
        }
        TIFFClose(tif);
        check(rgb);
    }
}

TEST_F(PictureSave, JpegTakesQualityAndProgressiveFromItsDialog)
{
    struct Case {
        int quality, progressive;
        // Standard luminance entry 16, scaled: quality 75 gives factor 50 and (16·50 + 50) / 100 =
        // 8; quality 100 gives factor 0, clamped to 1.
        int firstQuant;   // luminance table entry 0 of the standard tables at that quality
        bool progressiveFile;
    };
    const Case cases[] = {
        {75, 0, 8, false},
        {100, 1, 1, true},
        {100, 2, 1, false},   // only a checked box (1) asks for progressive
    };
    // A smooth picture, which JPEG keeps close.
    CQvImage img;
    fillPicture(img, 16, 16);
    for (int r = 0; r < 16; ++r)
        for (int i = 0; i < 48; ++i)
            img.pixels[size_t(r) * img.Stride() + size_t(i)] = uint8_t((i / 3) * 8 + r * 4 + (i % 3) * 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.quality << "/" << c.progressive);
        const std::string path = file("a.jpg");
        options.answers = {Answer{.quality = c.quality, .progressive = c.progressive}};
        ASSERT_TRUE(img.SaveImage(path, 0));
        EXPECT_EQ(options.asked.back(), "jpeg");
        const JpegFacts f = jpegFacts(readBytes(path));
        EXPECT_EQ(f.firstQuant, c.firstQuant);
        EXPECT_EQ(f.progressive, c.progressiveFile);
        EXPECT_EQ(f.baseline, !c.progressiveFile);

        // Loads back close to the picture.
        Ik5Handle back = IK5FileLoad(path.c_str());
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(ik5::handleWidth(back), 16);
        EXPECT_EQ(ik5::handleHeight(back), 16);
        double diff = 0;
        for (size_t i = 0; i < img.BufferSize(); ++i)
            if (i % img.Stride() < 16 * 3)
                diff += std::abs(int(ik5::handleBits(back)[i]) - int(img.pixels[i]));
        // The limit applies to the mean absolute difference per colour byte, tighter at quality
        // 100.
        EXPECT_LT(diff / (16 * 16 * 3), c.quality == 100 ? 3.0 : 6.0);
        IK5FreeMemory(back);
    }
}

TEST_F(PictureSave, CancelAndUnknownFormatsGiveFalseAndKeepNoLibraryImage)
{
    struct Case {
        int format;
        const char* question;   // the dialog asked, or none
    };
    const Case cases[] = {{0, "jpeg"}, {2, "png"}, {3, "tiff"}, {7, nullptr}, {-1, nullptr}, {4, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        CQvImage img;
        fillPicture(img, 3, 2);
        const std::string path = file("cancelled");
        options.asked.clear();
        // One cancelling answer for each of the two saves.
        options.answers = {Answer{.ok = false}, Answer{.ok = false}};
        EXPECT_FALSE(img.SaveImage(path, c.format));
        EXPECT_FALSE(img.SaveMask(path, c.format));
        EXPECT_EQ(img.imageHandle, nullptr);
        // A cancelled or unknown-format save writes no file.
        EXPECT_FALSE(fs::exists(path));
        if (c.question)
            EXPECT_EQ(options.asked.front(), c.question);
        else
            EXPECT_TRUE(options.asked.empty()) << "no dialog for an unknown format";
    }
}

TEST_F(PictureSave, NothingToSaveGivesFalse)
{
    CQvImage empty;
    EXPECT_FALSE(empty.SaveImage(file("e.bmp"), 1));
    CQvImage noMask;
    fillPicture(noMask, 3, 2);
    noMask.FreeMask();
    EXPECT_FALSE(noMask.SaveMask(file("m.bmp"), 1));
    CQvImage noPixels;
    fillPicture(noPixels, 3, 2);
    noPixels.FreePixels();
    // Without pixels, even a PNG save returns false before asking anything.
    EXPECT_FALSE(noPixels.SaveImage(file("p.png"), 2));
    EXPECT_TRUE(options.asked.empty());
    for (const char* name : {"e.bmp", "m.bmp", "p.png"})
        EXPECT_FALSE(fs::exists(file(name))) << name;
}

TEST_F(PictureSave, FailedWritesAndMissingModulesGiveFalse)
{
    CQvImage img;
    fillPicture(img, 3, 2);
    const std::string nowhere = (dir.path() / "no-such-folder" / "a.bmp").string();
    EXPECT_FALSE(img.SaveImage(nowhere, 1));
    // The library image from a failed write stays until the next successful save releases it.
    EXPECT_NE(img.imageHandle, nullptr) << "a failed write keeps its library image until the next save";
    ASSERT_TRUE(img.SaveImage(file("ok.bmp"), 1));
    EXPECT_EQ(img.imageHandle, nullptr);

    // With no modules in the folder, saves fail before any dialog or file.
    LoadIk5LibrariesFrom(dir.path().string());   // no modules there
    EXPECT_FALSE(img.SaveImage(file("none.bmp"), 1));
    EXPECT_FALSE(img.SaveImage(file("none.png"), 2));
    EXPECT_EQ(img.imageHandle, nullptr);
    EXPECT_TRUE(options.asked.empty()) << "no library image, no dialog";
    EXPECT_FALSE(fs::exists(file("none.bmp")));
}
