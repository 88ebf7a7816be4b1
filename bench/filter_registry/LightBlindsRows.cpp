// filter_bench rows of the light diffusion, the blinds, the button and the frame. The light
// diffusion takes its angles in radians, as the methods receive them (a command turns
// degrees into radians by × π × 0.005555555555555556): 0.5235987755982988 is 30 degrees.
#include "FilterRegistry.h"

namespace {

const filter_bench::Family lightBlinds([](filter_bench::Rows& rows) {
    rows.picture("DiffuseLightCloud", &CQvImage::DiffuseLightCloud, "4,200",
                 [](CQvImage& p) { p.DiffuseLightCloud(4, 200); });
    rows.picture("DiffuseLightLine", &CQvImage::DiffuseLightLine, "5,0.5235987755982988,200",
                 [](CQvImage& p) { p.DiffuseLightLine(5, 0.5235987755982988, 200); });
    rows.picture("DiffuseLightCross", &CQvImage::DiffuseLightCross, "5,0.7853981633974475,-0.7853981633974475,200",
                 [](CQvImage& p) { p.DiffuseLightCross(5, 0.7853981633974475, -0.7853981633974475, 200); });
    rows.picture("DiffuseLightSnow", &CQvImage::DiffuseLightSnow,
                 "5,-0.5235987755982988,0.5235987755982988,1.5707963267948950,200",
                 [](CQvImage& p) { p.DiffuseLightSnow(5, -0.5235987755982988, 0.5235987755982988, 1.570796326794895, 200); });
    rows.picture("BlindVertical", &CQvImage::BlindVertical, "3,3.0", [](CQvImage& p) { p.BlindVertical(3, 3.0); });
    rows.picture("BlindHorizontal", &CQvImage::BlindHorizontal, "3,-2.5",
                 [](CQvImage& p) { p.BlindHorizontal(3, -2.5); });
    rows.picture("BlindLeftDiagonal", &CQvImage::BlindLeftDiagonal, "4,5.5",
                 [](CQvImage& p) { p.BlindLeftDiagonal(4, 5.5); });
    rows.picture("BlindRightDiagonal", &CQvImage::BlindRightDiagonal, "4,5.5",
                 [](CQvImage& p) { p.BlindRightDiagonal(4, 5.5); });
    rows.picture("BlindCross", &CQvImage::BlindCross, "3,3.0,-6.0", [](CQvImage& p) { p.BlindCross(3, 3.0, -6.0); });
    rows.picture("BlindDiagonalCross", &CQvImage::BlindDiagonalCross, "3,3.0,-6.0",
                 [](CQvImage& p) { p.BlindDiagonalCross(3, 3.0, -6.0); });
    rows.picture("ButtonEffect", &CQvImage::ButtonEffect, "2,60,-40",
                 [](CQvImage& p) { p.ButtonEffect(2, 60, -40); });
    // A colour byte takes the low byte of its value, as a call converts it.
    rows.picture("FrameBorder", &CQvImage::FrameBorder, "1,255,128,300",
                 [](CQvImage& p) { p.FrameBorder(1, 255, 128, 44); });
});

} // namespace
