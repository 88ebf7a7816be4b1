#pragma once
// Previews of the light source dialog on the scaled whole picture. Arguments follow
// dialogs/PreviewBuffer.h with w × h the pane; the sizes and the centre come already
// scaled as the picture is in the pane. Rows are counted from the bottom of the w × h area
// as in a picture buffer (row i = h − 1 − y), so on a picture shown at scale 1 each
// routine gives its filter's bytes, row for row. Every pixel of the area counts as
// picture, a black margin of the copy included. None reports progress.
#include "dialogs/PreviewBuffer.h"

#include <cstdint>

namespace preview::light_source {

// A light centred on (cx, cy), cy counted from the bottom: the core of radius S takes the
// light colour, the halo up to radius P fades it linearly into the picture, beyond is
// unchanged. S ≥ P leaves only the core.
void LightSpherePreview(const Buffer& source, Buffer& target, int cx, int cy, int P, int S, uint8_t red,
                        uint8_t green, uint8_t blue, int w, int h, Progress* progress = nullptr);
// The same with the distance √|dx² − dy²|: the light runs along both diagonals.
void CrossLaserPreview(const Buffer& source, Buffer& target, int cx, int cy, int P, int S, uint8_t red,
                       uint8_t green, uint8_t blue, int w, int h, Progress* progress = nullptr);
// A frame of the colour: F pixels at the left and bottom, F − 1 at the right and top.
void FramePreview(const Buffer& source, Buffer& target, int F, uint8_t red, uint8_t green, uint8_t blue, int w,
                  int h, Progress* progress = nullptr);

} // namespace preview::light_source
