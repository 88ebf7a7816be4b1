/*
 * Runs the filters' light spread on a private copy of the preview region. The four entry points
 * differ only in how many streak angles they pass, converted to radians; with none they use the
 * disc. The shared spread reads from one buffer and writes to another, so the filter always sees
 * the unchanged pixels. It then copies the result row by row into the target.
 */
#include "dialogs/effects/DiffuseLightPreview.h"

#include "core/Color.h"
#include "filters/LightSpread.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace preview::diffuse_light {
namespace {

double radians(int degrees) { return double(degrees) * core::kPi * core::kDegToRad; }

// Runs the spread over the region's copy and writes the result into the target. `lines`
// empty means the disc.
void spread(const Buffer& source, Buffer& target, int radius, const std::vector<double>* lines, int threshold,
            int w, int h, Progress* progress)
{
    // Clips the area to both buffers. An empty area returns at once and leaves the target
    // untouched.
    w = std::min({w, source.width, target.width});
    h = std::min({h, source.height, target.height});
    if (w <= 0 || h <= 0)
        return;
    // Packs the region into rows of exactly w × 3 bytes, the stride the plane below is given.
    Buffer base(w, h);
    for (int y = 0; y < h; ++y)
        std::memcpy(base.pixel(0, y), source.pixel(0, y), size_t(w) * 3);
    // The output starts equal to the input.
    Buffer out = base;
    filters::RowProgress rows;
    // Each row the filter begins moves the position up by one from wherever the caller left it.
    if (progress)
        rows.begin = [progress] { progress->setPos(progress->pos() + 1); };
    const filters::LightPlane plane{base.bytes.data(), out.bytes.data(), w, h, size_t(w) * 3};
    // Rows are still counted so that the bar reaches h, even though the output stays a plain copy.
    if (threshold > 255) {
        // No channel reaches the threshold: the rows are only counted.
        for (int y = 0; y < h; ++y)
            if (rows.begin)
                rows.begin();
    } else {
        // Thresholds below 0 clamp to 0; for example −5 becomes 0, while 255 stays 255.
        const auto t = uint8_t(std::max(threshold, 0));
        // A null list selects the disc; PreviewCloud is the only caller that passes null.
        if (lines)
            filters::SpreadLightLines(plane, radius, *lines, t, rows);
        else
            filters::SpreadLightDisc(plane, radius, t, rows);
    }
    for (int y = 0; y < h; ++y)
        std::memcpy(target.pixel(0, y), out.pixel(0, y), size_t(w) * 3);
}

} // namespace

void PreviewCloud(const Buffer& source, Buffer& target, int radius, int threshold, int w, int h, Progress* progress)
{
    spread(source, target, radius, nullptr, threshold, w, h, progress);
}

void PreviewLine(const Buffer& source, Buffer& target, int radius, int angle, int threshold, int w, int h,
                 Progress* progress)
{
    const std::vector<double> lines{radians(angle)};
    spread(source, target, radius, &lines, threshold, w, h, progress);
}

void PreviewCross(const Buffer& source, Buffer& target, int radius, int angle1, int angle2, int threshold, int w,
                  int h, Progress* progress)
{
    const std::vector<double> lines{radians(angle1), radians(angle2)};
    spread(source, target, radius, &lines, threshold, w, h, progress);
}

void PreviewSnow(const Buffer& source, Buffer& target, int radius, int angle1, int angle2, int angle3,
                 int threshold, int w, int h, Progress* progress)
{
    const std::vector<double> lines{radians(angle1), radians(angle2), radians(angle3)};
    spread(source, target, radius, &lines, threshold, w, h, progress);
}

} // namespace preview::diffuse_light
