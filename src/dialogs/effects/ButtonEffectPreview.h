#pragma once
// Preview of the raised button: the edge bands of the scaled whole picture brightened or
// darkened by the rules of CQvImage::ButtonEffect. Arguments follow
// dialogs/PreviewBuffer.h; it writes the w × h pixels of `target`.
#include "dialogs/PreviewBuffer.h"

namespace preview::button {

// Band width n, left/right amount a, top/bottom amount b. Rows are counted from the
// bottom of the w × h area as in a picture buffer (row i = h − 1 − y), so on a picture
// shown at scale 1 the result is the filter's, row for row. Every pixel of the area counts
// as picture, a black margin of the copy included. n = 0 changes nothing.
void PreviewButton(const Buffer& source, Buffer& target, int n, int a, int b, int w, int h,
                   Progress* progress = nullptr);

} // namespace preview::button
