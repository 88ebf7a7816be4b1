// filter_bench rows of the hexagonal disc patterns and the hue gradients. The samples use
// small hexagons so that the registry's little picture holds several; the dialogs start
// at interval 20, ratio 16 / 20, shade 5, brightness 50, light position 0, and at spacing
// 10 (scale 10; 5 for the rotation and hexagon gradients), base hue 0 and side 20.
#include "FilterRegistry.h"

namespace {

const filter_bench::Family hexHue([](filter_bench::Rows& rows) {
    rows.picture("DiscPattern", &CQvImage::DiscPattern, "3,0.8,200,100,50",
                 [](CQvImage& p) { p.DiscPattern(3, 0.8, 200, 100, 50); });
    rows.picture("SpherePattern", &CQvImage::SpherePattern, "3,5,50,0.9,10,20,30,2",
                 [](CQvImage& p) { p.SpherePattern(3, 5, 50, 0.9, 10, 20, 30, 2); });
    rows.picture("RaisedRound", &CQvImage::RaisedRound, "4,7,-20,0.8",
                 [](CQvImage& p) { p.RaisedRound(4, 7, -20, 0.8); });
    rows.picture("PatternedSphere", &CQvImage::PatternedSphere, "3,9,30,1.1,250,0,5,4",
                 [](CQvImage& p) { p.PatternedSphere(3, 9, 30, 1.1, 250, 0, 5, 4); });
    rows.picture("PatternedDisc", &CQvImage::PatternedDisc, "4,0.6,0,128,255",
                 [](CQvImage& p) { p.PatternedDisc(4, 0.6, 0, 128, 255); });
    rows.picture("HueGradientH", &CQvImage::HueGradientH, "30,-40", [](CQvImage& p) { p.HueGradientH(30, -40); });
    rows.picture("HueGradientV", &CQvImage::HueGradientV, "25,90", [](CQvImage& p) { p.HueGradientV(25, 90); });
    rows.picture("HueGradientLeftDiagonal", &CQvImage::HueGradientLeftDiagonal, "20,10",
                 [](CQvImage& p) { p.HueGradientLeftDiagonal(20, 10); });
    rows.picture("HueGradientRightDiagonal", &CQvImage::HueGradientRightDiagonal, "20,-180",
                 [](CQvImage& p) { p.HueGradientRightDiagonal(20, -180); });
    rows.picture("HueGradientConcentric", &CQvImage::HueGradientConcentric, "30,45",
                 [](CQvImage& p) { p.HueGradientConcentric(30, 45); });
    rows.picture("HueGradientRotation", &CQvImage::HueGradientRotation, "15,120",
                 [](CQvImage& p) { p.HueGradientRotation(15, 120); });
    rows.picture("HueGradientHexagon", &CQvImage::HueGradientHexagon, "3,10,-60",
                 [](CQvImage& p) { p.HueGradientHexagon(3, 10, -60); });
});

} // namespace
