/*
 * Adds the button offset for each pixel of the clipped area to its three channels, reading source
 * and writing target.
 */
#include "dialogs/effects/ButtonEffectPreview.h"

#include "core/Numeric.h"
#include "filters/ButtonBands.h"

#include <algorithm>

namespace preview::button {

void PreviewButton(const Buffer& source, Buffer& target, int n, int a, int b, int w, int h, Progress*)
{
    w = std::min({w, source.width, target.width});
    h = std::min({h, source.height, target.height});
    for (int y = 0; y < h; ++y) {
        // Rows go to the offset bottom-up; y = 0 of an h = 100 area is row 99.
        const int row = h - 1 - y;
        for (int x = 0; x < w; ++x) {
            const int offset = core::buttonOffsetAt(n, x, row, w, h, a, b);
            const uint8_t* s = source.pixel(x, y);
            uint8_t* d = target.pixel(x, y);
            d[0] = core::byteFromInt(s[0] + offset);
            d[1] = core::byteFromInt(s[1] + offset);
            d[2] = core::byteFromInt(s[2] + offset);
        }
    }
}

} // namespace preview::button
