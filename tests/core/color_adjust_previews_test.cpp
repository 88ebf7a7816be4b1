// Previews of the colour adjustment dialog: the edge positions of each mode, and the bytes
// of the filters their commands run on a picture previewed whole (its top row first).
#include "core/RecordingHost.h"
#include "dialogs/tone/ColorAdjustPreview.h"
#include "image/QvImage.h"
#include "support/PreviewPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace ca = preview::color_adjust;

using testing_support::loadEveryByteValue;
using testing_support::topDownBuffer;

namespace {

// Every test previews the picture whole, so each routine gets these same dimensions as its region
// width and height.
constexpr int kW = 256, kH = 4;

using Routine = std::function<void(const preview::Buffer&, preview::Buffer&, int, int, int, int, int)>;

// Gives each mode one call signature so the cases can pick a routine by number: 1 Balance, 2
// CyanMagentaYellow, 3 HueSaturationBrightness, 4 AverageColor, and any other number (the tests
// use 5) Gamma. The mean is captured by value and only mode 4 reads it, so the other modes can
// take the default.
Routine routineOf(int mode, const core::MeanColor& mean = {})
{
    switch (mode) {
    case 1: return [](auto& s, auto& d, int a, int b, int c, int w, int h) { ca::Balance(s, d, a, b, c, w, h); };
    case 2: return [](auto& s, auto& d, int a, int b, int c, int w, int h) { ca::CyanMagentaYellow(s, d, a, b, c, w, h); };
    case 3:
        return [](auto& s, auto& d, int a, int b, int c, int w, int h) { ca::HueSaturationBrightness(s, d, a, b, c, w, h); };
    case 4:
        return [mean](auto& s, auto& d, int a, int b, int c, int w, int h) { ca::AverageColor(s, d, mean, a, b, c, w, h); };
    default: return [](auto& s, auto& d, int a, int b, int c, int w, int h) { ca::Gamma(s, d, a, b, c, w, h); };
    }
}

// Expected values clamp the same way the bytes do, e.g. a source byte of 20 shifted by 40 is
// expected to be 0, not -20.
int clampByte(int v) { return std::clamp(v, 0, 255); }

} // namespace

TEST(ColorAdjustPreviews, EdgePositionsOfEachMode)
{
    CQvImage pic;
    loadEveryByteValue(pic, kW, kH);
    const preview::Buffer source = topDownBuffer(pic, pic.pixels);
    // The mean is computed once and shared by the average-colour routine and its expectation, so
    // both use the same value.
    const core::MeanColor mean = ca::PictureMean(pic);

    // Checks one result pixel against its source pixel; a mismatch sets why.
    using Expect = std::function<void(const uint8_t* s, const uint8_t* d, std::string& why)>;
    struct Case {
        const char* what;
        int mode, p1, p2, p3;
        Expect expect;
    };
    // Any difference in the three bytes of a pixel counts as a change.
    auto same = [](const uint8_t* s, const uint8_t* d, std::string& why) {
        if (!std::equal(s, s + 3, d))
            why = "changed";
    };
    // Each channel is expected to become its source minus k, clamped; a negative k brightens, e.g.
    // k = -25 turns 240 into 255.
    auto shiftedBy = [](int k) {
        return [k](const uint8_t* s, const uint8_t* d, std::string& why) {
            for (int c = 0; c < 3; ++c)
                if (d[c] != clampByte(s[c] - k))
                    why = "not shifted by -k";
        };
    };
    const Case cases[] = {
        {"balance at its start", 1, 0, 0, 0, same},
        {"cyan, magenta, yellow at their start", 2, 0, 0, 0, same},
        {"equal cyan, magenta, yellow darken", 2, 40, 40, 40, shiftedBy(40)},
        {"equal negative amounts brighten", 2, -25, -25, -25, shiftedBy(-25)},
        {"red offset 255 saturates red", 1, 255, 0, 0,
         [](const uint8_t* s, const uint8_t* d, std::string& why) {
             // Byte 2 is red and bytes 1 and 0 green and blue, the order the luma weights below
             // also assume.
             if (d[2] != 255 || d[1] != s[1] || d[0] != s[0])
                 why = "red not 255 alone";
         }},
        {"saturation -255 leaves the luma plus the brightness", 3, 77, -255, 30,
         [](const uint8_t* s, const uint8_t* d, std::string& why) {
             // The brightness is added before the cap at 255 and the truncation, e.g. a grey 100
             // source with brightness 30 is expected as 130.
             const double luma = std::min(255.0, 0.3 * s[2] + 0.59 * s[1] + 0.11 * s[0] + 30);
             const int grey = int(luma);
             if (d[0] != grey || d[1] != grey || d[2] != grey)
                 why = "not the grey of its luma";
         }},
        {"gamma 1.0 reproduces up to truncation", 5, 10, 10, 10,
         [](const uint8_t* s, const uint8_t* d, std::string& why) {
             // Each byte may equal its source or fall one below it, never rise.
             for (int c = 0; c < 3; ++c)
                 if (d[c] > s[c] || d[c] + 1 < s[c])
                     why = "more than the truncation";
         }},
        {"average colour at its start moves by 128 minus the mean", 4, 128, 128, 128,
         [mean](const uint8_t* s, const uint8_t* d, std::string& why) {
             if (d[2] != clampByte(s[2] + 128 - mean.red) || d[1] != clampByte(s[1] + 128 - mean.green) ||
                 d[0] != clampByte(s[0] + 128 - mean.blue))
                 why = "not moved by the exact mean";
         }},
    };
    for (const Case& c : cases) {
        preview::Buffer out = source;
        routineOf(c.mode, mean)(source, out, c.p1, c.p2, c.p3, kW, kH);
        int failures = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                std::string why;
                c.expect(source.pixel(x, y), out.pixel(x, y), why);
                // Every mismatch is counted, but only the first three per case are reported.
                if (!why.empty() && failures++ < 3)
                    ADD_FAILURE() << c.what << ": pixel " << x << "," << y << " " << why;
            }
    }
}

TEST(ColorAdjustPreviews, GiveTheBytesOfTheCommandsFilters)
{
    // Mode 3 is left out here; its filter agrees only to within one level and is checked in the
    // next test.
    struct Case {
        int mode, p1, p2, p3;
    };
    const Case cases[] = {
        {1, 0, 0, 0},      {1, 255, -255, 17}, {1, -40, 90, -200},
        {2, 0, 0, 0},      {2, 100, -100, 35}, {2, -70, -70, -70}, {2, 13, 58, -99},
        {4, 128, 128, 128}, {4, 0, 255, 77},   {4, 200, 10, 128},
        {5, 10, 10, 10},   {5, 5, 50, 23},     {5, 33, 7, 10},
    };
    for (const Case& c : cases) {
        // Each case reloads the picture and a fresh host because the filters change the picture
        // they run on.
        core::RecordingHost host;
        core::ScopedHost scoped(host);
        CQvImage pic;
        loadEveryByteValue(pic, kW, kH);
        const preview::Buffer source = topDownBuffer(pic, pic.pixels);
        preview::Buffer out = source;
        routineOf(c.mode, ca::PictureMean(pic))(source, out, c.p1, c.p2, c.p3, kW, kH);
        // Modes 1 and 5 leave their result in pixels, modes 2 and 4 in overPixels, so this points
        // at whichever buffer the filter wrote.
        const uint8_t* result = nullptr;
        switch (c.mode) {
        case 1:
            pic.AddRGB(c.p1, c.p2, c.p3);
            result = pic.pixels;
            break;
        case 2:
            pic.ColorBalanceToOver(int16_t(c.p1), int16_t(c.p2), int16_t(c.p3));
            result = pic.overPixels;
            break;
        case 4:
            // The average-colour parameters all lie in 0..255, so the narrowing to uint8_t keeps
            // them unchanged.
            pic.AverageColorToOver(uint8_t(c.p1), uint8_t(c.p2), uint8_t(c.p3));
            result = pic.overPixels;
            break;
        default:
            // Gamma parameters are given in tenths: 10 means 1.0 and 23 means 2.3.
            pic.GammaCorrect(c.p1 * 0.1, c.p2 * 0.1, c.p3 * 0.1);
            result = pic.pixels;
            break;
        }
        // The filter's buffer is put in top-row-first order, the same order the preview buffer
        // uses, before the whole buffers are compared.
        EXPECT_EQ(out, topDownBuffer(pic, result)) << "mode " << c.mode << " at " << c.p1 << "," << c.p2 << "," << c.p3;
    }
}

TEST(ColorAdjustPreviews, HueSaturationBrightnessStaysWithinOneLevelOfTheFilter)
{
    struct Case {
        int hue, saturation, brightness;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{-180, 40, -20}, Case{90, -100, 60}, Case{179, 255, 0},
                          Case{-45, -255, 255}}) {
        core::RecordingHost host;
        core::ScopedHost scoped(host);
        CQvImage pic;
        loadEveryByteValue(pic, kW, kH);
        const preview::Buffer source = topDownBuffer(pic, pic.pixels);
        preview::Buffer out = source;
        ca::HueSaturationBrightness(source, out, c.hue, c.saturation, c.brightness, kW, kH);
        // Runs the filter on the same freshly loaded picture the preview read, so both start from
        // identical bytes.
        pic.AdjustHueSaturation(int16_t(c.hue), int16_t(c.saturation), int16_t(c.brightness));
        const preview::Buffer filter = topDownBuffer(pic, pic.pixels);
        // Holds the largest absolute difference over every byte of the two buffers; one level is
        // the allowed limit.
        int largest = 0;
        for (size_t i = 0; i < out.bytes.size(); ++i)
            largest = std::max(largest, std::abs(int(out.bytes[i]) - int(filter.bytes[i])));
        // Only π's digits differ: a rebuilt value just below or just above a whole number
        // truncates one level apart.
        EXPECT_LE(largest, 1) << c.hue << "," << c.saturation << "," << c.brightness;
    }
}
