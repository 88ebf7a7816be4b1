#pragma once
// The outline effect: the picture convolved with the directional difference kernel of a
// direction, sensitivity and strength. Base committed first, `pixels` out.
class CQvImage;

namespace edge {

// Convolves the picture's base into its pixels with the bottom-up kernel; when the values
// give no kernel, nothing happens (no progress either).
void DrawOutline(CQvImage& image, int direction, int sensitivity, int strength);

} // namespace edge
