#pragma once
// The twill dialog's twelve shading types and its preview: the weave filters' cells laid
// over the region as if it were the whole picture, rows counted from its top edge. The
// arguments follow the preview interface of dialogs/PreviewBuffer.h.
#include "dialogs/PreviewBuffer.h"

#include <array>

namespace preview::twill {

// What the command passes the weave filters for a type index (the radios' order): the
// method code, and the factor that scales the shade slider's position.
struct TwillType {
    int methodCode;
    double shadeFactor;
};

inline constexpr std::array<TwillType, 12> kTwillTypes = {{
    {5, 0.1},                  // "右から"
    {4, 0.1},                  // "左から"
    {10, 0.1},                 // "上から"
    {9, 0.1},                  // "下から"
    {2, 0.1},                  // "左右１"
    {3, 0.1},                  // "左右２"
    {7, 0.1},                  // "上下１"
    {8, 0.1},                  // "上下２"
    {1, 0.00392156862745098},  // "編目１" (1/255)
    {6, 0.00392156862745098},  // "編目２" (1/255)
    {11, 0.1},                 // "球面"
    {12, 0.1},                 // "四角錘"
}};

// The type at an index, or the first type for an index outside the table.
inline const TwillType& twillType(int type)
{
    return kTwillTypes[type >= 0 && type < int(kTwillTypes.size()) ? size_t(type) : 0];
}

// The weave of mode 0 (straight) or 1 (oblique) with radius r, light a and shade s (the
// slider's position already scaled by the type's factor), shaded by type index `type`.
// The filters count the vertical types in their own rows, bottom up; here rows run down
// the screen, so "上から" and "下から" take each other's method code and every type shades
// the region the way its filter shades the picture.
void TwillPreview(const Buffer& source, Buffer& target, int r, double a, double s, int mode, int type, int w, int h,
                  Progress* progress = nullptr);

} // namespace preview::twill
