#pragma once
// Previews of the circle pattern dialog. The arguments follow the preview interface of
// dialogs/PreviewBuffer.h; each writes the w × h region of `target` and reports no progress.
//
// A honeycomb of flat-topped hexagons of cell size a is laid from the region's top-left
// corner (y counted down from the region's top row, three extra columns of lattice
// points); every hexagon holds one disc of radius a × ratio around the truncated mean of
// its six corners. The mean colour of a hexagon covers its pixels inside the region.
// The light position names an edge as seen: 0 the centre, 1 upper left, 2 top, 3 upper
// right, 4 lower right, 5 bottom, 6 lower left. A cell size below 2 leaves the region as
// copied. Red, green and blue are the background colour.
#include "dialogs/PreviewBuffer.h"

#include <cstdint>

namespace preview::circle_pattern {

// Background everywhere, each disc in its hexagon's mean colour.
void DiscPreview(const Buffer& source, Buffer& target, int a, double ratio, uint8_t red, uint8_t green, uint8_t blue,
                 int w, int h, Progress* progress = nullptr);

// The picture inside each disc, the background in the rest of each hexagon.
void PatternedDiscPreview(const Buffer& source, Buffer& target, int a, double ratio, uint8_t red, uint8_t green,
                          uint8_t blue, int w, int h, Progress* progress = nullptr);

// Background everywhere, each disc the mean colour + brightness − int(shade × distance to
// the light point), per channel, clamped.
void SpherePreview(const Buffer& source, Buffer& target, int a, int shade, int brightness, double ratio, uint8_t red,
                   uint8_t green, uint8_t blue, int lightPosition, int w, int h, Progress* progress = nullptr);

// Each disc the picture + brightness − int(shade × distance to the light point), the
// background in the rest of each hexagon.
void PatternedSpherePreview(const Buffer& source, Buffer& target, int a, int shade, int brightness, double ratio,
                            uint8_t red, uint8_t green, uint8_t blue, int lightPosition, int w, int h,
                            Progress* progress = nullptr);

// Each disc the picture + brightness − int(shade × distance to the centre); the rest as it was.
void RaisedRoundPreview(const Buffer& source, Buffer& target, int a, int shade, int brightness, double ratio, int w,
                        int h, Progress* progress = nullptr);

} // namespace preview::circle_pattern
