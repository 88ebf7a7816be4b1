/*
 * These tests check that TilePrefetch, which loads tile JPEGs on worker threads, returns through
 * take the same success flags and bytes as a loadTile call on the calling thread. They cover both
 * load modes, one or three workers, and grid analysis on or off. Further tests check that the
 * workers never pump the installed host, and that destroying the object with tiles untaken ends.
 * The fixture loads the Ik5 libraries and installs a RecordingHost before each test, then removes
 * the host and frees the libraries afterwards. Pictures are written as JPEGs into a temporary
 * folder that the fixture owns.
 */
#include "mosaic/TilePrefetch.h"

#include "core/Host.h"
#include "core/Numeric.h"
#include "core/RecordingHost.h"
#include "image/Ik5.h"
#include "image/QvImage.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <vector>

namespace {

class TilePrefetchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadIk5LibrariesFrom(KUORIN_BIN_DIR);
        core::setHost(&host);
    }
    void TearDown() override
    {
        // The host is uninstalled before the libraries are freed, the reverse of SetUp.
        core::setHost(nullptr);
        FreeIk5Libraries();
    }

    // A JPEG of w × h with a pattern that differs per tile.
    std::string jpeg(const std::string& name, int w, int h, int seed)
    {
        CQvImage pic;
        pic.width = w;
        pic.height = h;
        pic.bytesPerPixel = 3;
        pic.pixels = CQvImage::AllocPictureBuffer(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    pic.pixels[size_t(y) * pic.Stride() + size_t(x) * 3 + size_t(c)] =
                        uint8_t((x * (c + 1) + y * (seed + 2) + seed * 40) & 0xFF);
        const std::string path = temp.file(name);
        EXPECT_TRUE(pic.SaveJpeg(path));
        return path;
    }

    static std::vector<uint8_t> bytes(const CQvImage& pic)
    {
        // A picture without pixels yields an empty vector, so two unloaded pictures compare equal.
        return pic.pixels ? std::vector<uint8_t>(pic.pixels, pic.pixels + pic.BufferSize()) : std::vector<uint8_t>{};
    }

    core::RecordingHost host;
    testing_support::TempFolder temp{"kuorin-prefetch"};
};

TEST_F(TilePrefetchTest, PrefetchedTilesHaveTheBytesOfALoadOnTheCallingThread)
{
    std::vector<std::string> paths = {
        jpeg("large.jpg", 160, 120, 1),   // larger than the cell both ways: area average
        jpeg("small.jpg", 20, 12, 2),     // smaller: bilinear
        temp.file("missing.jpg"),         // cannot be read
        jpeg("wide.jpg", 200, 20, 3),     // wider but lower: bilinear
        jpeg("exact.jpg", 40, 30, 4),     // equal: bilinear
    };
    {
        std::ofstream(temp.file("text.jpg")) << "not a picture";
        paths.push_back(temp.file("text.jpg"));
    }
    for (const mosaic::TileLoadMode mode : {mosaic::TileLoadMode::Resampled, mosaic::TileLoadMode::Sampled}) {
        for (const int workers : {1, 3}) {
            // With a grid size the tiles come analysed, with the numbers of an analysis on
            // the calling thread.
            for (const int grid : {0, 3}) {
                // Every load mode, worker count and grid size gets its own prefetch over the same
                // path list, including the missing file and the text file.
                mosaic::TilePrefetch prefetch(paths, mode, 40, 30, workers, 2, grid);
                CQvImage got;
                for (size_t i = 0; i < paths.size(); ++i) {
                    CQvImage expected;
                    // The reference load runs on the calling thread each time. For the missing
                    // file and the text file, it sets the success flag that take must match.
                    const bool expectedLoaded = mosaic::TilePrefetch::loadTile(paths[i], mode, 40, 30, expected);
                    // got is reused across tiles, so take has to replace everything an earlier
                    // tile left behind. At grid 0 that includes its cell arrays.
                    const bool loaded = prefetch.take(i, got);
                    ASSERT_EQ(loaded, expectedLoaded) << paths[i];
                    if (!loaded)
                        continue;
                    EXPECT_EQ(got.width, 40);
                    EXPECT_EQ(got.height, 30);
                    EXPECT_EQ(bytes(got), bytes(expected)) << paths[i] << " workers " << workers;
                    if (grid == 0) {
                        EXPECT_EQ(got.cellRed, nullptr);
                        continue;
                    }
                    expected.ComputeCellColors(grid);
                    // These are member pointers to the six cell arrays. Nine entries is the 3 × 3
                    // grid.
                    for (auto cells : {&CQvImage::cellRed, &CQvImage::cellGreen, &CQvImage::cellBlue,
                                       &CQvImage::cellHue, &CQvImage::cellChroma, &CQvImage::cellLuma}) {
                        ASSERT_NE(got.*cells, nullptr);
                        EXPECT_EQ(std::vector<double>(got.*cells, got.*cells + 9),
                                  std::vector<double>(expected.*cells, expected.*cells + 9))
                            << paths[i];
                    }
                }
            }
        }
    }
}

TEST_F(TilePrefetchTest, WorkersNeverReachTheInstalledHost)
{
    const std::vector<std::string> paths = {jpeg("a.jpg", 160, 120, 1), jpeg("b.jpg", 160, 120, 2)};
    // The count is reset after the JPEGs are written, so only work done during the prefetch is
    // counted.
    host.pumps = 0;
    {
        mosaic::TilePrefetch prefetch(paths, mosaic::TileLoadMode::Resampled, 40, 30, 2, 2);
        CQvImage pic;
        EXPECT_TRUE(prefetch.take(0, pic));
        EXPECT_TRUE(prefetch.take(1, pic));
    }
    // The prefetch has been destroyed by this point, so every worker has stopped and any pump from
    // one would be counted.
    EXPECT_EQ(host.pumps, 0);
}

TEST_F(TilePrefetchTest, DestroyingBeforeEveryTileIsTakenCancelsTheRest)
{
    std::vector<std::string> paths;
    for (int i = 0; i < 12; ++i)
        paths.push_back(jpeg("t" + std::to_string(i) + ".jpg", 64, 48, i));
    // Twelve tiles on three workers, so most tiles are still queued or loading when only the first
    // has been taken.
    mosaic::TilePrefetch prefetch(paths, mosaic::TileLoadMode::Resampled, 16, 12, 3, 2);
    CQvImage pic;
    EXPECT_TRUE(prefetch.take(0, pic));
    // Leaving the scope with eleven tiles untaken must join the workers without waiting
    // for them all.
}

} // namespace
