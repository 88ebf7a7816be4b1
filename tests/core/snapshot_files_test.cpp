/*
 * Tests the picture snapshot files of CQvImage, the raw base-row files, the size readers and the
 * temp-file name helper. A snapshot file holds the width and height as little-endian 32-bit
 * integers, then the picture's row bytes with their pad. Each test gets a fresh temporary folder
 * that is removed afterwards. The byte helpers read and write files directly, so tests can compare
 * files byte for byte and forge corrupt ones. RecordingHost, installed through ScopedHost, counts
 * the message pumps, progress steps and wait-cursor calls that reading and writing make.
 */
#include "core/Errors.h"
#include "core/Numeric.h"
#include "core/RecordingHost.h"
#include "core/TempFiles.h"
#include "image/QvImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class SnapshotFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X's in place with a unique name, so the buffer must be
        // writable; if it fails, ASSERT stops the test before any file is touched.
        std::string tmpl = (fs::temp_directory_path() / "kuorin-snap-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
    }
    // Removes the folder with every file the test wrote, including files left after a failed
    // expectation.
    void TearDown() override { fs::remove_all(dir); }

    std::string path(const std::string& name) const { return (fs::path(dir) / name).string(); }

    static std::vector<uint8_t> readAll(const std::string& p)
    {
        std::ifstream in(p, std::ios::binary);
        // Raw bytes with no whitespace skipping; a file that cannot be opened yields an empty
        // vector.
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
    static void writeAll(const std::string& p, const std::vector<uint8_t>& bytes)
    {
        // Truncation lets a shorter forged file fully replace an earlier one, as the corrupt cases
        // reuse one name.
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    static void putLE32(std::vector<uint8_t>& v, int32_t x)
    {
        // Low byte first: -3 becomes FD FF FF FF and 2 becomes 02 00 00 00.
        for (int i = 0; i < 4; ++i)
            v.push_back(static_cast<uint8_t>(uint32_t(x) >> (8 * i)));
    }
    static std::vector<uint8_t> header(int32_t w, int32_t h)
    {
        std::vector<uint8_t> v;
        putLE32(v, w);
        putLE32(v, h);
        return v;
    }

    // A picture in pixels whose bytes count up from `first` (pad bytes included).
    static void makePicture(CQvImage& img, int w, int h, uint8_t first)
    {
        img.width = w;
        img.height = h;
        img.bytesPerPixel = 3;
        img.pixels = CQvImage::AllocPictureBuffer(w, h);
        // BufferSize counts the padded rows: at 3 × 2, each 9-byte row pads to 12, giving 24 bytes
        // that take the values first .. first + 23.
        for (size_t i = 0; i < img.BufferSize(); ++i)
            img.pixels[i] = static_cast<uint8_t>(first + i);
    }
    static std::vector<uint8_t> bytesOf(const uint8_t* p, size_t n) { return {p, p + n}; }

    std::string dir;
};

} // namespace

TEST_F(SnapshotFiles, OnePixelGivesTwelveBytes)
{
    CQvImage img;
    img.width = img.height = 1;
    img.bytesPerPixel = 3;
    img.pixels = CQvImage::AllocPictureBuffer(1, 1);
    img.pixels[0] = 30;   // blue
    img.pixels[1] = 20;
    img.pixels[2] = 10;
    img.WriteTempFile(path("one.tmp"));
    // Eight header bytes give width 1 and height 1, then the three colour bytes and one pad byte
    // that rounds the row to four.
    EXPECT_EQ(readAll(path("one.tmp")), (std::vector<uint8_t>{1, 0, 0, 0, 1, 0, 0, 0, 30, 20, 10, 0}));
}

TEST_F(SnapshotFiles, RoundTripAndSizeReaders)
{
    core::RecordingHost rec;
    core::ScopedHost scoped(rec);
    // A non-empty range means any progress step would show up in rec.pos.
    rec.setProgressRange(0, 100);
    CQvImage src;
    makePicture(src, 3, 2, 1);
    src.WriteTempFile(path("a.tmp"));
    EXPECT_EQ(rec.pumps, 2);        // drains before each row...
    EXPECT_EQ(rec.pos, 0);          // ...but does not step progress
    EXPECT_EQ(rec.showCount, 0);

    const std::vector<uint8_t> file = readAll(path("a.tmp"));
    // 8 header bytes plus two rows padded from 9 to 12 bytes.
    ASSERT_EQ(file.size(), 8u + 24u);
    EXPECT_EQ(std::vector<uint8_t>(file.begin() + 8, file.end()), bytesOf(src.pixels, 24));
    EXPECT_EQ(CQvImage::ReadTempFileWidth(path("a.tmp")), 3);
    EXPECT_EQ(CQvImage::ReadTempFileHeight(path("a.tmp")), 2);

    CQvImage dst;
    dst.ReadTempFile(path("a.tmp"));
    EXPECT_EQ(dst.width, 3);
    EXPECT_EQ(dst.height, 2);
    EXPECT_EQ(dst.bytesPerPixel, 0);   // readers leave it to the caller
    ASSERT_NE(dst.pixels, nullptr);
    EXPECT_EQ(bytesOf(dst.pixels, 24), bytesOf(src.pixels, 24));

    CQvImage base;
    base.ReadTempFileToBase(path("a.tmp"));
    // Reading to the base fills only basePixels and leaves pixels unallocated.
    EXPECT_EQ(base.pixels, nullptr);
    ASSERT_NE(base.basePixels, nullptr);
    EXPECT_EQ(bytesOf(base.basePixels, 24), bytesOf(src.pixels, 24));
}

// Of the same size, the other buffers are kept; of another size, those that no longer
// match are freed rather than left to be read past their end.
TEST_F(SnapshotFiles, ReadingAnotherSizeReplacesThePictureAndFreesStaleBuffers)
{
    CQvImage small;
    makePicture(small, 2, 2, 50);
    small.WriteTempFile(path("small.tmp"));

    CQvImage img;
    makePicture(img, 3, 2, 1);
    img.basePixels = CQvImage::AllocPictureBuffer(3, 2);
    img.overPixels = CQvImage::AllocPictureBuffer(3, 2);
    img.maskPixels = CQvImage::AllocPictureBuffer(3, 2);
    img.WriteTempFile(path("same.tmp"));
    // Kept so the check below can show that a same-size read reuses the base buffer instead of
    // replacing it.
    uint8_t* const base = img.basePixels;
    img.ReadTempFile(path("same.tmp"));
    EXPECT_EQ(img.basePixels, base);
    EXPECT_FALSE(img.IsOverEmpty() || img.IsMaskEmpty());

    img.ReadTempFile(path("small.tmp"));
    EXPECT_EQ(img.width, 2);
    EXPECT_EQ(img.height, 2);
    EXPECT_EQ(bytesOf(img.pixels, 16), bytesOf(small.pixels, 16));
    EXPECT_TRUE(img.IsBaseEmpty() && img.IsOverEmpty() && img.IsMaskEmpty());

    CQvImage toBase;
    makePicture(toBase, 3, 2, 1);
    toBase.overPixels = CQvImage::AllocPictureBuffer(3, 2);
    toBase.ReadTempFileToBase(path("small.tmp"));
    EXPECT_EQ(toBase.width, 2);
    EXPECT_EQ(toBase.pixels, nullptr);
    EXPECT_TRUE(toBase.IsOverEmpty());
    EXPECT_EQ(bytesOf(toBase.basePixels, 16), bytesOf(small.pixels, 16));
}

TEST_F(SnapshotFiles, CorruptHeadersAreRefusedWithoutChange)
{
    std::vector<uint8_t> rows(24, 7);
    // Appends the first n of 24 row bytes, so most cases differ only in the header; 24 is exactly
    // what a 3 × 2 picture needs.
    auto withRows = [&](std::vector<uint8_t> h, size_t n) {
        h.insert(h.end(), rows.begin(), rows.begin() + std::ptrdiff_t(n));
        return h;
    };
    struct Case { const char* name; std::vector<uint8_t> bytes; };
    // The huge and int-max cases claim far more rows than the 24 bytes that follow, and rows
    // truncated is one byte short.
    const Case cases[] = {
        {"negative width", withRows(header(-3, 2), 24)},
        {"negative height", withRows(header(3, -2), 24)},
        {"zero width", withRows(header(0, 2), 24)},
        {"huge", withRows(header(100000, 100000), 24)},
        {"int max", withRows(header(2147483647, 2147483647), 24)},
        {"rows truncated", withRows(header(3, 2), 23)},
        {"header truncated", {3, 0, 0, 0, 2}},
        {"empty", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeAll(path("bad.tmp"), c.bytes);
        CQvImage img;
        // Each case starts from a 2 × 1 picture with a base, so any partial change to size,
        // buffers or bytes would show.
        makePicture(img, 2, 1, 9);
        img.basePixels = CQvImage::AllocPictureBuffer(2, 1);
        uint8_t* const pixels = img.pixels;
        uint8_t* const base = img.basePixels;
        EXPECT_THROW(img.ReadTempFile(path("bad.tmp")), core::FileError);
        EXPECT_THROW(img.ReadTempFileToBase(path("bad.tmp")), core::FileError);
        EXPECT_EQ(img.width, 2);
        EXPECT_EQ(img.height, 1);
        EXPECT_EQ(img.pixels, pixels);
        EXPECT_EQ(img.basePixels, base);
        EXPECT_EQ(img.pixels[0], 9);
    }
    // The size readers only report what is stored; a file without a whole header fails.
    writeAll(path("neg.tmp"), header(-3, 2));
    // A negative width is returned as stored, with no check.
    EXPECT_EQ(CQvImage::ReadTempFileWidth(path("neg.tmp")), -3);
    writeAll(path("short.tmp"), {1, 0, 0, 0, 1});
    EXPECT_THROW(CQvImage::ReadTempFileHeight(path("short.tmp")), core::FileError);
}

TEST_F(SnapshotFiles, MissingFilesAndAbsentBuffers)
{
    CQvImage img;
    EXPECT_THROW(img.ReadTempFile(path("missing.tmp")), core::FileError);
    EXPECT_THROW(CQvImage::ReadTempFileWidth(path("missing.tmp")), core::FileError);
    // The picture has neither pixels nor a base, and the file is missing.
    EXPECT_THROW(img.ReadBaseRows(path("missing.tmp")), core::FileError);   // no base either
    EXPECT_EQ(img.width, 0);
    CQvImage solid(2, 2, 1, 2, 3);
    // A failed read must leave the existing base bytes as they were.
    EXPECT_THROW(solid.ReadBaseRows(path("missing.tmp")), core::FileError);
    EXPECT_EQ(solid.basePixels[0], 3);

    // Writing without a picture is refused before an existing file is truncated.
    writeAll(path("keep.tmp"), {1, 2, 3});
    EXPECT_THROW(img.WriteTempFile(path("keep.tmp")), core::FileError);
    EXPECT_THROW(img.WriteBaseRows(path("keep.tmp")), core::FileError);
    EXPECT_EQ(readAll(path("keep.tmp")), (std::vector<uint8_t>{1, 2, 3}));

    CQvImage pic;
    makePicture(pic, 1, 1, 0);
    // Opening fails because the folder does not exist.
    EXPECT_THROW(pic.WriteTempFile(path("no-such-folder/x.tmp")), core::FileError);

    // Deleting a missing file must not throw.
    CQvImage::DeleteFileIfExists(path("missing.tmp"));   // nothing happens
    CQvImage::DeleteFileIfExists(path("keep.tmp"));
    EXPECT_FALSE(fs::exists(path("keep.tmp")));
}

TEST_F(SnapshotFiles, RawRowsRoundTripWithRowSteps)
{
    core::RecordingHost rec;
    core::ScopedHost scoped(rec);
    rec.setProgressRange(0, 10);
    // Each base byte differs: 3 × 4 at 12 padded bytes per row is 48 bytes, and i × 3 reaches only
    // 141.
    CQvImage img(3, 4, 10, 20, 30);
    for (size_t i = 0; i < img.BufferSize(); ++i)
        img.basePixels[i] = static_cast<uint8_t>(i * 3);
    const std::vector<uint8_t> original = bytesOf(img.basePixels, img.BufferSize());

    img.WriteBaseRows(path("-1.tmp"));
    EXPECT_EQ(readAll(path("-1.tmp")), original);   // no header
    // One progress step per row: four rows give position 4.
    EXPECT_EQ(rec.pos, 4);
    EXPECT_EQ(rec.pumps, 4);
    EXPECT_EQ(rec.showCount, 1);   // hidden at first: shown by the first row

    std::fill(img.basePixels, img.basePixels + img.BufferSize(), 0xAA);
    img.ReadBaseRows(path("-1.tmp"));
    EXPECT_EQ(bytesOf(img.basePixels, img.BufferSize()), original);
    // Reading adds four more steps to reach 8; waitBegins of 8 with depth 0 shows each wait begin
    // was matched by an end.
    EXPECT_EQ(rec.pos, 8);
    EXPECT_EQ(rec.waitBegins, 8);
    EXPECT_EQ(rec.waitDepth, 0);
    EXPECT_FALSE(rec.mainWindowEnabled);   // the calling command enables it again

    // Rows, and the rest of a row, that a short file lacks read as zeros.
    std::vector<uint8_t> shortFile(original.begin(), original.begin() + 12 + 5);
    writeAll(path("short.tmp"), shortFile);
    std::fill(img.basePixels, img.basePixels + img.BufferSize(), 0xAA);
    img.ReadBaseRows(path("short.tmp"));
    std::vector<uint8_t> expected(img.BufferSize(), 0);
    std::copy(shortFile.begin(), shortFile.end(), expected.begin());
    EXPECT_EQ(bytesOf(img.basePixels, img.BufferSize()), expected);
}

TEST(TempFilePath, NamesInTheWorkFolder)
{
    struct Case { int n; const char* name; };
    // The number is written with its sign, so -1 gives kvq_temp_-1.tmp.
    for (Case c : {Case{-1, "/work/kvq_temp_-1.tmp"}, Case{0, "/work/kvq_temp_0.tmp"},
                   Case{12, "/work/kvq_temp_12.tmp"}})
        EXPECT_EQ(core::TempFilePath("/work", c.n), c.name);
}
