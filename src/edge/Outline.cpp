/*
 * Builds the bottom-up directional kernel and convolves the picture with it, or does nothing
 * without a kernel.
 */
#include "edge/Outline.h"

#include "edge/DirectionalKernel.h"
#include "image/QvImage.h"

namespace edge {

void DrawOutline(CQvImage& image, int direction, int sensitivity, int strength)
{
    if (const auto kernel = BuildDirectionalKernel(direction, sensitivity, strength, RowOrder::BottomUp))
        image.Convolve(kernel->data(), kernel->n, kernel->divisor);
}

} // namespace edge
