// filter_bench rows of the two-colour gradients, fade-outs, colour patterns and edges.
// Colours are colour references written as decimal numbers: 3178751 is red 255, green
// 128, blue 48 and 1097760 red 32, green 192, blue 16.
#include "FilterRegistry.h"

namespace {

// Written in hex these are 0x3080FF and 0x10C020, with red in the low byte, which gives the
// colours named above. Each argument string below spells the same two numbers in decimal, so
// changing a constant means editing every string that repeats it.
constexpr uint32_t kEnd = 3178751;
constexpr uint32_t kStart = 1097760;

// Every gradient, fade-out, stripe and dot row passes kEnd before kStart, or kEnd alone. Its
// string must list the same values in the same order as its sample.
const filter_bench::Family gradientPatternEdge([](filter_bench::Rows& rows) {
    rows.picture("GradientLeftRightBlack", &CQvImage::GradientLeftRightBlack, "3178751,1097760,0.3",
                 [](CQvImage& p) { p.GradientLeftRightBlack(kEnd, kStart, 0.3); });
    rows.picture("GradientLeftRightWhite", &CQvImage::GradientLeftRightWhite, "3178751,1097760,0.3",
                 [](CQvImage& p) { p.GradientLeftRightWhite(kEnd, kStart, 0.3); });
    rows.picture("GradientTopBottomBlack", &CQvImage::GradientTopBottomBlack, "3178751,1097760,0.7",
                 [](CQvImage& p) { p.GradientTopBottomBlack(kEnd, kStart, 0.7); });
    rows.picture("GradientTopBottomWhite", &CQvImage::GradientTopBottomWhite, "3178751,1097760,0.7",
                 [](CQvImage& p) { p.GradientTopBottomWhite(kEnd, kStart, 0.7); });
    // The circle and centre rows add two integers, here 3 and 2, between the colours and the final
    // real value, and the string keeps them in that middle place.
    rows.picture("GradientCircleBlack", &CQvImage::GradientCircleBlack, "3178751,1097760,3,2,0.8",
                 [](CQvImage& p) { p.GradientCircleBlack(kEnd, kStart, 3, 2, 0.8); });
    rows.picture("GradientCircleWhite", &CQvImage::GradientCircleWhite, "3178751,1097760,3,2,0.8",
                 [](CQvImage& p) { p.GradientCircleWhite(kEnd, kStart, 3, 2, 0.8); });
    rows.picture("GradientCenterSidesBlack", &CQvImage::GradientCenterSidesBlack, "3178751,1097760,3,2,1.2",
                 [](CQvImage& p) { p.GradientCenterSidesBlack(kEnd, kStart, 3, 2, 1.2); });
    rows.picture("GradientCenterSidesWhite", &CQvImage::GradientCenterSidesWhite, "3178751,1097760,3,2,1.2",
                 [](CQvImage& p) { p.GradientCenterSidesWhite(kEnd, kStart, 3, 2, 1.2); });
    rows.picture("GradientCenterUpDownBlack", &CQvImage::GradientCenterUpDownBlack, "3178751,1097760,3,2,0.6",
                 [](CQvImage& p) { p.GradientCenterUpDownBlack(kEnd, kStart, 3, 2, 0.6); });
    rows.picture("GradientCenterUpDownWhite", &CQvImage::GradientCenterUpDownWhite, "3178751,1097760,3,2,0.6",
                 [](CQvImage& p) { p.GradientCenterUpDownWhite(kEnd, kStart, 3, 2, 0.6); });
    // The corner rows write the last value as 1 in the string and as 1.0 in the sample, which are
    // the same number; the 0 before it is passed as written.
    rows.picture("GradientCornerBlack", &CQvImage::GradientCornerBlack, "3178751,1097760,6,0,1",
                 [](CQvImage& p) { p.GradientCornerBlack(kEnd, kStart, 6, 0, 1.0); });
    rows.picture("GradientCornerWhite", &CQvImage::GradientCornerWhite, "3178751,1097760,6,0,1",
                 [](CQvImage& p) { p.GradientCornerWhite(kEnd, kStart, 6, 0, 1.0); });

    // Fade-outs take the same two colours and one real value as the straight gradients: 0.4 for
    // the horizontal pair and 0.6 for the vertical pair. The circle fade also takes 3 and 2 before
    // its real value.
    rows.picture("FadeOutRight", &CQvImage::FadeOutRight, "3178751,1097760,0.4",
                 [](CQvImage& p) { p.FadeOutRight(kEnd, kStart, 0.4); });
    rows.picture("FadeOutLeft", &CQvImage::FadeOutLeft, "3178751,1097760,0.4",
                 [](CQvImage& p) { p.FadeOutLeft(kEnd, kStart, 0.4); });
    rows.picture("FadeOutDown", &CQvImage::FadeOutDown, "3178751,1097760,0.6",
                 [](CQvImage& p) { p.FadeOutDown(kEnd, kStart, 0.6); });
    rows.picture("FadeOutUp", &CQvImage::FadeOutUp, "3178751,1097760,0.6",
                 [](CQvImage& p) { p.FadeOutUp(kEnd, kStart, 0.6); });
    rows.picture("FadeOutCircle", &CQvImage::FadeOutCircle, "3178751,1097760,3,2,1.1",
                 [](CQvImage& p) { p.FadeOutCircle(kEnd, kStart, 3, 2, 1.1); });

    // Stripes and dots take one colour, kEnd alone, so their strings hold only the number 3178751.
    rows.picture("StripeHorizontal", &CQvImage::StripeHorizontal, "3178751",
                 [](CQvImage& p) { p.StripeHorizontal(kEnd); });
    rows.picture("StripeVertical", &CQvImage::StripeVertical, "3178751",
                 [](CQvImage& p) { p.StripeVertical(kEnd); });
    rows.picture("ColorDotsDense", &CQvImage::ColorDotsDense, "3178751",
                 [](CQvImage& p) { p.ColorDotsDense(kEnd); });
    rows.picture("ColorDotsMedium", &CQvImage::ColorDotsMedium, "3178751",
                 [](CQvImage& p) { p.ColorDotsMedium(kEnd); });
    rows.picture("ColorDotsSparse", &CQvImage::ColorDotsSparse, "3178751",
                 [](CQvImage& p) { p.ColorDotsSparse(kEnd); });

    rows.picture("EdgeBlackBase", &CQvImage::EdgeBlackBase, "", [](CQvImage& p) { p.EdgeBlackBase(); });
    rows.picture("EdgeWhiteBase", &CQvImage::EdgeWhiteBase, "", [](CQvImage& p) { p.EdgeWhiteBase(); });
    // EdgeByShade takes a negative second value, -50, which keeps its sign in the string.
    rows.picture("EdgeByShade", &CQvImage::EdgeByShade, "20,-50", [](CQvImage& p) { p.EdgeByShade(20, -50); });
    // EdgeInColor puts an integer, 20, before the colour, so here kEnd is the second value rather
    // than the first.
    rows.picture("EdgeInColor", &CQvImage::EdgeInColor, "20,3178751",
                 [](CQvImage& p) { p.EdgeInColor(20, kEnd); });
    rows.picture("EdgeInImageColor", &CQvImage::EdgeInImageColor, "10",
                 [](CQvImage& p) { p.EdgeInImageColor(10); });
});

} // namespace
