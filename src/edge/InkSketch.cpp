#include "edge/InkSketch.h"

#include "edge/DirectionalKernel.h"
#include "image/QvImage.h"

namespace edge {
namespace {

// Ink steps: smoothed copy, metallic tone, edge lines, then levels or a threshold.
void RunInkChain(CQvImage& image, const SketchParams& p)
{
    image.CopyPixelsToOver();
    SmoothInkLines(image, p.vagueness);
    image.CopyOverToBase();
    image.FreeOver();
    if (p.mode == 0)
        image.MetalColor(80 - p.brightness);
    else
        image.MetalGray(80 - p.brightness);
    image.CommitToBase();
    BuildEdgeKernelAndConvolve(image, p.direction, p.sensitivity, p.strength);
    image.CommitToBase();
    if (p.mode == 2)
        image.Threshold(p.crispness);
    else
        image.MapLevels(0.0f, 255.0f, float(p.crispness), float(255 - p.crispness), 0);
    image.FreeBase();
}

// Sketch steps: the edge lines' strength as a mask laying the unfiltered picture over
// white paper.
void RunSketchSteps(CQvImage& image, const SketchParams& p)
{
    // A mask left from before is replaced below anyway; dropped first, so that a repaint
    // between the rows cannot compose base and overlay through it over the edge picture.
    image.FreeMask();
    image.CopyPixelsToOver();
    image.CommitToBase();
    BuildEdgeKernelAndConvolve(image, p.direction, p.sensitivity, p.strength);
    image.CommitToBase();
    image.Grayscale();
    image.CopyPixelsToMask();
    image.InvertMask();
    image.FillBase(255, 255, 255);
    image.Compose();
    image.FreeBase();
    image.FreeOver();
    image.FreeMask();
}

// The tails of 色鉛筆 to コンテ画: pressure sharpening or scatter, then levels from the
// density (with a grey step for 鉛筆 and 木炭画) or a threshold at it.
void RunSketchTail(CQvImage& image, const SketchParams& p)
{
    image.CommitToBase();
    if (p.mode <= 6) {
        const core::SquareKernel kernel = PressureKernel(p.vagueness);
        if (kernel.size > 0)
            image.Convolve(kernel.weights.data(), kernel.size, kernel.divisor);
    } else {
        image.SprayUniform(p.vagueness);
    }
    image.CommitToBase();
    if (p.mode == 6 || p.mode == 9) {
        image.Threshold(p.brightness);
    } else {
        image.MapLevels(0.0f, 255.0f, float(p.brightness), 255.0f, 0);
        if (p.mode == 5 || p.mode == 8) {
            image.CommitToBase();
            image.Grayscale();
        }
    }
    image.FreeBase();
}

} // namespace

void BuildEdgeKernelAndConvolve(CQvImage& image, int direction, int sensitivity, int strength)
{
    if (const auto kernel = BuildDirectionalKernel(direction, sensitivity, strength, RowOrder::BottomUp))
        image.ConvolveInverted(kernel->data(), kernel->n, kernel->divisor);
}

void SmoothInkLines(CQvImage& image, int passes)
{
    if (passes < 1 || passes > 5)
        return;
    const core::SquareKernel cone = core::coneKernel(5);
    for (int i = 0; i < passes; ++i)
        image.ConvolveOver(cone.weights.data(), cone.size, cone.divisor);
}

core::SquareKernel PressureKernel(int pressure)
{
    // The sharpen kernel of that level is this very kernel.
    return core::sharpenKernel(pressure);
}

void RunInkSketchChain(CQvImage& image, const SketchParams& params)
{
    if (params.mode < 0 || params.mode > 9)
        return;
    try {
        if (params.mode <= 2) {
            RunInkChain(image, params);
        } else {
            RunSketchSteps(image, params);
            if (params.mode >= 4)
                RunSketchTail(image, params);
        }
    } catch (...) {
        image.FreeBase();
        image.FreeOver();
        image.FreeMask();
        throw;
    }
}

} // namespace edge
