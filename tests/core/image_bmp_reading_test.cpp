// BMP reading into the base (with a white overlay and a half mask), the overlay and the
// mask, and combining a file into the mask; size and format messages, refused headers,
// and files shorter than their headers promise.
#include "core/Errors.h"
#include "core/Numeric.h"
#include "core/RecordingHost.h"
#include "image/QvImage.h"

#include "support/BmpBytes.h"
#include "support/FilterHost.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

using testing_support::BmpBytes;

namespace {

// Each message is compared whole against what the host records, so a change to a reader's wording
// must be made here too. This one is expected when an overlay, mask or combine file's header gives
// a size other than the picture's.
const std::string kSizeDiffers = "編集中の画像とサイズが異なります。\nファイルを読み込むことができません。";
// Only the mask reader and the combiner show this text for a 32-bit file. For the same file the
// base reader throws instead, and the overlay reader says nothing.
const std::string kUnsupported = "非対応のファイル形式です。\nファイルを読み込むことができません。";

// 24-bit rows of a w × h file: bytes depend on column, buffer row and channel; pad bytes
// are 0xEE so that a byte-for-byte copy shows.
std::vector<uint8_t> rows24(int w, int h)
{
    // Both the file rows and the picture buffers use this stride. Width 3 gives 9 pixel bytes
    // padded to 12, so rows24(3, 2) is 24 bytes, and bytes 9 to 11 and 21 to 23 keep 0xEE.
    const size_t stride = core::stride24(w);
    std::vector<uint8_t> d(stride * size_t(h), 0xEE);
    for (int r = 0; r < h; ++r)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                d[size_t(r) * stride + size_t(x) * 3 + size_t(c)] = uint8_t(x * 40 + r * 7 + c + 1);
    return d;
}

// Only the size and the rows are set. The cases below count 54 header bytes before the rows of
// such a file.
BmpBytes file24(int w, int h)
{
    BmpBytes b;
    b.width = w;
    b.height = h;
    b.pixelData = rows24(w, h);
    return b;
}

// An 8-bit file with index (x + 3 r) % 256 at column x, buffer row r and the given table.
BmpBytes file8(int w, int h, std::vector<uint8_t> palette)
{
    BmpBytes b;
    b.width = w;
    b.height = h;
    b.bitCount = 8;
    b.palette = std::move(palette);
    // 8-bit rows pad to a multiple of four, so width 5 has stride 8 and three rows take 24 bytes.
    const size_t stride = size_t((w + 3) & ~3);
    b.pixelData.assign(stride * size_t(h), 0);
    for (int r = 0; r < h; ++r)
        for (int x = 0; x < w; ++x)
            b.pixelData[size_t(r) * stride + size_t(x)] = uint8_t(x + 3 * r);
    return b;
}

// A colour table whose entries all differ: entry i is (i, 255 - i, i / 2) as blue, green, red.
std::vector<uint8_t> colourPalette()
{
    // There are 256 four-byte entries, and the fourth byte of each stays zero. Entry 200, for
    // example, is blue 200, green 55, red 100.
    std::vector<uint8_t> p(1024, 0);
    for (int i = 0; i < 256; ++i) {
        p[size_t(i) * 4 + 0] = uint8_t(i);
        p[size_t(i) * 4 + 1] = uint8_t(255 - i);
        p[size_t(i) * 4 + 2] = uint8_t(i / 2);
    }
    return p;
}

// The four buffers of a picture, filled with distinct bytes, so that any change shows.
struct Picture {
    // The buffers are filled directly rather than by a reader, so every reader under test finds
    // all four present at w × h.
    CQvImage img;
    Picture(int w, int h)
    {
        img.width = w;
        img.height = h;
        // BufferSize depends on width, height and bytesPerPixel. They must therefore be set before
        // the loop sizes its memset.
        img.bytesPerPixel = 3;
        // With fills of 11, 22, 33 and 44, any byte shows which buffer it came from. An untouched
        // current picture reads as all 11.
        const std::initializer_list<std::pair<uint8_t**, int>> buffers = {
            {&img.pixels, 11}, {&img.basePixels, 22}, {&img.overPixels, 33}, {&img.maskPixels, 44}};
        for (auto [buf, v] : buffers) {
            *buf = CQvImage::AllocPictureBuffer(w, h);
            std::memset(*buf, v, img.BufferSize());
        }
    }
    static std::vector<uint8_t> copy(const CQvImage& i, const uint8_t* b)
    {
        // A missing buffer becomes an empty vector. Two states lacking the same buffer then
        // compare equal, and a freed buffer differs from any present one.
        return b ? std::vector<uint8_t>(b, b + i.BufferSize()) : std::vector<uint8_t>{};
    }
    // Everything a reader might change.
    struct State {
        int width, height;
        std::vector<uint8_t> pixels, base, over, mask;
        // This field is part of the state because readers that compose or reset the mask change
        // it.
        uint8_t maskDirty;
        bool operator==(const State&) const = default;
    };
    State state() const
    {
        // The state holds copies, so a later change to the buffers leaves a saved "before" as it
        // was.
        return {img.width, img.height, copy(img, img.pixels), copy(img, img.basePixels),
                copy(img, img.overPixels), copy(img, img.maskPixels), img.maskDirty};
    }
};

class BmpReading : public ::testing::Test {
protected:
    // Each test writes the same default name inside its own temporary folder and rewrites the file
    // on every loop round.
    std::string path(const char* name = "f.bmp") const { return dir.file(name); }
    testing_support::TempFolder dir;
    core::RecordingHost host;
    // While the fixture lives, the readers report to host. That is why the tests check host's
    // messages, status texts and progress.
    core::ScopedHost scoped{host};
};

// Pixel (x, buffer row r) of an 8-bit file through its table, as blue, green, red.
std::vector<uint8_t> expected8(int w, int h, const std::vector<uint8_t>& palette)
{
    // The result is 24-bit even for an 8-bit file. Width 5 gives 15 bytes padded to 16, which is
    // why the tests index such rows by r × 16.
    const size_t stride = core::stride24(w);
    std::vector<uint8_t> d(stride * size_t(h), 0);
    for (int r = 0; r < h; ++r)
        for (int x = 0; x < w; ++x) {
            // This repeats file8's index, (x + 3 r) kept to a byte.
            const int index = (x + 3 * r) & 255;
            // Only the first three bytes of the entry (blue, green, red) are copied. The table's
            // fourth byte is dropped.
            std::memcpy(&d[size_t(r) * stride + size_t(x) * 3], &palette[size_t(index) * 4], 3);
        }
    return d;
}

} // namespace

TEST_F(BmpReading, TwentyFourBitFileBecomesBaseWithWhiteOverlayAndHalfMask)
{
    file24(3, 2).write(path());
    CQvImage img;
    // This reader returns nothing. It reports failure by throwing FileError, as the refusal tests
    // show.
    img.LoadBitmapAsBase(path());
    ASSERT_EQ(img.width, 3);
    ASSERT_EQ(img.height, 2);
    EXPECT_EQ(img.bytesPerPixel, 3);
    // The 0xEE pad bytes arrive too, so the base takes the file rows whole, padding included.
    EXPECT_EQ(Picture::copy(img, img.basePixels), rows24(3, 2)) << "rows byte for byte, pads included";
    // Each 12-byte row is white in its 9 pixel bytes and zero in its 3 pad bytes.
    const std::vector<uint8_t> whiteOver = {255, 255, 255, 255, 255, 255, 255, 255, 255, 0, 0, 0,
                                            255, 255, 255, 255, 255, 255, 255, 255, 255, 0, 0, 0};
    EXPECT_EQ(Picture::copy(img, img.overPixels), whiteOver);
    // Only the 9 pixel bytes of each row are checked for 128; the pads are left unasserted.
    for (int r = 0; r < 2; ++r)
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(img.maskPixels[size_t(r) * 12 + size_t(i)], 128);
    // A dirty mask together with a null current picture means the next drawing must compose base,
    // overlay and mask.
    EXPECT_EQ(img.maskDirty, 1);
    EXPECT_EQ(img.pixels, nullptr) << "the next drawing composes";
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(BmpReading, BaseOfAnotherSizeDropsTheOldCurrentPicture)
{
    struct Case {
        int w, h;
        bool pixelsKept;
    };
    // Only the file matching the old 4 × 3 keeps the current picture. A different width alone or a
    // different height alone drops it.
    for (Case c : {Case{4, 3, true}, Case{5, 3, false}, Case{4, 2, false}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        Picture p(4, 3);
        file24(c.w, c.h).write(path());
        p.img.LoadBitmapAsBase(path());
        EXPECT_EQ(p.img.width, c.w);
        EXPECT_EQ(p.img.height, c.h);
        if (c.pixelsKept)
            EXPECT_EQ(Picture::copy(p.img, p.img.pixels), std::vector<uint8_t>(p.img.BufferSize(), 11));
        else
            EXPECT_EQ(p.img.pixels, nullptr) << "a current picture of the old size would no longer fit";
        EXPECT_EQ(Picture::copy(p.img, p.img.basePixels), rows24(c.w, c.h));
        // The mask is reset to 128 in every case, including the one of the same size.
        EXPECT_EQ(p.img.maskPixels[0], 128);
    }
}

TEST_F(BmpReading, BaseRefusesFilesOtherThanTwentyFourBitAndKeepsThePicture)
{
    // Only 8 gets a real 8-bit file with a table. The other counts just relabel the 24-bit header.
    for (uint16_t bits : {8, 1, 4, 16, 32}) {
        SCOPED_TRACE(bits);
        BmpBytes b = file24(4, 3);
        b.bitCount = bits;
        if (bits == 8)
            b = file8(4, 3, BmpBytes::greyPalette());
        b.write(path());
        Picture p(2, 2);
        const Picture::State before = p.state();
        // The base reader refuses by throwing, not with a message, and the unchanged state shows
        // it does so before freeing anything.
        EXPECT_THROW(p.img.LoadBitmapAsBase(path()), core::FileError);
        EXPECT_EQ(p.state(), before);
        EXPECT_TRUE(host.messages.empty());
    }
}

TEST_F(BmpReading, EightBitOverlayFollowsTheFileStrideAndTheColourTable)
{
    const auto palette = colourPalette();
    BmpBytes b = file8(5, 3, palette);
    // Five index bytes per row pad to 8, and three rows make 24.
    ASSERT_EQ(b.pixelData.size(), 24u) << "width 5 has a file stride of 8";
    // Buffer row 1 starts at byte 8, so column 4 is byte 12. Its usual index would be 4 + 3 = 7.
    b.pixelData[12] = 200;   // column 4 of row 1
    b.write(path());
    Picture p(5, 3);
    // With no mask there is nothing to compose, so only the overlay changes.
    p.img.FreeMask();   // no composition without a mask
    p.img.LoadOverBitmap(path());
    auto want = expected8(5, 3, palette);
    // In the output, row 1 starts at 16 and column 4 lies 12 bytes in. There entry 200's colour
    // replaces entry 7's.
    std::memcpy(&want[16 + 12], &palette[200 * 4], 3);
    EXPECT_EQ(Picture::copy(p.img, p.img.overPixels), want);
    EXPECT_EQ(Picture::copy(p.img, p.img.pixels), std::vector<uint8_t>(p.img.BufferSize(), 11));
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(BmpReading, TwentyFourBitOverlayComposesWhenAllThreeBuffersArePresent)
{
    file24(3, 2).write(path());
    Picture p(3, 2);
    // With a mask of 255 in every byte, the composed pixels equal the overlay.
    std::memset(p.img.maskPixels, 255, p.img.BufferSize());
    p.img.LoadOverBitmap(path());
    EXPECT_EQ(Picture::copy(p.img, p.img.overPixels), rows24(3, 2));
    // Mask 255 shows the overlay; pads of the current picture stay as they were.
    for (int r = 0; r < 2; ++r)
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(p.img.pixels[size_t(r) * 12 + size_t(i)], rows24(3, 2)[size_t(r) * 12 + size_t(i)]);
    // Byte 9 is the pad of row 0. Composition writes only pixel bytes, so the fill of 11 remains.
    EXPECT_EQ(p.img.pixels[9], 11);
    EXPECT_EQ(p.img.maskDirty, 0);
}

TEST_F(BmpReading, UnsupportedOverlayChangesNothingAndSaysNothing)
{
    BmpBytes b = file24(3, 2);
    b.bitCount = 32;
    // A 3 × 2 picture at 32 bits needs exactly 3 × 4 = 12 bytes a row with no padding, so 24
    // bytes. The refusal therefore comes from the bit count, not from the data length.
    b.pixelData.assign(24, 7);
    b.write(path());
    Picture p(3, 2);
    const Picture::State before = p.state();
    p.img.LoadOverBitmap(path());
    // The overlay reader refuses silently, unlike the mask reader with the same file.
    EXPECT_EQ(p.state(), before);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(BmpReading, GreyEightBitMaskGivesTheIndicesWithProgress)
{
    file8(5, 3, BmpBytes::greyPalette()).write(path());
    Picture p(5, 3);
    // The field is cleared first, so the check afterwards shows that the reader leaves it alone.
    p.img.maskDirty = 0;
    ASSERT_TRUE(p.img.LoadMaskBitmap(path()));
    // Each index is looked up in the same table the file carries.
    EXPECT_EQ(Picture::copy(p.img, p.img.maskPixels), expected8(5, 3, BmpBytes::greyPalette()));
    EXPECT_EQ(p.img.maskDirty, 0) << "the calling command composes";
    EXPECT_EQ(host.statusTexts, std::vector<std::string>{"マスクを開く"});
    // With height 3, the range is 3 and the bar ends at 3 after three pumps. Wait depth 0 means
    // every wait that began has ended.
    EXPECT_EQ(host.upper, 3);
    EXPECT_EQ(host.pos, 3) << "one step a row";
    EXPECT_EQ(host.pumps, 3);
    EXPECT_EQ(host.waitDepth, 0);
    EXPECT_TRUE(host.progressVisible);
}

TEST_F(BmpReading, TwentyFourBitMaskIsReadByteForByte)
{
    file24(3, 2).write(path());
    Picture p(3, 2);
    ASSERT_TRUE(p.img.LoadMaskBitmap(path()));
    // As with the base, a 24-bit mask keeps the file's pad bytes.
    EXPECT_EQ(Picture::copy(p.img, p.img.maskPixels), rows24(3, 2));
}

TEST_F(BmpReading, ThirtyTwoBitMaskIsRefusedWithItsMessage)
{
    BmpBytes b = file24(3, 2);
    b.bitCount = 32;
    b.pixelData.assign(24, 7);
    b.write(path());
    for (bool combine : {false, true}) {
        SCOPED_TRACE(combine);
        host.messages.clear();
        Picture p(3, 2);
        const Picture::State before = p.state();
        // Both the mask reader and the combiner must refuse with the same single message and leave
        // every buffer as it was.
        EXPECT_FALSE(combine ? p.img.CombineMaskBitmap(path(), true) : p.img.LoadMaskBitmap(path()));
        EXPECT_EQ(p.state(), before);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, kUnsupported);
        EXPECT_EQ(host.messages[0].buttons, core::MsgButtons::Ok);
    }
}

TEST_F(BmpReading, CombiningKeepsTheDarkerOrTheLighterByte)
{
    struct Case {
        uint8_t fileGrey;
        bool darker;
        uint8_t result;   // every colour byte of the 100-level mask after combining
    };
    // The mask holds 100 in every colour byte. "Darker" keeps the smaller of mask and file, and
    // "lighter" the larger: a file of 150 gives 100 and 150 respectively.
    const Case cases[] = {
        {255, true, 100},
        {0, true, 0},
        {0, false, 100},
        {255, false, 255},
        {150, true, 100},
        {150, false, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.fileGrey) << (c.darker ? " darker" : " lighter"));
        BmpBytes b = file8(3, 2, BmpBytes::greyPalette());
        // Every byte, pads included, becomes the same index, so every pixel of the file has one
        // grey.
        std::fill(b.pixelData.begin(), b.pixelData.end(), c.fileGrey);
        b.write(path());
        Picture p(3, 2);
        p.img.SetMaskLevel(100);
        p.img.maskDirty = 0;
        // A fresh host per round keeps the status texts and progress counts of earlier rounds out
        // of the checks.
        host = core::RecordingHost{};
        ASSERT_TRUE(p.img.CombineMaskBitmap(path(), c.darker));
        for (int r = 0; r < 2; ++r)
            for (int i = 0; i < 9; ++i)
                EXPECT_EQ(p.img.maskPixels[size_t(r) * 12 + size_t(i)], c.result);
        EXPECT_EQ(p.img.maskDirty, 0);
        EXPECT_EQ(host.statusTexts, std::vector<std::string>{"マスクを開く"});
        // With height 2, two reading steps plus two combining steps give a range and a final
        // position of 4.
        EXPECT_EQ(host.upper, 4) << "reading and combining, one step a row each";
        EXPECT_EQ(host.pos, 4);
    }
}

TEST_F(BmpReading, MaskReadersStartTheBarEmptyAfterAFullOne)
{
    for (bool combine : {false, true}) {
        SCOPED_TRACE(combine ? "combine" : "load");
        file8(3, 2, BmpBytes::greyPalette()).write(path());
        Picture p(3, 2);
        testing_support::FirstStepHost bar;
        core::ScopedHost use{bar};
        bar.setProgressRange(0, 100);
        // The bar is left full as if by an earlier step. A reader that did not restart it would
        // show more than 1 after its first row.
        bar.setProgressPos(100);   // the step before ended full
        ASSERT_TRUE(combine ? p.img.CombineMaskBitmap(path(), true) : p.img.LoadMaskBitmap(path()));
        EXPECT_EQ(bar.posAtFirstDrain, 1) << "one row into an empty bar";
    }
}

TEST_F(BmpReading, CombiningWithoutAMaskDoesNothing)
{
    file24(3, 2).write(path());
    Picture p(3, 2);
    p.img.FreeMask();
    // With no mask there is nothing to combine into. The call returns false, creates no mask and
    // shows no message.
    EXPECT_FALSE(p.img.CombineMaskBitmap(path(), true));
    EXPECT_EQ(p.img.maskPixels, nullptr);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(BmpReading, FileOfAnotherSizeIsRefusedWithItsMessage)
{
    struct Size {
        int w, h;
    };
    // Wider, taller, negative and zero sizes all count as another size. These readers answer them
    // with the size message rather than treating them as a broken header.
    const Size sizes[] = {{4, 2}, {3, 3}, {3, -2}, {-3, 2}, {0, 0}};
    using Reader = std::function<bool(CQvImage&, const std::string&)>;
    // The overlay reader returns nothing, so its lambda returns false to fit the shared shape. Its
    // check rests on the message and the unchanged state.
    const std::pair<const char*, Reader> readers[] = {
        {"overlay", [](CQvImage& i, const std::string& f) { i.LoadOverBitmap(f); return false; }},
        {"mask", [](CQvImage& i, const std::string& f) { return i.LoadMaskBitmap(f); }},
        {"combine", [](CQvImage& i, const std::string& f) { return i.CombineMaskBitmap(f, true); }},
    };
    for (const Size& s : sizes)
        for (const auto& [name, read] : readers) {
            SCOPED_TRACE(testing::Message() << name << " " << s.w << "x" << s.h);
            // The rows match 3 × 2, so the refusal has to come from the header size alone.
            BmpBytes b = file24(3, 2);   // rows of the picture's size, only the header differs
            b.width = s.w;
            b.height = s.h;
            b.write(path());
            Picture p(3, 2);
            const Picture::State before = p.state();
            host = core::RecordingHost{};
            EXPECT_FALSE(read(p.img, path()));
            EXPECT_EQ(p.state(), before);
            ASSERT_EQ(host.messages.size(), 1u);
            EXPECT_EQ(host.messages[0].text, kSizeDiffers);
            // The refusal comes before any progress bar is shown.
            EXPECT_EQ(host.showCount, 0) << "refused before any progress";
        }
}

TEST_F(BmpReading, RefusedHeadersLeaveThePictureUnchanged)
{
    struct Case {
        const char* name;
        std::function<void(BmpBytes&)> damage;
        size_t keepBytes;
        bool sizeFromFile;   // the damage concerns a size only the base reader accepts
    };
    // The two cut-short cases pass 40 and 53 as keepBytes, both under the 54 header bytes. The
    // other cases pass size_t(-1), the largest size_t.
    const Case cases[] = {
        {"headers cut short", [](BmpBytes&) {}, 40, false},
        {"information header cut short", [](BmpBytes&) {}, 53, false},
        {"pixel data past the end", [](BmpBytes& b) { b.pixelOffset = 54 + 24 + 1; }, size_t(-1), false},
        {"pixel data far past the end", [](BmpBytes& b) { b.pixelOffset = 0xFFFFFFF0; }, size_t(-1), false},
        {"negative width", [](BmpBytes& b) { b.width = -3; }, size_t(-1), true},
        {"top-down height", [](BmpBytes& b) { b.height = -2; }, size_t(-1), true},
        {"zero height", [](BmpBytes& b) { b.height = 0; }, size_t(-1), true},
        {"huge size", [](BmpBytes& b) { b.width = 100000; b.height = 100000; }, size_t(-1), true},
        {"largest width", [](BmpBytes& b) { b.width = 0x7FFFFFFF; b.height = 1; }, size_t(-1), true},
    };
    using Reader = std::function<void(CQvImage&, const std::string&)>;
    const std::pair<const char*, Reader> readers[] = {
        {"base", [](CQvImage& i, const std::string& f) { i.LoadBitmapAsBase(f); }},
        {"overlay", [](CQvImage& i, const std::string& f) { i.LoadOverBitmap(f); }},
        {"mask", [](CQvImage& i, const std::string& f) { i.LoadMaskBitmap(f); }},
        {"combine", [](CQvImage& i, const std::string& f) { i.CombineMaskBitmap(f, false); }},
    };
    for (const Case& c : cases)
        for (const auto& [name, read] : readers) {
            // Only the base reader takes its size from the file. The others refuse these cases
            // with the size message, as the previous test covers.
            if (c.sizeFromFile && std::string(name) != "base")
                continue;   // the other readers refuse another size with their message
            SCOPED_TRACE(testing::Message() << c.name << ", " << name);
            BmpBytes b = file24(3, 2);
            c.damage(b);
            b.write(path(), c.keepBytes);
            Picture p(3, 2);
            const Picture::State before = p.state();
            // Every reader, the overlay one included, throws for these and leaves the state
            // unchanged.
            EXPECT_THROW(read(p.img, path()), core::FileError);
            EXPECT_EQ(p.state(), before);
        }
}

TEST_F(BmpReading, MissingFileThrowsFileError)
{
    Picture p(3, 2);
    EXPECT_THROW(p.img.LoadBitmapAsBase(path("none.bmp")), core::FileError);
    EXPECT_THROW(p.img.LoadOverBitmap(path("none.bmp")), core::FileError);
    EXPECT_THROW(p.img.LoadMaskBitmap(path("none.bmp")), core::FileError);
    EXPECT_THROW(p.img.CombineMaskBitmap(path("none.bmp"), true), core::FileError);
    // A folder given as the file name fails the same way as a missing file.
    EXPECT_THROW(p.img.LoadMaskBitmap(dir.path().string()), core::FileError) << "a folder";
}

TEST_F(BmpReading, ShortFilesReadAsFarAsTheyGo)
{
    // 24-bit: the last row and a half are missing and stay zero.
    {
        // Keeping 54 + 12 + 6 bytes leaves row 0 whole and two pixels (6 bytes) of row 1.
        // Everything from byte 12 + 6 = 18 of the base is therefore missing.
        file24(3, 3).write(path(), 54 + 12 + 6);
        CQvImage img;
        img.LoadBitmapAsBase(path());
        std::vector<uint8_t> want = rows24(3, 3);
        std::fill(want.begin() + 18, want.end(), uint8_t(0));
        EXPECT_EQ(Picture::copy(img, img.basePixels), want);
    }
    // 8-bit: missing pixels take entry 0 of the table.
    {
        const auto palette = colourPalette();
        BmpBytes b = file8(5, 3, palette);
        // Entry 0 is set to 9, 8, 7, so missing pixels differ from zero and from every other
        // entry.
        b.palette[0] = 9;
        b.palette[1] = 8;
        b.palette[2] = 7;
        // The file is cut after its 54 header bytes, the 1024-byte table, the 8 bytes of row 0 and
        // 3 bytes of row 1.
        b.write(path(), 54 + 1024 + 8 + 3);   // row 0 whole, three pixels of row 1
        Picture p(5, 3);
        ASSERT_TRUE(p.img.LoadMaskBitmap(path()));
        auto want = expected8(5, 3, b.palette);
        // Row 1 from column 3 on, and all of row 2, take entry 0. The output stride is 16.
        for (int r = 1; r < 3; ++r)
            for (int x = (r == 1 ? 3 : 0); x < 5; ++x)
                std::memcpy(&want[size_t(r) * 16 + size_t(x) * 3], b.palette.data(), 3);
        EXPECT_EQ(Picture::copy(p.img, p.img.maskPixels), want);
    }
    // 8-bit with its table cut short: the entries it lacks are zero, so are the pixels.
    {
        BmpBytes b = file8(2, 1, colourPalette());
        // With no table and an offset of 54, the pixel bytes sit where the table would begin.
        b.pixelOffset = 54;   // the two indices are the first bytes of the table
        b.palette.clear();
        // Only these four bytes follow the header. Entry 1 would start at byte 4, so it is zero,
        // and both pixels use index 1.
        b.pixelData = {1, 1, 0, 0};   // entry 1 lies past the end; entry 0 is 1, 1, 0
        b.write(path());
        Picture p(2, 1);
        ASSERT_TRUE(p.img.LoadMaskBitmap(path()));
        // Both pixels (6 bytes) and the 2 pad bytes of the 8-byte row come out zero.
        EXPECT_EQ(Picture::copy(p.img, p.img.maskPixels), std::vector<uint8_t>(8, 0));
    }
}
