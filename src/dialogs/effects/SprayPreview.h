#pragma once
// Previews of the spray dialog: each routine is the filter of its mode's command run on the
// crop as on a picture of its own whose row 0 is the crop's top row, on the preview
// interface of dialogs/PreviewBuffer.h. The source S and the result O are the w × h region
// at the top-left of the buffers (cut to both); rules read S and write O, and a pixel a rule
// leaves keeps its crop colour. Source and destination may be one buffer. None of them
// reports progress or touches the host.
//
// Common to all:
// - "inside" is inside the crop: neighbours beyond its edges count as outside the picture;
// - random routines reseed core::CrtRand with 0 after reading the crop, so a repaint never
//   depends on what ran before; a value that would divide by zero (or make a walk endless)
//   gives the crop unchanged and draws nothing, where the filter returns at once for it;
// - lumas are 0.11 B + 0.59 G + 0.30 R (0.33 R in the two luma edges), formed and compared
//   in extended precision;
// - s = draw % a − a / 2 for one draw; s1, s2 for the first and second draw of a pixel.
// The scatter of the first mode is preview::edge::ScatterPreview, called as it is.
#include "dialogs/PreviewBuffer.h"

#include <cstdint>

namespace preview::spray {

// ---- random neighbours: the first inside of (i+s1, j+s2), (i−s1, j+s2), (i+s1, j−s2),
// (i−s1, j−s2) unless stated; none inside keeps the pixel unless stated.

// Offsets that grow across blocks: in row i, v = d1 % ((i + 1) % a + 1) and in column j
// v = d2 % ((j + 1) % a + 1), each taken as v − v / 2.
void PreviewBlockGlass(const Buffer& source, Buffer& destination, int a, int w, int h,
                       Progress* progress = nullptr);

// A neighbour brighter than the pixel gives its colour, any other turns the pixel white.
void PreviewSandPaint(const Buffer& source, Buffer& destination, int a, int w, int h, Progress* progress = nullptr);

// One draw: the column j + s, else j − s.
void PreviewSprayHorizontal(const Buffer& source, Buffer& destination, int a, int w, int h,
                            Progress* progress = nullptr);

// One draw: the row i + s, else i − s.
void PreviewSprayVertical(const Buffer& source, Buffer& destination, int a, int w, int h,
                          Progress* progress = nullptr);

// One draw along the diagonal that rises to the right on screen: (i+s, j−s), (i−s, j−s),
// (i+s, j+s), (i−s, j+s).
void PreviewSprayRisingRight(const Buffer& source, Buffer& destination, int a, int w, int h,
                             Progress* progress = nullptr);

// One draw along the diagonal that rises to the left on screen: (i+s, j+s), (i−s, j+s),
// (i+s, j−s), (i−s, j−s).
void PreviewSprayRisingLeft(const Buffer& source, Buffer& destination, int a, int w, int h,
                            Progress* progress = nullptr);

// One draw along the line of the angle as seen on screen: t = tan(−angle°); steep (|t| ≥ 1)
// the row offset is s and the column offset trunc(s / t), else the column offset s and the
// row offset trunc(s × t).
void PreviewSprayAtAngle(const Buffer& source, Buffer& destination, int a, int angle, int w, int h,
                         Progress* progress = nullptr);

// With a neighbour: the colour where the neighbour is brighter, else white; none: white.
void PreviewSandPaintMonoWhite(const Buffer& source, Buffer& destination, int a, uint32_t colorRef, int w, int h,
                               Progress* progress = nullptr);

// With a neighbour: black where the neighbour is brighter, else the colour; none: black.
void PreviewSandPaintMonoBlack(const Buffer& source, Buffer& destination, int a, uint32_t colorRef, int w, int h,
                               Progress* progress = nullptr);

// Only (i+s1, j+s2): outside, white; else its colour where the pixel is brighter than it by
// more than the sensitivity, else white.
void PreviewSprayOutline(const Buffer& source, Buffer& destination, int a, int sensitivity, int w, int h,
                         Progress* progress = nullptr);

// Three draws a pixel: an even third turns it white, an odd one gives the neighbour's colour.
void PreviewSprayWhite(const Buffer& source, Buffer& destination, int a, int w, int h, Progress* progress = nullptr);

// ---- random runs (the band cutter of filters/RunCutting.h): runs of draw % a positions,
// the first of each band from the position drawn after it; a below 2 changes nothing.

// Every row cut on its own, from the top row.
void PreviewLinesHorizontal(const Buffer& source, Buffer& destination, int a, int w, int h,
                            Progress* progress = nullptr);

// Every column cut on its own, from the left column, runs from the top.
void PreviewLinesVertical(const Buffer& source, Buffer& destination, int a, int w, int h,
                          Progress* progress = nullptr);

// Bands of `band` rows from the top, each run written into all rows of its band in the
// colour of the band's top row.
void PreviewRandomRunsHorizontal(const Buffer& source, Buffer& destination, int a, int band, int w, int h,
                                 Progress* progress = nullptr);

// Bands of `band` columns from the left, runs down the rows from the top, written into all
// the band's columns. In the first band every run draws again, d = draw % (L + 1), and
// takes S(run's first row, d) when d < w; the other bands make no second draw and take the
// run's first row at the band's first column.
void PreviewRandomRunsVertical(const Buffer& source, Buffer& destination, int a, int band, int w, int h,
                               Progress* progress = nullptr);

// ---- sine displacement (no random numbers): l = trunc(a · sin i) for row i and
// c = trunc(a · sin j) for column j, i and j in radians.

// (i+l, j+c), (i−l, j+c), (i+l, j−c), (i−l, j−c).
void PreviewCutGlass(const Buffer& source, Buffer& destination, int a, int w, int h, Progress* progress = nullptr);

// (i+l, j), (i−l, j).
void PreviewCutGlassHorizontal(const Buffer& source, Buffer& destination, int a, int w, int h,
                               Progress* progress = nullptr);

// (i, j+c), (i, j−c).
void PreviewCutGlassVertical(const Buffer& source, Buffer& destination, int a, int w, int h,
                             Progress* progress = nullptr);

// ---- oil painting (filters/OilPaintWindow.h): levels trunc(luma) / q over the
// (2r + 1)² window; r below 0 or q below 1 change nothing.
void PreviewOilPaint(const Buffer& source, Buffer& destination, int r, int q, int w, int h,
                     Progress* progress = nullptr);

// ---- noise: a signed amount n, starting at a, carried through the crop in row-major order
// and negated whenever a draw % |n| is odd; amount 0 changes nothing.

// One draw per channel (blue, green, red), each channel + n clamped.
void PreviewNoiseFullColor(const Buffer& source, Buffer& destination, int a, int w, int h,
                           Progress* progress = nullptr);

// One draw per pixel, all channels + n clamped.
void PreviewNoiseFullGray(const Buffer& source, Buffer& destination, int a, int w, int h,
                          Progress* progress = nullptr);

// ---- diagonal edges: P = S(i, j) against Q = S(i+1, j+1), its lower-right neighbour on
// screen; the bottom row and the right column keep the crop.

// Where |luma(P) − luma(Q)| ≥ threshold: the darker of the two (Q when P is brighter, else
// P) plus the shade (limited to ±256), clamped.
void PreviewEdgeByShade(const Buffer& source, Buffer& destination, int threshold, int shade, int w, int h,
                        Progress* progress = nullptr);

// Where |luma(P) − luma(Q)| ≥ threshold: the colour.
void PreviewEdgeInColor(const Buffer& source, Buffer& destination, int threshold, uint32_t colorRef, int w, int h,
                        Progress* progress = nullptr);

// White where any channel of P xor Q is below the threshold, else P.
void PreviewEdgeInImageColor(const Buffer& source, Buffer& destination, int threshold, int w, int h,
                             Progress* progress = nullptr);

// ---- glows: the crop scattered as preview::edge::ScatterPreview does (radius a), six
// passes of the 11 × 11 cone (divisor 472) over rows 5 .. h − 6 and columns 5 .. w − 6,
// each reading the previous pass, whose 5-pixel margin holds the crop; then every blurred
// pixel b is combined with its crop pixel c.

// 255 − |c − b| per channel (the margin comes out white).
void PreviewPearl(const Buffer& source, Buffer& destination, int a, int w, int h, Progress* progress = nullptr);

// b where luma(b) ≥ luma(c), else c.
void PreviewHaze(const Buffer& source, Buffer& destination, int a, int w, int h, Progress* progress = nullptr);

// c where luma(b) > luma(c), else b.
void PreviewDull(const Buffer& source, Buffer& destination, int a, int w, int h, Progress* progress = nullptr);

// |c − b| per channel (the margin comes out black).
void PreviewSoftGlow(const Buffer& source, Buffer& destination, int a, int w, int h, Progress* progress = nullptr);

} // namespace preview::spray
