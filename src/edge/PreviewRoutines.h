#pragma once
// Preview pixel routines of the edge, sketch, kernel, metallize and spray dialogs, on the
// preview interface of dialogs/PreviewBuffer.h: the w × h region at the top-left of the
// buffers, row 0 the region's top row. Source and destination may be one buffer: every
// pixel of the region is read before any is written. A region larger than a buffer is cut
// to it; a width or height of 0 reads and writes nothing.
#include "dialogs/PreviewBuffer.h"

#include <cstdint>

namespace preview::edge {

// One pass of an n × n kernel of 16-bit weights (row by row; row 0 meets the row above the
// centre as shown, column 0 the column to its left; not flipped). Per channel the sum of
// weight × value, formed in 64 bits, divided by the divisor truncating toward zero, then
// clamped to 0..255. Only pixels at least d = (n − 1) / 2 from every edge are computed;
// the d outer rows and columns come out white, and a region at most 2d high or wide is all
// white. With a progress: range 0..h, one step per computed row, ending at h.
// A null kernel, n below 1 or even, or a divisor below 1 write the source unchanged.
void ConvolvePreview(const Buffer& source, Buffer& destination, const int16_t* kernel, int n, int divisor, int w,
                     int h, Progress* progress = nullptr);

// As ConvolvePreview, storing 255 minus the quotient, then clamped; the border is white too.
void ConvolveInvertedPreview(const Buffer& source, Buffer& destination, const int16_t* kernel, int n, int divisor,
                             int w, int h, Progress* progress = nullptr);

// `passes` passes of the kernel over one working copy, in place: rows from the top, each
// row from the left, each clamped quotient written back before the next pixel, so a pixel
// sees this pass's values above it and to its left. The outer d rows and columns keep the
// source's values in the sums and come out white. With a progress: range 0..passes × h, one
// step per computed row of each pass, ending at the top. Passes below 1 (or the values
// that stop ConvolvePreview) write the source unchanged.
void ConvolvePassesPreview(const Buffer& source, Buffer& destination, const int16_t* kernel, int n, int divisor,
                           int passes, int w, int h, Progress* progress = nullptr);

// Every channel through the metallic tone table of the strength (filters/MetalTone.h); with
// `grey`, each pixel is first turned into its grey (0.11 B + 0.59 G) + 0.30 R, as the
// metal filters do. Reports no progress.
void MetalCurvePreview(const Buffer& source, Buffer& destination, bool grey, int strength, int w, int h,
                       Progress* progress = nullptr);

// Every pixel takes a random neighbour from a radius × radius window, offsets
// (draw mod radius) − radius / 2, the row offset drawn first, two draws per pixel; an offset
// that leaves the region is reversed along its own axis, and a pixel whose offset leaves it
// both ways along one axis keeps its value. Rows from the top, so a positive row offset
// points down. Seeds core::CrtRand with 0 after reading the source, so every call gives the
// same picture. A radius below 1 writes the source unchanged and draws nothing. Reports no
// progress.
void ScatterPreview(const Buffer& source, Buffer& destination, int radius, int w, int h,
                    Progress* progress = nullptr);

} // namespace preview::edge
