#pragma once
// The region at the top-left of a preview's buffers as the plane the shared cell walks
// work on: the source as the base, the target as the output, the buffer's rows from the
// top as the plane's rows.
#include "dialogs/PreviewBuffer.h"
#include "filters/CellBands.h"

#include <algorithm>

namespace preview {

// False (nothing to draw) when the buffers differ in size or the region is empty.
inline bool regionPlane(const Buffer& source, Buffer& target, int w, int h, cellbands::Plane& plane)
{
    if (source.width != target.width || source.height != target.height)
        return false;
    w = std::min(w, source.width);
    h = std::min(h, source.height);
    if (w <= 0 || h <= 0)
        return false;
    plane = {source.bytes.data(), target.bytes.data(), w, h, size_t(source.width) * 3};
    return true;
}

} // namespace preview
