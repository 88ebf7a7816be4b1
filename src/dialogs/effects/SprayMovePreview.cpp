/*
 * Runs the moving sprays on a bottom-up copy of the scaled picture and shows the result the right
 * way up. BottomUpCopy turns the rows over once. SprayMovePreview filters the whole copy into a
 * second buffer, then turns each row back into the target, cut to the shown size.
 */
#include "dialogs/effects/SprayMovePreview.h"

#include "filters/MovingSprays.h"

#include <algorithm>
#include <cstring>

namespace preview::spray_move {

Buffer BottomUpCopy(const Buffer& source, int w, int h)
{
    w = std::clamp(w, 0, source.width);
    h = std::clamp(h, 0, source.height);
    Buffer copy(w, h);
    // With h = 4, copy row 0 takes source row 3 and copy row 3 takes source row 0.
    for (int i = 0; i < h; ++i)
        if (w > 0)
            std::memcpy(copy.pixel(0, i), source.pixel(0, h - 1 - i), size_t(w) * 3);
    return copy;
}

void SprayMovePreview(const Buffer& copy, Buffer& target, int direction, int radius, int px, int py, int w, int h,
                      Progress*)
{
    // The copy is the picture the rule sees: its own size, whatever part of it is shown.
    const int cw = copy.width;
    const int ch = copy.height;
    if (cw <= 0 || ch <= 0)
        return;
    // Out starts as the copy, so a radius below 1 or an unknown direction still shows the picture.
    Buffer out = copy;
    if (radius >= 1 && direction >= 0 && direction <= 5)
        filters::sprayMove(copy.bytes.data(), out.bytes.data(), cw, ch, size_t(cw) * 3, radius,
                           filters::SprayMoveDirection(direction), px, py);
    const int shownW = std::min({w, cw, target.width});
    for (int i = 0; i < ch; ++i) {
        // Copy row i lands on target row ch − 1 − i; rows at or past h or the target's height are
        // skipped.
        const int row = ch - 1 - i;
        if (row < h && row < target.height && shownW > 0)
            std::memcpy(target.pixel(0, row), out.pixel(0, i), size_t(shownW) * 3);
    }
}

} // namespace preview::spray_move
