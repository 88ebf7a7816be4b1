#pragma once
// Previews of the glass-effect dialog: the glass filters' cells laid over the region as if
// it were the whole picture, anchored at its top-left corner with its rows from the top, so
// they show the filters' cells mirrored top to bottom; a slot no sample fills keeps the
// previous cell's value, zero before the first. The arguments follow the preview interface
// of dialogs/PreviewBuffer.h; W is the cell width, L its length.
#include "dialogs/PreviewBuffer.h"

namespace preview::glass_effect {

void TrianglePreview(const Buffer& source, Buffer& target, int W, int L, int w, int h, Progress* progress = nullptr);
void RhombusPreview(const Buffer& source, Buffer& target, int W, int L, int w, int h, Progress* progress = nullptr);
void HexagonPreview(const Buffer& source, Buffer& target, int W, int L, int w, int h, Progress* progress = nullptr);

} // namespace preview::glass_effect
