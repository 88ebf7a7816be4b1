#include "dialogs/tone/JapanesePaperPreview.h"

#include "dialogs/effects/PaintingPreview.h"
#include "edge/PreviewRoutines.h"

#include <algorithm>

namespace preview::washi {

void WashiPreview(const Buffer& source, Buffer& target, int radius, int rank, int roughness, int w, int h,
                  Progress*)
{
    w = std::min({w, source.width, target.width});
    h = std::min({h, source.height, target.height});
    if (w <= 0 || h <= 0)
        return;
    Buffer sprayed(w, h);
    edge::ScatterPreview(source, sprayed, roughness, w, h);
    // The painting dialog's rank filter; a rank it cannot take leaves the sprayed region.
    painting::PreviewRankFilter(sprayed, target, radius, rank, w, h);
}

} // namespace preview::washi
