// Moving sprays: the six methods of the image object on the rule of filters/MovingSprays.h,
// from the committed base into the pixels, one progress step a row.
#include "image/QvImage.h"

#include "core/Host.h"
#include "filters/MovingSprays.h"

namespace {

void spray(CQvImage& image, int radius, filters::SprayMoveDirection direction, int px = 0, int py = 0)
{
    if (radius < 1)
        return;
    image.EnsurePixels();
    filters::sprayMove<core::RowStep>(image.basePixels, image.pixels, image.width, image.height, image.Stride(), radius,
                                      direction, px, py);
}

} // namespace

void CQvImage::SprayMoveLeftToRight(int radius) { spray(*this, radius, filters::SprayMoveDirection::LeftToRight); }

void CQvImage::SprayMoveRightToLeft(int radius) { spray(*this, radius, filters::SprayMoveDirection::RightToLeft); }

void CQvImage::SprayMoveTopToBottom(int radius) { spray(*this, radius, filters::SprayMoveDirection::TopToBottom); }

void CQvImage::SprayMoveBottomToTop(int radius) { spray(*this, radius, filters::SprayMoveDirection::BottomToTop); }

void CQvImage::SprayMoveFromCenter(int radius) { spray(*this, radius, filters::SprayMoveDirection::FromCenter); }

void CQvImage::SprayMoveFromPoint(int radius, int px, int py)
{
    spray(*this, radius, filters::SprayMoveDirection::FromPoint, px, py);
}
