// Pane arithmetic of the preview dialogs: navigator scale, red frame, the region under
// the pointer with its clamps, the previewed region and fitted whole-picture panes.
#include "dialogs/PreviewGeometry.h"

#include <gtest/gtest.h>

using preview::Crop;
using preview::Size;

namespace {

// A 1000 × 800 picture, a 200 × 150 navigator at (300, 20) and a 180 × 160 pane.
constexpr int kW = 1000, kH = 800, kPaneW = 180, kPaneH = 160;
constexpr core::Rect kNavigator{300, 20, 500, 170};

Crop pointer(int dx, int dy, int w = kW, int h = kH)
{
    return preview::cropFromPointer(kNavigator.left + dx, kNavigator.top + dy, kNavigator, w, h, kPaneW, kPaneH);
}

} // namespace

TEST(PreviewGeometry, NavigatorScaleIsTheSmallerSinglePrecisionRatio)
{
    const float f = preview::navigatorScale(200, 150, kW, kH);
    EXPECT_EQ(f, 0.1875f);
    EXPECT_EQ(preview::scaledSize(f, kW, kH), (Size{187, 150}));
    // A tie takes the width's ratio (the same value); no picture gives 0.
    EXPECT_EQ(preview::navigatorScale(200, 160, kW, kH), 200.0f / 1000.0f);
    EXPECT_EQ(preview::navigatorScale(200, 150, 0, kH), 0.0f);
    EXPECT_EQ(preview::navigatorScale(200, 150, kW, 0), 0.0f);
}

TEST(PreviewGeometry, PointerMarksTheRegionsLowerLeftCornerWithinThePicture)
{
    struct Case {
        const char* what;
        int dx, dy;
        Crop crop;
    };
    const Case cases[] = {
        {"inside", 40, 100, {213, 267}},
        {"20 pixels above: kept at the top", 40, -20, {213, 640}},
        {"beyond the right and the bottom", 250, 170, {820, 0}},
        {"left of the navigator: column 0", -30, 100, {0, 267}},
        {"the navigator's lower-left corner", 0, 149, {0, 6}},
        {"the top-left corner", 0, 0, {0, 640}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pointer(c.dx, c.dy), c.crop) << c.what;
}

TEST(PreviewGeometry, FrameSurroundsTheRegionThroughItsCorners)
{
    const float f = preview::navigatorScale(200, 150, kW, kH);
    EXPECT_EQ(preview::cropFrame(f, 213, 267, kPaneW, kPaneH, kW, kH), (core::Rect{40, 69, 72, 98}));
    EXPECT_EQ(preview::cropFrame(f, 0, 0, kPaneW, kPaneH, kW, kH), (core::Rect{1, 120, 32, 149}));
    // At the top-right corner the right line lies on the scaled picture's last column.
    EXPECT_EQ(preview::cropFrame(f, 820, 640, kPaneW, kPaneH, kW, kH), (core::Rect{154, 0, 186, 29}));
    EXPECT_TRUE(preview::cropFrame(0.0f, 0, 0, kPaneW, kPaneH, 0, 0).isEmpty());
}

TEST(PreviewGeometry, PictureSmallerThanThePaneKeepsTheCropAtTheOrigin)
{
    // 100 × 80 in the same navigator: f = min(2, 1.875) = 1.875, scaled 187 × 150.
    for (auto [dx, dy] : {std::pair{0, 0}, {199, 0}, {199, 149}, {100, 75}, {-50, 300}})
        EXPECT_EQ(pointer(dx, dy, 100, 80), (Crop{0, 0})) << dx << "," << dy;
    EXPECT_EQ(preview::previewRegion(0, 0, kPaneW, kPaneH, 100, 80), (core::Rect{0, 0, 100, 80}));
    const float f = preview::navigatorScale(200, 150, 100, 80);
    EXPECT_EQ(f, 1.875f);
    // Cut to the scaled picture; the right line one pixel beyond it.
    EXPECT_EQ(preview::cropFrame(f, 0, 0, kPaneW, kPaneH, 100, 80), (core::Rect{1, 0, 187, 149}));
}

TEST(PreviewGeometry, RegionIsThePaneCutToThePicture)
{
    EXPECT_EQ(preview::previewRegion(213, 267, kPaneW, kPaneH, kW, kH), (core::Rect{213, 267, 393, 427}));
    EXPECT_EQ(preview::previewRegion(900, 700, kPaneW, kPaneH, kW, kH), (core::Rect{900, 700, 1000, 800}));
    EXPECT_TRUE(preview::previewRegion(0, 0, kPaneW, kPaneH, 0, 0).isEmpty());
}

TEST(PreviewGeometry, FittedPaneKeepsTheLongerSideOfThePicture)
{
    struct Case {
        const char* what;
        int paneW, paneH, w, h;
        Size size;
    };
    const Case cases[] = {
        {"landscape keeps the width", 200, 150, 400, 200, {200, 100}},
        {"portrait keeps the height", 200, 150, 200, 400, {75, 150}},
        {"square keeps the height", 200, 150, 300, 300, {150, 150}},
        {"integer division truncates", 142, 168, 1000, 333, {142, 47}},
        {"no picture leaves the pane", 142, 168, 0, 0, {142, 168}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(preview::fittedPane(c.paneW, c.paneH, c.w, c.h), c.size) << c.what;
}
