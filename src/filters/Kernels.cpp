#include "filters/Kernels.h"

#include <cmath>

namespace core {

SquareKernel coneKernel(int radius)
{
    SquareKernel k;
    if (radius < 1 || radius > 5)
        return k;
    k.size = 2 * radius + 1;
    k.weights.reserve(size_t(k.size) * size_t(k.size));
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const auto w = static_cast<int16_t>(std::lround(8.0 - std::sqrt(double(dx * dx + dy * dy))));
            k.weights.push_back(w);
            k.divisor += w;
        }
    return k;
}

} // namespace core
