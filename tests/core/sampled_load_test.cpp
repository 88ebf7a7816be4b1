// The fast mode's sampled load decodes only the rows it samples; its bytes must be those
// of sampling a whole decode, for every subsampling and for pictures smaller than the cell.
#include "core/Numeric.h"
#include "core/RecordingHost.h"
#include "image/Ik5.h"
#include "image/QvImage.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

namespace {

// A JPEG of w × h with detail in every row, so a wrong row shows.
std::string writeJpeg(const std::string& path, int w, int h, int subsamp, bool progressive = false)
{
    // Rows from the top, three bytes each; all three channels depend on y, so a misplaced row
    // changes every channel.
    std::vector<unsigned char> rgb(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned char* p = &rgb[(size_t(y) * size_t(w) + size_t(x)) * 3];
            p[0] = uint8_t((x * 7 + y * 3) & 0xFF);
            p[1] = uint8_t((y * 11) & 0xFF);
            p[2] = uint8_t(((x ^ y) * 5) & 0xFF);
        }
    tjhandle tj = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    // Pitch 0 makes TurboJPEG take rows of w × 3 bytes; subsamp sets the chroma subsampling and 85
    // the quality.
    const int ok = tjCompress2(tj, rgb.data(), w, 0, h, TJPF_RGB, &jpeg, &size, subsamp, 85,
                               progressive ? TJFLAG_PROGRESSIVE : 0);
    tjDestroy(tj);
    EXPECT_EQ(ok, 0) << tjGetErrorStr();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(jpeg), std::streamsize(size));
    tjFree(jpeg);
    return path;
}

// Nearest-neighbour sampling of a whole decode, as the picture rows count from the bottom.
std::vector<uint8_t> sampleWholeDecode(const std::string& path, int w, int h)
{
    CQvImage full;
    // A failed decode yields an empty vector, which no loaded picture's bytes can equal.
    if (!full.LoadImageFile(path))
        return {};
    // Factors from the decoded size to the cell, e.g. 1600 / 40 = 40 across.
    const double kx = double(full.width) / w;
    const double ky = double(full.height) / h;
    // Rows take core::stride24's length and start zeroed, so bytes past each row's pixels stay 0.
    const size_t stride = core::stride24(w);
    std::vector<uint8_t> out(stride * size_t(h), 0);
    for (int y = 0; y < h; ++y) {
        // Truncated source row, clamped to the last: 1200 rows into 30 gives ky = 40 and row y
        // reads row 40y; 20 rows into 40 gives ky = 0.5, so each source row repeats twice.
        const int sy = std::min(core::truncToInt(y * ky), full.height - 1);
        for (int x = 0; x < w; ++x) {
            const int sx = std::min(core::truncToInt(x * kx), full.width - 1);
            std::memcpy(&out[size_t(y) * stride + size_t(x) * 3], full.pixels + size_t(sy) * full.Stride() + size_t(sx) * 3, 3);
        }
    }
    return out;
}

class SampledLoad : public ::testing::Test {
protected:
    // The Ik5 libraries are loaded before each test and freed after it, so IK5 calls are valid
    // only inside a test body.
    void SetUp() override { LoadIk5LibrariesFrom(KUORIN_BIN_DIR); }
    void TearDown() override { FreeIk5Libraries(); }
    testing_support::TempFolder temp{"kuorin-sampled"};
};

TEST_F(SampledLoad, BytesEqualSamplingAWholeDecode)
{
    struct Case {
        int w, h, subsamp;
        bool progressive;
        int cellW, cellH;
    };
    const Case cases[] = {
        {1600, 1200, TJSAMP_420, false, 40, 30},
        {1600, 1200, TJSAMP_422, false, 40, 30},
        {1600, 1200, TJSAMP_444, false, 40, 30},
        {1600, 1200, TJSAMP_GRAY, false, 40, 30},
        {333, 517, TJSAMP_420, false, 47, 31},    // sizes off the block grid
        {640, 480, TJSAMP_440, false, 50, 50},
        {30, 20, TJSAMP_420, false, 50, 40},      // smaller than the cell: rows repeat
        {7, 3, TJSAMP_444, false, 40, 30},
        {640, 480, TJSAMP_420, true, 40, 30},     // progressive: decoded whole
        {200, 150, TJSAMP_420, false, 200, 150},  // every row
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case writes its own numbered file, so no case rereads an earlier picture.
        const std::string path = writeJpeg(temp.file("p" + std::to_string(n++) + ".jpg"), c.w, c.h, c.subsamp,
                                           c.progressive);
        // Baseline pictures are sampled in the decoder; progressive ones are decoded whole.
        Ik5Handle direct = IK5FileLoadSampled(path.c_str(), c.cellW, c.cellH);
        EXPECT_EQ(direct != nullptr, !c.progressive) << c.w << "x" << c.h;
        std::free(direct);
        CQvImage sampled;
        // The resized load must still succeed for the progressive picture and give exactly the
        // cell size.
        ASSERT_TRUE(sampled.LoadImageFileResized(path, c.cellW, c.cellH)) << c.w << "x" << c.h;
        EXPECT_EQ(sampled.width, c.cellW);
        EXPECT_EQ(sampled.height, c.cellH);
        const std::vector<uint8_t> got(sampled.pixels, sampled.pixels + sampled.BufferSize());
        EXPECT_EQ(got, sampleWholeDecode(path, c.cellW, c.cellH))
            << c.w << "x" << c.h << " subsampling " << c.subsamp << (c.progressive ? " progressive" : "");
    }
}

TEST_F(SampledLoad, DamagedOrForeignFilesFailAsAWholeLoadDoes)
{
    const std::string good = writeJpeg(temp.file("good.jpg"), 320, 240, TJSAMP_420);
    std::ifstream in(good, std::ios::binary);
    const std::vector<char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Keeps the first two thirds of a valid JPEG: the file starts well but ends early.
    std::ofstream(temp.file("cut.jpg"), std::ios::binary).write(data.data(), std::streamsize(data.size() * 2 / 3));
    std::ofstream(temp.file("text.jpg")) << "not a picture";
    for (const char* name : {"cut.jpg", "text.jpg", "missing.jpg"}) {
        CQvImage whole;
        const bool wholeLoaded = whole.LoadImageFile(temp.file(name));
        CQvImage sampled;
        // The sampled load must fail exactly when the whole load fails, and the next line requires
        // all three names to fail.
        EXPECT_EQ(sampled.LoadImageFileResized(temp.file(name), 40, 30), wholeLoaded) << name;
        EXPECT_FALSE(wholeLoaded) << name;
    }
}

} // namespace
