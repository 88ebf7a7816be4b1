/*
 * Tests the 24-bit picture buffers of CQvImage: the row stride and size limit from core, the
 * solid-colour and empty constructors, mask-weighted composition of base and overlay into pixels,
 * whole-buffer copies between the four buffers, filling, freeing and EnsurePixels. Most tests
 * build an image by hand, setting width, height, bytesPerPixel and buffer pointers from
 * AllocPictureBuffer. Composition runs under a RecordingHost installed by ScopedHost, so its
 * progress steps and drains can be counted. Rows are padded to a multiple of four bytes, and
 * several checks pin down which operations touch those pad bytes.
 */
#include "core/Errors.h"
#include "core/Numeric.h"
#include "core/RecordingHost.h"
#include "image/QvImage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Copies n bytes into a vector so that buffers compare with EXPECT_EQ and print their contents on
// failure.
std::vector<uint8_t> bytesOf(const uint8_t* p, size_t n) { return std::vector<uint8_t>(p, p + n); }

// A w × h picture whose buffer holds the given byte everywhere (pad included).
uint8_t* filledBuffer(int w, int h, uint8_t value)
{
    uint8_t* p = CQvImage::AllocPictureBuffer(w, h);
    // Sizing the memset by bufferBytes24 covers the pad bytes as well; for example, 2 × 3 gives
    // stride 8 and 24 bytes.
    std::memset(p, value, core::bufferBytes24(w, h));
    return p;
}

} // namespace

TEST(ImageBuffers, StrideTable)
{
    struct Case { int w; size_t stride; };
    // The stride is 3·w rounded up to a multiple of 4: w 3 gives 9 → 12, w 4 gives exactly 12 and
    // w 5 gives 15 → 16; zero and negative widths give 0.
    for (Case c : {Case{1, 4}, Case{2, 8}, Case{3, 12}, Case{4, 12}, Case{5, 16}, Case{0, 0}, Case{-3, 0}})
        EXPECT_EQ(core::stride24(c.w), c.stride) << c.w;
}

TEST(ImageBuffers, RefusesSizesOverTheCapOrNotPositive)
{
    EXPECT_EQ(core::bufferBytes24(0, 5), 0u);
    EXPECT_EQ(core::bufferBytes24(5, -1), 0u);
    // The stride is 90000 bytes, times 30000 rows, which is over the cap, so the result is 0.
    EXPECT_EQ(core::bufferBytes24(30000, 30000), 0u);                   // 2.7 GB
    EXPECT_EQ(core::bufferBytes24(2147483647, 2147483647), 0u);         // no overflow
    // 4000 pixels × 3 bytes is 12000 bytes, already a multiple of 4, times 3000 rows gives
    // 36,000,000.
    EXPECT_EQ(core::bufferBytes24(4000, 3000), 36000000u);
    // A non-positive size makes AllocPictureBuffer throw its own error type, while an oversized
    // solid picture surfaces as std::bad_alloc from the constructor.
    EXPECT_THROW(CQvImage::AllocPictureBuffer(-1, 10), core::PictureSizeError);
    EXPECT_THROW(CQvImage(100000, 100000, 1, 2, 3), std::bad_alloc);
}

TEST(ImageBuffers, SolidColourConstructorBytes)
{
    CQvImage img(3, 2, 10, 20, 30);
    EXPECT_EQ(img.width, 3);
    EXPECT_EQ(img.height, 2);
    EXPECT_EQ(img.bytesPerPixel, 3);
    EXPECT_EQ(img.bitCount, 24);
    EXPECT_EQ(img.fileName, "ベタ画像");
    // The solid-colour constructor fills only the base; the current picture stays absent.
    EXPECT_EQ(img.pixels, nullptr);
    ASSERT_NE(img.basePixels, nullptr);
    // Bytes are stored in reverse of the constructor's argument order (10, 20, 30 becomes 30, 20,
    // 10); 3 pixels take 9 bytes plus 3 zero pad bytes, giving stride 12 and 24 bytes for two
    // rows.
    const std::vector<uint8_t> row = {30, 20, 10, 30, 20, 10, 30, 20, 10, 0, 0, 0};
    std::vector<uint8_t> both = row;
    both.insert(both.end(), row.begin(), row.end());
    EXPECT_EQ(bytesOf(img.basePixels, 24), both);

    CQvImage empty;
    EXPECT_EQ(empty.width, 0);
    EXPECT_EQ(empty.bytesPerPixel, 0);
    EXPECT_TRUE(empty.IsBaseEmpty() && empty.IsOverEmpty() && empty.IsMaskEmpty());
    EXPECT_EQ(empty.GetRect(), (core::Rect{0, 0, 0, 0}));
    EXPECT_EQ(img.GetRect(), (core::Rect{0, 0, 3, 2}));
}

TEST(ImageBuffers, ComposeTable)
{
    struct Case { uint8_t b, v, m, out; };
    // Expected out is (b·(255−m) + v·m) / 255, truncated; for example, {255, 0, 128} gives
    // 255·127/255 = 127 and {0, 255, 128} gives 128.
    const Case cases[] = {
        {77, 200, 0, 77},      // mask 0 keeps the base
        {77, 200, 255, 200},   // mask 255 takes the overlay
        {0, 255, 128, 128},
        {255, 0, 128, 127},
        {255, 255, 255, 255},
        {100, 50, 51, 90},     // (100·204 + 50·51) / 255 = 90.0
        {1, 0, 1, 0},          // 254 / 255 truncates to 0
    };
    core::RecordingHost rec;
    core::ScopedHost scoped(rec);
    rec.setProgressRange(0, 1000);
    for (const Case& c : cases) {
        CQvImage img;
        img.width = 2;
        img.height = 3;
        img.bytesPerPixel = 3;
        img.basePixels = filledBuffer(2, 3, c.b);
        img.overPixels = filledBuffer(2, 3, c.v);
        img.maskPixels = filledBuffer(2, 3, c.m);
        // Pre-filling pixels with 0xEE makes any write to the pad bytes visible.
        img.pixels = filledBuffer(2, 3, 0xEE);
        const int before = rec.pos;
        img.Compose();
        for (int y = 0; y < 3; ++y) {
            // Width 2 gives stride 8: six colour bytes followed by two pad bytes.
            const uint8_t* row = img.pixels + y * 8;
            for (int i = 0; i < 6; ++i)
                EXPECT_EQ(row[i], c.out) << int(c.b) << " " << int(c.v) << " " << int(c.m);
            EXPECT_EQ(row[6], 0xEE);   // pad bytes are left as they were
            EXPECT_EQ(row[7], 0xEE);
        }
        EXPECT_EQ(rec.pos - before, 3);   // one step per row, without showing or draining
    }
    EXPECT_EQ(rec.showCount, 0);
    EXPECT_EQ(rec.pumps, 0);
}

TEST(ImageBuffers, ComposeAllocatesPixelsWhenAbsent)
{
    CQvImage img;
    img.width = 1;
    img.height = 1;
    img.bytesPerPixel = 3;
    img.basePixels = filledBuffer(1, 1, 10);
    img.overPixels = filledBuffer(1, 1, 250);
    img.maskPixels = filledBuffer(1, 1, 255);
    img.Compose();
    ASSERT_NE(img.pixels, nullptr);
    // Mask 255 takes the overlay's 250 in every channel, while the pad byte is 0 rather than any
    // source's pad value.
    EXPECT_EQ(bytesOf(img.pixels, 4), (std::vector<uint8_t>{250, 250, 250, 0}));
}

// Every whole-buffer operation does nothing when its source is absent; with a source
// it copies all rows, pad bytes included.
TEST(ImageBuffers, WholeBufferOperationsWithAbsentSources)
{
    using Op = void (*)(CQvImage&);
    struct Case {
        const char* name;
        Op op;
        // Pointers to members let one loop drive every source/target pair through the same checks.
        uint8_t* CQvImage::*source;
        uint8_t* CQvImage::*target;
    };
    const Case cases[] = {
        {"CommitToBase", [](CQvImage& i) { i.CommitToBase(); }, &CQvImage::pixels, &CQvImage::basePixels},
        {"RevertToBase", [](CQvImage& i) { i.RevertToBase(); }, &CQvImage::basePixels, &CQvImage::pixels},
        {"CopyBaseToOver", [](CQvImage& i) { i.CopyBaseToOver(); }, &CQvImage::basePixels, &CQvImage::overPixels},
        {"CopyOverToBase", [](CQvImage& i) { i.CopyOverToBase(); }, &CQvImage::overPixels, &CQvImage::basePixels},
        {"CopyOverToPixels", [](CQvImage& i) { i.CopyOverToPixels(); }, &CQvImage::overPixels, &CQvImage::pixels},
        {"CopyPixelsToOver", [](CQvImage& i) { i.CopyPixelsToOver(); }, &CQvImage::pixels, &CQvImage::overPixels},
        {"CopyPixelsToMask", [](CQvImage& i) { i.CopyPixelsToMask(); }, &CQvImage::pixels, &CQvImage::maskPixels},
    };
    const size_t bytes = core::bufferBytes24(3, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Absent source, existing target: target untouched.
        CQvImage img;
        img.width = 3;
        img.height = 2;
        img.bytesPerPixel = 3;
        // Only the target is allocated, so the operation sees a null source.
        img.*c.target = filledBuffer(3, 2, 9);
        uint8_t* const kept = img.*c.target;
        c.op(img);
        EXPECT_EQ(img.*c.source, nullptr);
        EXPECT_EQ(img.*c.target, kept);
        EXPECT_EQ(bytesOf(kept, bytes), std::vector<uint8_t>(bytes, 9));

        // Present source: the target becomes a full copy.
        CQvImage full;
        full.width = 3;
        full.height = 2;
        full.bytesPerPixel = 3;
        full.*c.source = filledBuffer(3, 2, 0);
        // Distinct values 1..24, pad bytes included, show that the copy keeps byte order and
        // carries the pads along.
        for (size_t i = 0; i < bytes; ++i)
            (full.*c.source)[i] = static_cast<uint8_t>(i + 1);
        c.op(full);
        ASSERT_NE(full.*c.target, nullptr);
        // The target must be its own allocation, not an alias of the source.
        EXPECT_NE(full.*c.target, full.*c.source);
        EXPECT_EQ(bytesOf(full.*c.target, bytes), bytesOf(full.*c.source, bytes));
    }

    CQvImage img;
    img.width = 3;
    img.height = 2;
    img.pixels = filledBuffer(3, 2, 5);
    uint8_t* const kept = img.pixels;
    EXPECT_EQ(img.RevertToBase(), nullptr);   // no base: NULL, pixels kept
    EXPECT_EQ(img.pixels, kept);

    CQvImage noPixels;
    noPixels.width = 3;
    noPixels.height = 2;
    // Without a base buffer, FillBase creates nothing.
    noPixels.FillBase(255, 255, 255);
    EXPECT_TRUE(noPixels.IsBaseEmpty());
    // With no base, overlay or mask, Compose leaves pixels null.
    noPixels.Compose();   // no sources at all
    EXPECT_EQ(noPixels.pixels, nullptr);
}

TEST(ImageBuffers, FillBaseAndFrees)
{
    CQvImage img;
    img.width = 3;
    img.height = 2;
    img.bytesPerPixel = 3;
    img.pixels = filledBuffer(3, 2, 1);
    img.basePixels = filledBuffer(3, 2, 7);
    // FillBase writes its arguments in the given order, unlike the constructor, and zeroes the
    // pads, overwriting the 7s.
    img.FillBase(1, 2, 3);
    const std::vector<uint8_t> row = {1, 2, 3, 1, 2, 3, 1, 2, 3, 0, 0, 0};
    EXPECT_EQ(bytesOf(img.basePixels, 12), row);
    EXPECT_EQ(bytesOf(img.basePixels + 12, 12), row);

    img.overPixels = filledBuffer(3, 2, 1);
    img.maskPixels = filledBuffer(3, 2, 1);
    img.FreeOver();
    img.FreeMask();
    img.FreeBase();
    img.FreeBase();   // twice is harmless
    EXPECT_TRUE(img.IsBaseEmpty() && img.IsOverEmpty() && img.IsMaskEmpty());
    // Freeing base, overlay and mask leaves the current picture alone.
    EXPECT_NE(img.pixels, nullptr);
}

// Filters write into pixels; when it is absent they get a zero-filled buffer, so what
// they leave unwritten is black. An existing buffer is kept.
TEST(ImageBuffers, EnsurePixelsGivesBlackOrKeeps)
{
    CQvImage img(2, 2, 200, 200, 200);
    img.EnsurePixels();
    ASSERT_NE(img.pixels, nullptr);
    // 2 × 2 gives stride 8 and 16 bytes, all zero even though the base is 200.
    EXPECT_EQ(bytesOf(img.pixels, 16), std::vector<uint8_t>(16, 0));
    uint8_t* const kept = img.pixels;
    img.pixels[0] = 42;
    img.EnsurePixels();
    EXPECT_EQ(img.pixels, kept);
    EXPECT_EQ(img.pixels[0], 42);
}
