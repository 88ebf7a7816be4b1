// filter_bench rows of the overlay colour operations: the overlay starts as a copy of
// IN and OUT receives it.
#include "FilterRegistry.h"

namespace {

// Each row here is an overlay row, so its sample writes into the overlay that starts as a copy of
// IN. Its string lists the same values as the sample, in the same order.
const filter_bench::Family overlay([](filter_bench::Rows& rows) {
    rows.overlay("AverageColorToOver", &CQvImage::AverageColorToOver, "100,50,200",
                 [](CQvImage& p) { p.AverageColorToOver(100, 50, 200); });
    rows.overlay("ColorBalanceToOver", &CQvImage::ColorBalanceToOver, "50,-20,10",
                 [](CQvImage& p) { p.ColorBalanceToOver(50, -20, 10); });
    // ChangeOverRGB and ShiftOverMagenta carry negative values, -200 and -15, which keep their
    // signs in the strings.
    rows.overlay("ChangeOverRGB", &CQvImage::ChangeOverRGB, "100,50,-200",
                 [](CQvImage& p) { p.ChangeOverRGB(100, 50, -200); });
    rows.overlay("ShiftOverCyan", &CQvImage::ShiftOverCyan, "10", [](CQvImage& p) { p.ShiftOverCyan(10); });
    rows.overlay("ShiftOverMagenta", &CQvImage::ShiftOverMagenta, "-15", [](CQvImage& p) { p.ShiftOverMagenta(-15); });
    rows.overlay("ShiftOverYellow", &CQvImage::ShiftOverYellow, "20", [](CQvImage& p) { p.ShiftOverYellow(20); });
    rows.overlay("ColorBalanceOver", &CQvImage::ColorBalanceOver, "50,50,0",
                 [](CQvImage& p) { p.ColorBalanceOver(50, 50, 0); });
    rows.overlay("ColorOverAverage", &CQvImage::ColorOverAverage, "30,60,90",
                 [](CQvImage& p) { p.ColorOverAverage(30, 60, 90); });
    // LightenOverWithBase takes no value, so its string is empty and its sample calls it with no
    // arguments.
    rows.overlay("LightenOverWithBase", &CQvImage::LightenOverWithBase, "",
                 [](CQvImage& p) { p.LightenOverWithBase(); });
});

} // namespace
