#pragma once
// Previews of the light diffusion, over the light spread of the filters
// (filters/LightSpread.h). Arguments follow dialogs/PreviewBuffer.h; each writes the w × h
// pixels of `target`. Radius in pixels, angles in whole degrees (converted as the commands
// convert them), threshold a byte level (above 255 nothing spreads, below 0 everything).
//
// Rows are counted downward, so a dialog hands each angle negated to lean its streaks as
// the result's lean. Only the region is seen: light sources outside it light nothing and
// its edge counts as the picture's edge. With a progress, the position goes up by one
// before each row, from where the caller set it.
#include "dialogs/PreviewBuffer.h"

namespace preview::diffuse_light {

void PreviewCloud(const Buffer& source, Buffer& target, int radius, int threshold, int w, int h,
                  Progress* progress = nullptr);
void PreviewLine(const Buffer& source, Buffer& target, int radius, int angle, int threshold, int w, int h,
                 Progress* progress = nullptr);
void PreviewCross(const Buffer& source, Buffer& target, int radius, int angle1, int angle2, int threshold, int w,
                  int h, Progress* progress = nullptr);
void PreviewSnow(const Buffer& source, Buffer& target, int radius, int angle1, int angle2, int angle3,
                 int threshold, int w, int h, Progress* progress = nullptr);

} // namespace preview::diffuse_light
