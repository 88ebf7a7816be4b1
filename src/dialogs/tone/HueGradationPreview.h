#pragma once
// Previews of the hue gradation dialog. The arguments follow the preview interface of
// dialogs/PreviewBuffer.h; each writes the w × h region of `target` and reports no progress.
#include "dialogs/PreviewBuffer.h"

#include <cstdint>

namespace preview::hue_gradation {

// Modes 0 to 5 (0 rows, 1 columns, 2 left diagonal, 3 concentric, 4 rotation, 5 right
// diagonal) over a region whose lower-left corner is the picture's column cropX and row
// cropY counted from the bottom, in a pictureW × pictureH picture. Coordinates are the
// picture's own, so the region shows the bytes the gradient filter gives there; the
// concentric and rotation centres are column W / 2 and buffer row H / 2 from the bottom.
// Other modes leave the region as copied.
void PreviewHueGradient(const Buffer& source, Buffer& target, int mode, int scale, int hue, int cropX, int cropY,
                        int pictureW, int pictureH, int w, int h, Progress* progress = nullptr);

// Mode 6: a honeycomb of the given side laid from the region's lower-left corner (two
// extra columns of lattice points); each pixel of a hexagon takes the hue of its angle
// around the hexagon's centre. Pixels in no hexagon, and every pixel for a side below 2,
// keep the region's colour.
void PreviewHexagons(const Buffer& source, Buffer& target, int scale, int hue, int side, int w, int h,
                     Progress* progress = nullptr);

// One pixel of the hexagon preview: the colour reference (red in the low byte) of the
// pixel red, green, blue at (x, y) recoloured by its angle around (centreX, centreY).
uint32_t HexagonPixelColor(int scale, int hue, uint8_t red, uint8_t green, uint8_t blue, int centreX, int centreY,
                           int x, int y);

} // namespace preview::hue_gradation
