#pragma once
// Previews of the colour adjustment dialog: one routine per mode, each pixel computed
// right after it is read. The arguments follow the preview interface of
// dialogs/PreviewBuffer.h; p1, p2, p3 are the positions of the three sliders. Each writes
// the w × h region of `target`. "Clamped" means below 0 gives 0 and above 255 gives 255.
#include "dialogs/PreviewBuffer.h"
#include "filters/MeanColor.h"

class CQvImage;

namespace preview::color_adjust {

// Colour balance: R + p1, G + p2, B + p3, each clamped (the bytes of CQvImage::AddRGB).
void Balance(const Buffer& source, Buffer& target, int p1, int p2, int p3, int w, int h,
             Progress* progress = nullptr);

// Cyan, magenta, yellow: R + p2 + p3 − 3 p1, G + p1 + p3 − 3 p2, B + p1 + p2 − 3 p3, each
// clamped once (the overlay of CQvImage::ColorBalanceToOver).
void CyanMagentaYellow(const Buffer& source, Buffer& target, int p1, int p2, int p3, int w, int h,
                       Progress* progress = nullptr);

// Hue turned by p1 degrees, colour magnitude changed by p2, luma by p3, in double precision
// with π taken as 3.141592654 in both conversions (the filter's π has more digits, so the
// last bit of a value, rarely a level, can differ). Luma is limited to 0..255; a magnitude
// of 0 or less becomes 0, above 255 becomes 255. The rebuilt channels are truncated and
// clamped.
void HueSaturationBrightness(const Buffer& source, Buffer& target, int p1, int p2, int p3, int w, int h,
                             Progress* progress = nullptr);

// Average colour: every channel moved by its target minus the picture's mean,
// R − mean red + p1 and so on, each clamped (the overlay of CQvImage::AverageColorToOver).
void AverageColor(const Buffer& source, Buffer& target, const core::MeanColor& mean, int p1, int p2, int p3,
                  int w, int h, Progress* progress = nullptr);

// Gamma in tenths: 255 × (v × 0.00392156862745098) ^ (1 / (p × 0.1)), truncated, then
// clamped (the bytes of CQvImage::GammaCorrect with gammas p1 × 0.1, p2 × 0.1, p3 × 0.1).
void Gamma(const Buffer& source, Buffer& target, int p1, int p2, int p3, int w, int h,
           Progress* progress = nullptr);

// The mean that the average-colour command moves: over the picture's current pixels
// (recomposed as drawing does before the dialog's paint reaches its routine).
core::MeanColor PictureMean(const CQvImage& picture);

} // namespace preview::color_adjust
