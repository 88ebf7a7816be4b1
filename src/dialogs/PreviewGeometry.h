#pragma once
// Arithmetic of the preview dialogs' panes: the navigator scale, the red frame around the
// previewed region, the region under the pointer, the region itself, and the size of a
// whole-picture pane fitted to the picture. Pictures are W × H; region rows count from
// the picture's bottom row, navigator rows from the pane's top.
#include "core/Rect.h"

namespace preview {

struct Size {
    int width = 0;
    int height = 0;
    constexpr bool operator==(const Size&) const = default;
};

struct Crop {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const Crop&) const = default;
};

// f = the smaller of navWidth / W and navHeight / H, each a single-precision quotient
// (the width's on a tie); 0 when there is no picture.
float navigatorScale(int navWidth, int navHeight, int pictureWidth, int pictureHeight);

// The scaled picture: trunc(f × W) by trunc(f × H).
Size scaledSize(float f, int pictureWidth, int pictureHeight);

// The red frame in navigator pixels, drawn through its four corners (right and bottom
// included): left = trunc(cropX·f + 1), right = trunc((cropX + pw)·f − 1),
// bottom = trunc((H − cropY)·f − 1), top = trunc(bottom − ph·f + 1), then cut to the
// scaled picture (its right line may lie one pixel beyond it). Empty when nothing is left.
core::Rect cropFrame(float f, int cropX, int cropY, int paneWidth, int paneHeight, int pictureWidth,
                     int pictureHeight);

// The region whose lower-left corner lies under the pointer (x, y) of the navigator
// rectangle, in the dialog's coordinates: cropX = trunc((x − left) / f),
// cropY = H − trunc((y − top) / f); then kept inside the picture on the right and at the
// top, and negative values become 0 (a picture smaller than the pane gives 0).
Crop cropFromPointer(int x, int y, const core::Rect& navigator, int pictureWidth, int pictureHeight,
                     int paneWidth, int paneHeight);

// The previewed region (cropX, cropY, cropX + pw, cropY + ph) cut to the picture, in
// buffer coordinates (rows from the bottom).
core::Rect previewRegion(int cropX, int cropY, int paneWidth, int paneHeight, int pictureWidth,
                         int pictureHeight);

// A whole-picture pane fitted to the picture with integer arithmetic: a picture wider
// than high keeps the pane's width (height = Wp × H / W), any other keeps its height
// (width = Hp × W / H). Without a picture the pane keeps its size.
Size fittedPane(int paneWidth, int paneHeight, int pictureWidth, int pictureHeight);

} // namespace preview
