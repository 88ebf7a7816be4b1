// The blind dialog's previews: the band ramp within bands measured from the region's
// edges, its limits, the second ramp on the first's result, and the methods' bytes when
// the whole picture is previewed.
#include "core/RecordingHost.h"
#include "dialogs/effects/BlindPreview.h"
#include "image/QvImage.h"
#include "support/PreviewPicture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace bl = preview::blind;

using testing_support::greyBuffer;
using testing_support::loadGenerated;
using testing_support::topDownBuffer;

namespace {

// What the vertical preview adds to the blue channel of a grey-128 row, column by column.
std::vector<int> addedAlongRow(int a, double k, int w)
{
    // Two identical rows, so that reading row 1 only shows that the vertical ramp depends on the
    // column alone.
    const preview::Buffer src = greyBuffer(w, 2, 128);
    // Out starts as a copy of the source, so any byte the routine leaves alone still matches the
    // grey 128.
    preview::Buffer out = src;
    bl::PreviewVertical(src, out, a, k, w, 2);
    std::vector<int> added;
    // Byte 0 is the blue channel. Subtracting 128 turns the byte back into the amount the ramp
    // added.
    for (int x = 0; x < w; ++x)
        added.push_back(int(out.pixel(x, 1)[0]) - 128);
    return added;
}

} // namespace

TEST(BlindPreview, RampWithinEachBand)
{
    struct Case {
        std::string name;
        int a;
        double k;
        std::vector<int> added;
    };
    // Each value is (x mod a − a / 2) × k, truncated toward zero. For example, width 10 with k 3:
    // column 0 has phase −5, giving −15, and column 10 starts the ramp again. Width 4 with k 0.5
    // has phases −2, −1, 0, 1, giving −1, −0.5 → 0, 0, 0.5 → 0.
    const std::vector<Case> cases = {
        {"width 10, light 30", 10, 3.0,
         {-15, -12, -9, -6, -3, 0, 3, 6, 9, 12, -15, -12, -9, -6, -3, 0, 3, 6, 9, 12}},
        {"a negative light reverses", 10, -3.0,
         {15, 12, 9, 6, 3, 0, -3, -6, -9, -12, 15, 12, 9, 6, 3, 0, -3, -6, -9, -12}},
        {"an odd width runs symmetrically", 5, 2.0, {-4, -2, 0, 2, 4, -4, -2, 0, 2, 4}},
        {"truncated toward zero", 4, 0.5, {-1, 0, 0, 0, -1, 0, 0, 0}},
        {"light 0", 10, 0.0, std::vector<int>(12, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(addedAlongRow(c.a, c.k, int(c.added.size())), c.added) << c.name;
}

TEST(BlindPreview, BandPositionsOfEachDirection)
{
    // Width 3, factor 10 on grey 128: position t adds (t mod 3 − 1) × 10.
    const int w = 4, h = 3;
    const preview::Buffer src = greyBuffer(w, h, 128);
    using Routine = std::function<void(const preview::Buffer&, preview::Buffer&)>;
    struct Case {
        std::string name;
        Routine routine;
        std::function<int(int, int)> position;
    };
    // Positions count y from the bottom row of the top-down buffer (h − 1 − y). For example, the
    // left diagonal at (0, 2) has position 0, phase −1, and gives 118.
    const std::vector<Case> cases = {
        {"horizontal", [&](auto& s, auto& t) { bl::PreviewHorizontal(s, t, 3, 10.0, w, h); },
         [](int, int y) { return y; }},
        {"vertical", [&](auto& s, auto& t) { bl::PreviewVertical(s, t, 3, 10.0, w, h); }, [](int x, int) { return x; }},
        {"left diagonal", [&](auto& s, auto& t) { bl::PreviewLeftDiagonal(s, t, 3, 10.0, w, h); },
         [&](int x, int y) { return x + (h - 1 - y); }},
        {"right diagonal", [&](auto& s, auto& t) { bl::PreviewRightDiagonal(s, t, 3, 10.0, w, h); },
         [&](int x, int y) { return (w - 1 - x) + (h - 1 - y); }},
    };
    for (const Case& c : cases) {
        // Each direction starts from a fresh copy, so one case's output cannot leak into the next.
        preview::Buffer out = src;
        c.routine(src, out);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                EXPECT_EQ(out.pixel(x, y)[1], 128 + (c.position(x, y) % 3 - 1) * 10)
                    << c.name << " at (" << x << ", " << y << ")";
    }
}

TEST(BlindPreview, LimitsApplyAfterEachRamp)
{
    // Grey 250, width 2: the vertical ramp with factor −20 adds 20 to column 0, cut at 255;
    // the horizontal ramp with factor 10 then lowers row 0 by 10, to 245, not to 260.
    const preview::Buffer src = greyBuffer(2, 2, 250);
    preview::Buffer out = src;
    bl::PreviewCross(src, out, 2, -20.0, 10.0, 2, 2);
    EXPECT_EQ(out.pixel(0, 0)[2], 245);
    EXPECT_EQ(out.pixel(0, 1)[2], 255);
    preview::Buffer diagonal = src;
    bl::PreviewDiagonalCross(src, diagonal, 2, -20.0, 10.0, 2, 2);
    // Left-diagonal position x + (1 − y), right-diagonal (1 − x) + (1 − y).
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) {
            // The first ramp is the left diagonal, with an even position meaning phase −1, i.e.
            // +20. At (0, 1) the position is 0, so 270 is cut to 255.
            const int first = std::min(255, 250 + ((x + 1 - y) % 2 == 0 ? 20 : 0));
            // The second ramp is the right diagonal, applied to the clamped first result. At (0,
            // 0) the first ramp leaves 250, since position 1 is odd, and position 2 then lowers it
            // to 240.
            const int second = first + ((2 - x - y) % 2 == 0 ? -10 : 0);
            EXPECT_EQ(diagonal.pixel(x, y)[0], second) << "(" << x << ", " << y << ")";
        }
}

TEST(BlindPreview, ValuesTheSlidersCannotGive)
{
    preview::Buffer src(6, 4);
    for (size_t i = 0; i < src.bytes.size(); ++i)
        src.bytes[i] = uint8_t(i * 37);
    for (int a : {0, -5}) {
        preview::Buffer out = greyBuffer(6, 4, 9);
        bl::PreviewDiagonalCross(src, out, a, 3.0, 3.0, 6, 4);
        // Out began as grey 9, so equality with the source shows that a width below one copies the
        // source into the region rather than leaving the target untouched.
        EXPECT_EQ(out, src) << "width " << a << " leaves the region unchanged";
    }
    preview::Buffer bright = src, dark = src;
    // A factor of ±10¹² must still clamp at 0 or 255 instead of wrapping. Rows at phase 0 multiply
    // it by zero and keep their source byte.
    bl::PreviewHorizontal(src, bright, 2, 1e12, 6, 4);
    bl::PreviewHorizontal(src, dark, 2, -1e12, 6, 4);
    for (int x = 0; x < 6; ++x) {
        // Row 0 lies at phase 0 (−1 × factor), row 1 at phase 1 (0).
        EXPECT_EQ(bright.pixel(x, 0)[0], 0);
        EXPECT_EQ(dark.pixel(x, 0)[0], 255);
        EXPECT_EQ(bright.pixel(x, 1)[0], src.pixel(x, 1)[0]);
    }
}

TEST(BlindPreview, AWholePicturePreviewGivesTheMethodsBytes)
{
    core::RecordingHost host;
    // The recording host stays installed until the end of the test body, so every CQvImage call in
    // the loop reports to it.
    core::ScopedHost scoped(host);
    constexpr int kW = 37, kH = 29;
    const int a = 10, p1 = 73, p2 = -120;
    // The method and the preview receive exactly the same doubles, so their rounding agrees byte
    // for byte.
    const double k1 = p1 * 0.1, k2 = p2 * 0.1;
    using Routine = std::function<void(const preview::Buffer&, preview::Buffer&)>;
    struct Case {
        std::string name;
        std::function<void(CQvImage&)> method;
        Routine routine;
    };
    const std::vector<Case> cases = {
        {"horizontal", [&](CQvImage& p) { p.BlindHorizontal(a, k1); },
         [&](auto& s, auto& t) { bl::PreviewHorizontal(s, t, a, k1, kW, kH); }},
        {"vertical", [&](CQvImage& p) { p.BlindVertical(a, k1); },
         [&](auto& s, auto& t) { bl::PreviewVertical(s, t, a, k1, kW, kH); }},
        {"left diagonal", [&](CQvImage& p) { p.BlindLeftDiagonal(a, k1); },
         [&](auto& s, auto& t) { bl::PreviewLeftDiagonal(s, t, a, k1, kW, kH); }},
        {"right diagonal", [&](CQvImage& p) { p.BlindRightDiagonal(a, k1); },
         [&](auto& s, auto& t) { bl::PreviewRightDiagonal(s, t, a, k1, kW, kH); }},
        {"cross", [&](CQvImage& p) { p.BlindCross(a, k1, k2); },
         [&](auto& s, auto& t) { bl::PreviewCross(s, t, a, k1, k2, kW, kH); }},
        {"diagonal cross", [&](CQvImage& p) { p.BlindDiagonalCross(a, k1, k2); },
         [&](auto& s, auto& t) { bl::PreviewDiagonalCross(s, t, a, k1, k2, kW, kH); }},
    };
    for (const Case& c : cases) {
        CQvImage pic;
        // The channels depend on x and r and wrap at 256, giving varied values that push the ramps
        // into both limits.
        loadGenerated(pic, kW, kH, [](int x, int r, uint8_t* p) {
            p[0] = uint8_t(x * 7 + r * 3);
            p[1] = uint8_t(255 - x * 5 - r);
            p[2] = uint8_t(x * r);
        });
        // The preview's source is taken from the base before the method runs, as the dialog would
        // see it.
        const preview::Buffer source = topDownBuffer(pic, pic.basePixels);
        preview::Buffer out = source;
        c.routine(source, out);
        c.method(pic);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // The picture's rows are stored bottom-up, so top-down row y lives at buffer row
                // kH − 1 − y, with 3 bytes per pixel.
                const uint8_t* f = pic.pixels + size_t(kH - 1 - y) * pic.Stride() + size_t(x) * 3;
                // An ASSERT failure ends the whole test at the first mismatching pixel, so later
                // cases are not checked after a failure.
                ASSERT_TRUE(std::equal(f, f + 3, out.pixel(x, y))) << c.name << " at (" << x << ", " << y << ")";
            }
    }
}
