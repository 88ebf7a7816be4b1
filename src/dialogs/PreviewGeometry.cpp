/*
 * Converts between picture, navigator and preview pane through one single-precision scale; the
 * functions share no state. cropFrame maps a region into navigator pixels and cropFromPointer maps
 * a pointer back, flipping rows from top-down to bottom-up counting.
 */
#include "dialogs/PreviewGeometry.h"

#include "core/Numeric.h"

#include <cstdint>

namespace preview {

float navigatorScale(int navWidth, int navHeight, int pictureWidth, int pictureHeight)
{
    if (pictureWidth <= 0 || pictureHeight <= 0)
        return 0.0f;
    const float fx = float(navWidth) / float(pictureWidth);
    const float fy = float(navHeight) / float(pictureHeight);
    // For a 200 × 150 navigator over an 800 × 400 picture: fx is 0.25, fy is 0.375, so the result
    // is 0.25.
    return fy < fx ? fy : fx;
}

Size scaledSize(float f, int pictureWidth, int pictureHeight)
{
    return Size{core::truncToInt(double(f) * pictureWidth), core::truncToInt(double(f) * pictureHeight)};
}

core::Rect cropFrame(float f, int cropX, int cropY, int paneWidth, int paneHeight, int pictureWidth,
                     int pictureHeight)
{
    if (f <= 0.0f)
        return {};
    // The products are exact in double at every size a screen can have.
    const double s = double(f);
    // With f 0.25, cropX 100, cropY 0, a 200 × 200 pane and an 800 × 400 picture: left 26, right
    // 74, bottom 99, top 50, all inside the 200 × 100 scaled picture.
    const int left = core::truncToInt(double(cropX) * s + 1.0);
    const int right = core::truncToInt((double(cropX) + double(paneWidth)) * s - 1.0);
    const int bottom = core::truncToInt((double(pictureHeight) - double(cropY)) * s - 1.0);
    const int top = core::truncToInt(double(bottom) - double(paneHeight) * s + 1.0);
    const Size scaled = scaledSize(f, pictureWidth, pictureHeight);
    return core::Rect{left, top, right, bottom}.intersected(core::Rect{0, 0, scaled.width, scaled.height});
}

Crop cropFromPointer(int x, int y, const core::Rect& navigator, int pictureWidth, int pictureHeight,
                     int paneWidth, int paneHeight)
{
    const float f = navigatorScale(navigator.width(), navigator.height(), pictureWidth, pictureHeight);
    if (f <= 0.0f)
        return {};
    const double s = double(f);
    Crop c;
    c.x = core::truncToInt(double(x - navigator.left) / s);
    c.y = core::truncToInt(double(pictureHeight) - double(core::truncToInt(double(y - navigator.top) / s)));
    // The 64-bit sums keep a crop near INT_MAX from wrapping; a pane larger than the picture is
    // pushed negative here and then set to 0 below.
    if (int64_t(c.x) + paneWidth > pictureWidth)
        c.x = pictureWidth - paneWidth;
    if (int64_t(c.y) + paneHeight > pictureHeight)
        c.y = pictureHeight - paneHeight;
    if (c.x < 0)
        c.x = 0;
    if (c.y < 0)
        c.y = 0;
    return c;
}

core::Rect previewRegion(int cropX, int cropY, int paneWidth, int paneHeight, int pictureWidth,
                         int pictureHeight)
{
    const auto reach = [](int a, int b) {
        const int64_t v = int64_t(a) + b;
        // Saturates rather than wraps, so the intersection still cuts an oversized region.
        return v > INT32_MAX ? INT32_MAX : int(v);
    };
    return core::Rect{cropX, cropY, reach(cropX, paneWidth), reach(cropY, paneHeight)}.intersected(
        core::Rect{0, 0, pictureWidth, pictureHeight});
}

Size fittedPane(int paneWidth, int paneHeight, int pictureWidth, int pictureHeight)
{
    if (pictureWidth <= 0 || pictureHeight <= 0)
        return Size{paneWidth, paneHeight};
    if (pictureWidth > pictureHeight)
        return Size{paneWidth, int(int64_t(paneWidth) * pictureHeight / pictureWidth)};
    return Size{int(int64_t(paneHeight) * pictureWidth / pictureHeight), paneHeight};
}

} // namespace preview
