// The tone and single-hue previews against the filters their commands run, on a picture
// previewed whole (the region is the whole picture, its top row first).
#include "core/RecordingHost.h"
#include "dialogs/tone/SingleHuePreview.h"
#include "dialogs/tone/ToneAdjustPreview.h"
#include "image/QvImage.h"
#include "support/PreviewPicture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

using testing_support::loadEveryByteValue;
using testing_support::topDownBuffer;

namespace {

// The picture size is also passed to every routine as its region, so the region covers the whole
// picture: 256 pixels across and 4 rows.
constexpr int kW = 256, kH = 4;

struct Result {
    preview::Buffer preview, filter;
};

// Returns both byte sets for one picture. The preview reads a top-down copy of the picture's base
// pixels, and the filter then changes the picture in place.
Result runBoth(const std::function<void(const preview::Buffer&, preview::Buffer&)>& routine,
               const std::function<void(CQvImage&)>& filter)
{
    // The host and its scope stay alive across the load and the filter call, and both end when the
    // function returns.
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage pic;
    loadEveryByteValue(pic, kW, kH);
    Result r;
    // The source is taken before the filter runs, so the preview never sees the filter's output.
    const preview::Buffer source = topDownBuffer(pic, pic.basePixels);
    // The target starts as a copy of the source, so bytes the routine leaves unwritten still
    // compare equal.
    r.preview = source;
    routine(source, r.preview);
    filter(pic);
    // The filter's result is read from the picture's pixels, not its base pixels, and reordered
    // top-down so it lines up with the preview's rows.
    r.filter = topDownBuffer(pic, pic.pixels);
    return r;
}

// Largest difference of one byte, and how many bytes differ.
std::pair<int, int> difference(const Result& r)
{
    // Both buffers must hold the same number of bytes, because the loop indexes the filter buffer
    // by the preview buffer's size. Example: preview 130 against filter 129 gives d = 1 and adds
    // one to count.
    int largest = 0, count = 0;
    for (size_t i = 0; i < r.preview.bytes.size(); ++i) {
        const int d = std::abs(int(r.preview.bytes[i]) - int(r.filter.bytes[i]));
        largest = std::max(largest, d);
        count += d != 0;
    }
    return {largest, count};
}

} // namespace

// These three routines must match the filters byte for byte. The parameters include the ends of
// each range: brightness ±100, two to ten levels, and thresholds 0 and 255.
TEST(TonePreviewsMatchFilters, BrightnessPosterizeAndTwoLevelGiveTheFiltersBytes)
{
    namespace ta = preview::tone_adjust;
    for (int p : {-100, -37, 1, 55, 100}) {
        const Result r = runBoth([p](const preview::Buffer& s, preview::Buffer& d) { ta::Brightness(s, d, p, kW, kH); },
                                 [p](CQvImage& pic) { pic.AddBrightness(p); });
        EXPECT_EQ(r.preview, r.filter) << "brightness " << p;
    }
    for (int n = 2; n <= 10; ++n) {
        const Result r = runBoth([n](const preview::Buffer& s, preview::Buffer& d) { ta::Posterize(s, d, n, kW, kH); },
                                 [n](CQvImage& pic) { pic.Posterize(n); });
        EXPECT_EQ(r.preview, r.filter) << "posterize " << n;
    }
    for (int t : {0, 1, 77, 128, 200, 255}) {
        const Result r = runBoth([t](const preview::Buffer& s, preview::Buffer& d) { ta::TwoLevel(s, d, t, kW, kH); },
                                 [t](CQvImage& pic) { pic.Threshold(t); });
        EXPECT_EQ(r.preview, r.filter) << "two levels at " << t;
    }
}

TEST(TonePreviewsMatchFilters, ContrastInDoubleStaysWithinOneLevelOfTheSinglePrecisionMapping)
{
    namespace ta = preview::tone_adjust;
    for (int p : {-100, -60, -1, 1, 30, 100}) {
        const Result r = runBoth(
            [p](const preview::Buffer& s, preview::Buffer& d) { ta::Contrast(s, d, p, kW, kH); },
            [p](CQvImage& pic) { pic.MapLevels(0.0f, 255.0f, float(p), float(255 - p), 0); });
        const auto [largest, count] = difference(r);
        EXPECT_LE(largest, 1) << "contrast " << p;
        // At most one byte in fifty may differ, and none by more than one level.
        EXPECT_LE(count, int(r.preview.bytes.size()) / 50) << "contrast " << p;
    }
}

TEST(TonePreviewsMatchFilters, SingleHueStaysWithinOneLevelOfTheFilter)
{
    for (int hue : {-180, -120, -45, 0, 1, 90, 135, 180}) {
        const Result r = runBoth(
            [hue](const preview::Buffer& s, preview::Buffer& d) {
                preview::single_hue::PreviewSingleHue(s, d, hue, kW, kH);
            },
            [hue](CQvImage& pic) { pic.SingleHueFilter(int16_t(hue)); });
        const auto [largest, count] = difference(r);
        // The preview adds the luma's products in another order: the last bit, rarely a level.
        EXPECT_LE(largest, 1) << "hue " << hue;
        EXPECT_LE(count, int(r.preview.bytes.size()) / 50) << "hue " << hue;
    }
}
