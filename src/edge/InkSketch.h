#pragma once
// The ink and sketch effects: the directional edge pass, the smoothing of the ink lines,
// the pressure kernel, and the chain of each of the ten effects (the modes of
// edge/SketchModes.h). They take the picture and plain values, so the chains run alike in
// the command handlers, headless and in filter_bench.
#include "filters/Kernels.h"

class CQvImage;

namespace edge {

// What the sketch dialog returns on OK: the mode, the direction index (−1 for none), the
// sensitivity and strength of the edge kernel, and the three mode sliders' positions
// (smoothing passes, pressure or roughness; brightness or density; levels cut or
// threshold).
struct SketchParams {
    int mode = -1;
    int direction = -1;
    int sensitivity = 0;
    int strength = 0;
    int vagueness = 0;
    int brightness = 0;
    int crispness = 0;
    bool operator==(const SketchParams&) const = default;
};

// The picture's base convolved into its pixels with the bottom-up directional kernel,
// inverted: dark lines on white. When the values give no kernel, nothing is touched.
void BuildEdgeKernelAndConvolve(CQvImage& image, int direction, int sensitivity, int strength);

// The overlay smoothed in place `passes` times by the 11 × 11 cone (divisor 472), for 1..5
// passes; any other count does nothing.
void SmoothInkLines(CQvImage& image, int passes);

// The pressure kernel of 色鉛筆, 鉛筆 and ペン for a pressure of 1..5: 3 × 3, −1 around a
// centre of 14 − p, divisor 6 − p (flat areas keep their value); no kernel otherwise.
core::SquareKernel PressureKernel(int pressure);

// Runs the effect of params.mode on the picture in `pixels` and leaves only `pixels`, the
// result. A mode outside 0..9 changes nothing. Should a step throw (memory), the base,
// overlay and mask buffers are freed and the exception passed on.
void RunInkSketchChain(CQvImage& image, const SketchParams& params);

} // namespace edge
