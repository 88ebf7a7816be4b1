// filter_bench rows of the mirrors and quarter turns.
#include "FilterRegistry.h"

namespace {

// Each of these six rows takes no value, so its argument string is empty and its sample lambda
// calls the method with no arguments; a new row here keeps that pairing of an empty string and a
// bare call.
const filter_bench::Family flips([](filter_bench::Rows& rows) {
    rows.picture("FlipVertical", &CQvImage::FlipVertical, "", [](CQvImage& p) { p.FlipVertical(); });
    rows.picture("FlipHorizontal", &CQvImage::FlipHorizontal, "", [](CQvImage& p) { p.FlipHorizontal(); });
    rows.picture("FlipBoth", &CQvImage::FlipBoth, "", [](CQvImage& p) { p.FlipBoth(); });
    rows.picture("Rotate180", &CQvImage::Rotate180, "", [](CQvImage& p) { p.Rotate180(); });
    rows.picture("Rotate90CW", &CQvImage::Rotate90CW, "", [](CQvImage& p) { p.Rotate90CW(); });
    rows.picture("Rotate90CCW", &CQvImage::Rotate90CCW, "", [](CQvImage& p) { p.Rotate90CCW(); });
});

} // namespace
