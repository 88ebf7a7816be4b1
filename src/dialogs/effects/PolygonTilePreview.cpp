/*
 * Runs the lattice filters' triangle, rhombus and hexagon walks on the region at the preview
 * buffers' top-left corner, with the source as base and the target as output; each entry point
 * builds the plane, then calls its walk with no per-row step.
 */
#include "dialogs/effects/PolygonTilePreview.h"

#include "filters/PolygonLattice.h"

#include <algorithm>

namespace {

// The region at the buffers' top-left corner as a plane, or none when it is empty.
bool regionPlane(const preview::Buffer& source, preview::Buffer& target, int w, int h, polygontile::Plane& plane)
{
    // Buffers of different sizes give no plane, so nothing is drawn.
    if (source.width != target.width || source.height != target.height)
        return false;
    w = std::min(w, source.width);
    h = std::min(h, source.height);
    if (w <= 0 || h <= 0)
        return false;
    // The row stride is the whole buffer's width in 3-byte pixels, not the region's: a 640-wide
    // buffer steps 1920 bytes per row even for a 200-wide region.
    plane = {source.bytes.data(), target.bytes.data(), w, h, size_t(source.width) * 3};
    return true;
}

} // namespace

namespace preview::polygon_tile {

void PreviewTriangles(const Buffer& source, Buffer& target, int a, int w, int h, Progress*)
{
    polygontile::Plane plane;
    if (regionPlane(source, target, w, h, plane))
        polygontile::triangles(plane, a, polygontile::NoRowStep{});
}

void PreviewRhombi(const Buffer& source, Buffer& target, int a, int w, int h, Progress*)
{
    polygontile::Plane plane;
    if (regionPlane(source, target, w, h, plane))
        polygontile::rhombi(plane, a, polygontile::NoRowStep{});
}

void PreviewHexagons(const Buffer& source, Buffer& target, int a, int w, int h, Progress*)
{
    polygontile::Plane plane;
    if (regionPlane(source, target, w, h, plane))
        polygontile::hexagons(plane, a, polygontile::NoRowStep{});
}

} // namespace preview::polygon_tile
