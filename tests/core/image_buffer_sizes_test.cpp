// A buffer made for another size counts as absent: after a resample or a quarter turn,
// the base (left at the old size), an old overlay and an old mask are never read at the
// new size. Run in the sanitizer build, any read past one of them fails the test.
#include "core/Errors.h"
#include "core/Numeric.h"
#include "core/RecordingHost.h"
#include "core/Region.h"
#include "image/Ik5.h"
#include "image/QvImage.h"
#include "support/FilterPicture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

using testing_support::makeLayers;

namespace {


struct Change {
    const char* name;
    std::function<void(CQvImage&)> apply;
};

// Every size change of the picture object: small to large, so that an old buffer read at
// the new size would run past its end.
const std::vector<Change>& changes()
{
    static const std::vector<Change> c = {
        {"area-average enlarge", [](CQvImage& i) { i.ResampleAreaAverage(9, 7); }},
        {"bilinear enlarge", [](CQvImage& i) { i.ResampleBilinear(9, 7); }},
        {"turn right", [](CQvImage& i) { i.TurnRight90(); }},
        {"turn left", [](CQvImage& i) { i.TurnLeft90(); }},
    };
    return c;
}

} // namespace

TEST(BufferSizes, OldBuffersCountAsAbsentAfterTheSizeChanges)
{
    for (const Change& change : changes()) {
        SCOPED_TRACE(change.name);
        core::RecordingHost host;
        core::ScopedHost scoped(host);
        CQvImage img;
        makeLayers(img, 5, 2);   // stride 16; turned, 2 × 5 with stride 8
        change.apply(img);
        ASSERT_NE(img.width, 5);
        EXPECT_TRUE(img.HasPixels());
        EXPECT_TRUE(img.IsBaseEmpty());
        EXPECT_TRUE(img.IsOverEmpty());
        EXPECT_TRUE(img.IsMaskEmpty());

        const std::vector<uint8_t> before(img.pixels, img.pixels + img.BufferSize());
        auto unchanged = [&] {
            return std::vector<uint8_t>(img.pixels, img.pixels + img.BufferSize()) == before;
        };

        EXPECT_EQ(img.RevertToBase(), nullptr);
        EXPECT_TRUE(unchanged());
        img.CopyOverToPixels();
        EXPECT_TRUE(unchanged());
        img.CopyBaseToOver();        // no base of this size: nothing to copy
        EXPECT_TRUE(img.IsOverEmpty());
        img.CopyOverToBase();
        EXPECT_TRUE(img.IsBaseEmpty());
        img.maskDirty = 1;
        img.Compose();
        EXPECT_TRUE(unchanged());
        img.InvertMask();
        EXPECT_THROW(img.WriteBaseRows("/dev/null"), core::FileError);
        EXPECT_THROW(img.ReadBaseRows("/dev/null"), core::FileError);

        // A mask added to now starts a new one of the picture's size.
        img.AddMaskRegion(core::RectRegion(0, 0, 1, 1));
        EXPECT_TRUE(img.HasMask());
        // Copies from the pixels make buffers of the new size, and they work again.
        img.CopyPixelsToOver();
        EXPECT_TRUE(img.HasOver());
        img.CommitToBase();
        ASSERT_TRUE(img.HasBase());
        ASSERT_NE(img.RevertToBase(), nullptr);
        EXPECT_TRUE(unchanged());
        img.Compose();
        EXPECT_TRUE(unchanged());   // base and over are both the pixels
    }
}

TEST(BufferSizes, OperationsThatReadTheBaseSkipAStaleOne)
{
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage img;
    makeLayers(img, 3, 3);
    img.TurnRight90();   // square: same size, the base is fine
    EXPECT_FALSE(img.IsBaseEmpty());

    CQvImage wide;
    makeLayers(wide, 6, 1);
    wide.TurnLeft90();
    wide.FreePixels();
    // No pixels to commit: the stale base is dropped rather than read at 1 × 6.
    wide.ShiftTowardColor(0x00FFFFFF, 50);
    EXPECT_EQ(wide.basePixels, nullptr);
    wide.MapChannelLevelsBlend(0, 255, 0, 255, 1, 50);
    wide.ResampleBilinear(4, 4);
    EXPECT_EQ(wide.width, 1);
    EXPECT_EQ(wide.height, 6);
}

TEST(BufferSizes, SnapshotOfTheTurnedPictureHasItsSize)
{
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    testing_support::TempFolder dir;
    CQvImage img;
    makeLayers(img, 5, 2);
    img.TurnRight90();
    img.WriteTempFile(dir.file("t.tmp"));
    EXPECT_EQ(CQvImage::ReadTempFileWidth(dir.file("t.tmp")), 2);
    EXPECT_EQ(CQvImage::ReadTempFileHeight(dir.file("t.tmp")), 5);

    // Read back into a picture of the old size: its other buffers go, the rows come in.
    CQvImage back;
    makeLayers(back, 5, 2);
    back.ReadTempFile(dir.file("t.tmp"));
    EXPECT_EQ(back.width, 2);
    EXPECT_TRUE(back.HasPixels());
    EXPECT_TRUE(back.IsBaseEmpty());
    EXPECT_TRUE(back.IsMaskEmpty());
    EXPECT_EQ(std::memcmp(back.pixels, img.pixels, img.BufferSize()), 0);
}

TEST(BufferSizes, LoadingFreesABaseOfAnotherSize)
{
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    testing_support::TempFolder dir;
    LoadIk5LibrariesFrom(KUORIN_BIN_DIR);
    CQvImage photo;
    makeLayers(photo, 8, 4);
    ASSERT_TRUE(photo.SaveJpeg(dir.file("p.jpg")));

    CQvImage other;
    makeLayers(other, 5, 2);
    ASSERT_TRUE(other.LoadImageFile(dir.file("p.jpg")));
    EXPECT_EQ(other.width, 8);
    EXPECT_EQ(other.basePixels, nullptr);
    EXPECT_TRUE(other.IsOverEmpty());
    EXPECT_TRUE(other.IsMaskEmpty());
    other.Compose();   // the old overlay and mask are not read at 8 × 4
    EXPECT_TRUE(other.HasPixels());

    CQvImage same;
    makeLayers(same, 8, 4);
    ASSERT_TRUE(same.LoadImageFile(dir.file("p.jpg")));
    EXPECT_TRUE(same.HasBase());   // a base of the loaded size stays
    FreeIk5Libraries();
}
