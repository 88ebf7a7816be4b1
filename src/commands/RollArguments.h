#pragma once
// The numbers the two roll commands pass to CQvImage::RollHorizontal / RollVertical,
// computed once for the commands and the roll dialog's preview.
namespace edit {

struct RollArguments {
    double shading = 0.0;   // −shade ÷ extent × 30: negative brightens the edges
    int start = 0;          // angle × extent ÷ 360, truncated toward zero
    bool operator==(const RollArguments&) const = default;
};

// shade −100 .. 100 and angle 0 .. 360 from the dialog; extent is the picture's width for
// the horizontal roll, its height for the vertical one (before the roll). An extent of 0
// or less gives zeros.
RollArguments rollArguments(int shade, int angle, int extent);

} // namespace edit
