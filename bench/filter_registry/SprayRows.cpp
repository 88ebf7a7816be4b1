// filter_bench rows of the sprays, sand paintings, displacement glass, light sources and
// whole-picture noise.
#include "FilterRegistry.h"

namespace {

// Each row gives rows.picture the method's name, a pointer to the CQvImage method, the label of
// its arguments and a lambda that makes that exact call. In every row here, label and call carry
// the same values, except the sphere's colour byte.
const filter_bench::Family spray([](filter_bench::Rows& rows) {
    // CutGlass runs at 10 here, against 3 for its horizontal and vertical variants.
    rows.picture("CutGlass", &CQvImage::CutGlass, "10", [](CQvImage& p) { p.CutGlass(10); });
    rows.picture("BlockGlass", &CQvImage::BlockGlass, "4", [](CQvImage& p) { p.BlockGlass(4); });
    rows.picture("CutGlassHorizontal", &CQvImage::CutGlassHorizontal, "3",
                 [](CQvImage& p) { p.CutGlassHorizontal(3); });
    rows.picture("CutGlassVertical", &CQvImage::CutGlassVertical, "3", [](CQvImage& p) { p.CutGlassVertical(3); });
    rows.picture("NoiseFullColor", &CQvImage::NoiseFullColor, "50", [](CQvImage& p) { p.NoiseFullColor(50); });
    // A negative amount; the label keeps the minus sign as "-7".
    rows.picture("NoiseFullGray", &CQvImage::NoiseFullGray, "-7", [](CQvImage& p) { p.NoiseFullGray(-7); });
    // A colour byte takes the low byte of its value, as a call converts it.
    rows.picture("AddLightSphere", &CQvImage::AddLightSphere, "3,2,4,1,255,200,300",
                 [](CQvImage& p) { p.AddLightSphere(3, 2, 4, 1, 255, 200, 44); });
    // Same values as the sphere row except the last. Here it is 40 in both label and call because
    // it already fits in a byte, while the sphere's 300 becomes 44 (300 − 256).
    rows.picture("AddLightCrossLaser", &CQvImage::AddLightCrossLaser, "3,2,4,1,255,200,40",
                 [](CQvImage& p) { p.AddLightCrossLaser(3, 2, 4, 1, 255, 200, 40); });
    rows.picture("SprayUniform", &CQvImage::SprayUniform, "5", [](CQvImage& p) { p.SprayUniform(5); });
    rows.picture("SandPaint", &CQvImage::SandPaint, "4", [](CQvImage& p) { p.SandPaint(4); });
    rows.picture("SprayHorizontal", &CQvImage::SprayHorizontal, "6", [](CQvImage& p) { p.SprayHorizontal(6); });
    rows.picture("SprayVertical", &CQvImage::SprayVertical, "6", [](CQvImage& p) { p.SprayVertical(6); });
    rows.picture("SprayRisingRight", &CQvImage::SprayRisingRight, "5", [](CQvImage& p) { p.SprayRisingRight(5); });
    rows.picture("SprayRisingLeft", &CQvImage::SprayRisingLeft, "5", [](CQvImage& p) { p.SprayRisingLeft(5); });
    // The only two-value spray in this family; "6,30" lists the values in call order.
    rows.picture("SprayAtAngle", &CQvImage::SprayAtAngle, "6,30", [](CQvImage& p) { p.SprayAtAngle(6, 30); });
    // Colour references as decimal numbers: 0x0080FF is orange.
    rows.picture("SandPaintMonoWhite", &CQvImage::SandPaintMonoWhite, "4,33023",
                 [](CQvImage& p) { p.SandPaintMonoWhite(4, 0x0080FF); });
    // 16711680 is 0xFF0000 written in decimal, so label and call carry the same colour reference.
    rows.picture("SandPaintMonoBlack", &CQvImage::SandPaintMonoBlack, "4,16711680",
                 [](CQvImage& p) { p.SandPaintMonoBlack(4, 0xFF0000); });
    rows.picture("SprayOutline", &CQvImage::SprayOutline, "4,10", [](CQvImage& p) { p.SprayOutline(4, 10); });
    rows.picture("SprayWhite", &CQvImage::SprayWhite, "4", [](CQvImage& p) { p.SprayWhite(4); });
    // The five directional moves all take 10, so their timings differ only by direction.
    rows.picture("SprayMoveLeftToRight", &CQvImage::SprayMoveLeftToRight, "10",
                 [](CQvImage& p) { p.SprayMoveLeftToRight(10); });
    rows.picture("SprayMoveRightToLeft", &CQvImage::SprayMoveRightToLeft, "10",
                 [](CQvImage& p) { p.SprayMoveRightToLeft(10); });
    rows.picture("SprayMoveTopToBottom", &CQvImage::SprayMoveTopToBottom, "10",
                 [](CQvImage& p) { p.SprayMoveTopToBottom(10); });
    rows.picture("SprayMoveBottomToTop", &CQvImage::SprayMoveBottomToTop, "10",
                 [](CQvImage& p) { p.SprayMoveBottomToTop(10); });
    rows.picture("SprayMoveFromCenter", &CQvImage::SprayMoveFromCenter, "10",
                 [](CQvImage& p) { p.SprayMoveFromCenter(10); });
    // Three values, listed in call order as "10,1,4".
    rows.picture("SprayMoveFromPoint", &CQvImage::SprayMoveFromPoint, "10,1,4",
                 [](CQvImage& p) { p.SprayMoveFromPoint(10, 1, 4); });
});

} // namespace
