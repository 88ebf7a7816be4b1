#pragma once
// Previews of the crystal dialog: the crystal filters' cells laid over the region as if it
// were the whole picture, rows counted from its top edge. Both draw the base layer of
// diamonds, then the facets: "上向き" forward (from row -r down the region), "下向き"
// backward (from the row h + 2r - 1 - h mod r up to -r). Since the region's rows run down
// the screen, each moves across the screen as its command's filter does (上向き runs
// CrystalMosaicAlt, 下向き CrystalMosaic). The arguments follow the preview interface of
// dialogs/PreviewBuffer.h: radius r, light a, shade step s.
#include "dialogs/PreviewBuffer.h"

namespace preview::crystal {

void CrystalUpPreview(const Buffer& source, Buffer& target, int r, double a, double s, int w, int h,
                      Progress* progress = nullptr);
void CrystalDownPreview(const Buffer& source, Buffer& target, int r, double a, double s, int w, int h,
                        Progress* progress = nullptr);

} // namespace preview::crystal
