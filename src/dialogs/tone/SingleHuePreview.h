#pragma once
// Preview of the single-hue colour filter: every pixel keeps its luma and colour strength
// and takes the slider's hue. Arguments follow dialogs/PreviewBuffer.h; it writes the
// w × h pixels of `target` (the whole scaled copy of the picture).
#include "dialogs/PreviewBuffer.h"

namespace preview::single_hue {

// Per pixel, in double precision: Y = 0.3 R + (0.59 G + 0.11 B) and
// C = sqrt((B − Y)² + (R − Y)²) with R − Y = 0.7 R − 0.59 G − 0.11 B and
// B − Y = 0.89 B − (0.59 G + 0.3 R), each limited to 0..255; with a = π × hue / 180,
// red Y + C sin a, green Y + C (−0.3 sin a − 0.11 cos a) × 1.6949152542372883,
// blue Y + C cos a, each truncated and clamped. Black stays black.
void PreviewSingleHue(const Buffer& source, Buffer& target, int hue, int w, int h, Progress* progress = nullptr);

} // namespace preview::single_hue
