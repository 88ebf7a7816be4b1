#pragma once
// Previews of the pile dialog on the preview interface of dialogs/PreviewBuffer.h: runs of
// rand() % a pixels cut by the band cutter of filters/RunCutting.h over the w × h region at
// the top-left of the buffers (cut to both), each pixel of a run stepped by s times its
// multiplier, up (add 1) or down (add 0), and made a byte as the pile filters make it.
//
// The region is walked from its top row: bands of b rows start at the top row and move
// down, runs along a row start at the left edge, runs along a column start at the top and
// extend downward; the generator is seeded with 0 first. So each routine equals a pile
// filter run on the region taken as a picture whose row 0 is the region's top row: the row
// routines the filter of their own name, the column routines the filter with the other
// ramp end, which on the screen ramps the same way as the filter of their name does on the
// picture. Because the preview starts its draws at the region's top, its runs do not lie
// where the command's runs lie.
//
// Colour routines repeat the run's source pixel, taken from the band's first row (or
// column); brightness routines step each pixel's own colour. A pixel no run covers keeps
// its region colour. A run limit below 2 or a band below 1 leaves the region unchanged.
// None of them reports progress or touches the host.
#include "dialogs/PreviewBuffer.h"

namespace preview::pile {

// Rows; multiplier 0 at each run's right end.
void PreviewPileRowsRampToStart(const Buffer& source, Buffer& target, int a, double s, int b, int add, int w,
                                int h, Progress* progress = nullptr);
// Rows; multiplier 0 at each run's left end.
void PreviewPileRowsRampToEnd(const Buffer& source, Buffer& target, int a, double s, int b, int add, int w, int h,
                              Progress* progress = nullptr);
// Columns; multiplier 0 at each run's top.
void PreviewPileColumnsRampToStart(const Buffer& source, Buffer& target, int a, double s, int b, int add, int w,
                                   int h, Progress* progress = nullptr);
// Columns; multiplier 0 at each run's bottom.
void PreviewPileColumnsRampToEnd(const Buffer& source, Buffer& target, int a, double s, int b, int add, int w,
                                 int h, Progress* progress = nullptr);

// The same ramps over each pixel's own colour.
void PreviewBrightnessPileRowsRampToStart(const Buffer& source, Buffer& target, int a, double s, int b, int add,
                                          int w, int h, Progress* progress = nullptr);
void PreviewBrightnessPileRowsRampToEnd(const Buffer& source, Buffer& target, int a, double s, int b, int add,
                                        int w, int h, Progress* progress = nullptr);
void PreviewBrightnessPileColumnsRampToStart(const Buffer& source, Buffer& target, int a, double s, int b,
                                             int add, int w, int h, Progress* progress = nullptr);
void PreviewBrightnessPileColumnsRampToEnd(const Buffer& source, Buffer& target, int a, double s, int b, int add,
                                           int w, int h, Progress* progress = nullptr);

} // namespace preview::pile
