// filter_bench rows of the random runs, piles, oil painting, chocolate-bar and cylinder mosaics.
#include "FilterRegistry.h"

namespace {

// Each string lists the sample's values in order. Where the sample passes a real, the string may
// write it as an integer, such as 10 for 10.0, and both name the same number.
const filter_bench::Family runs([](filter_bench::Rows& rows) {
    rows.picture("RandomRunsHorizontal", &CQvImage::RandomRunsHorizontal, "4,2",
                 [](CQvImage& p) { p.RandomRunsHorizontal(4, 2); });
    rows.picture("RandomRunsVertical", &CQvImage::RandomRunsVertical, "3,1",
                 [](CQvImage& p) { p.RandomRunsVertical(3, 1); });
    rows.picture("OilPaint", &CQvImage::OilPaint, "1,10", [](CQvImage& p) { p.OilPaint(1, 10); });
    rows.picture("PileRowsRampToStart", &CQvImage::PileRowsRampToStart, "4,10,1,1",
                 [](CQvImage& p) { p.PileRowsRampToStart(4, 10.0, 1, 1); });
    // A real value that is not whole, 2.4, is written the same way in both places.
    rows.picture("PileRowsRampToEnd", &CQvImage::PileRowsRampToEnd, "5,2.4,2,0",
                 [](CQvImage& p) { p.PileRowsRampToEnd(5, 2.4, 2, 0); });
    rows.picture("PileColumnsRampToStart", &CQvImage::PileColumnsRampToStart, "4,10,1,0",
                 [](CQvImage& p) { p.PileColumnsRampToStart(4, 10.0, 1, 0); });
    rows.picture("PileColumnsRampToEnd", &CQvImage::PileColumnsRampToEnd, "6,7.5,3,1",
                 [](CQvImage& p) { p.PileColumnsRampToEnd(6, 7.5, 3, 1); });
    // The four brightness pile rows share 1 as their third value and alternate in the last one:
    // the start rows pass 1 and the end rows pass 0.
    rows.picture("BrightnessPileRowsRampToStart", &CQvImage::BrightnessPileRowsRampToStart, "4,10,1,1",
                 [](CQvImage& p) { p.BrightnessPileRowsRampToStart(4, 10.0, 1, 1); });
    rows.picture("BrightnessPileRowsRampToEnd", &CQvImage::BrightnessPileRowsRampToEnd, "4,10,1,0",
                 [](CQvImage& p) { p.BrightnessPileRowsRampToEnd(4, 10.0, 1, 0); });
    rows.picture("BrightnessPileColumnsRampToStart", &CQvImage::BrightnessPileColumnsRampToStart, "5,20,1,1",
                 [](CQvImage& p) { p.BrightnessPileColumnsRampToStart(5, 20.0, 1, 1); });
    rows.picture("BrightnessPileColumnsRampToEnd", &CQvImage::BrightnessPileColumnsRampToEnd, "5,20,1,0",
                 [](CQvImage& p) { p.BrightnessPileColumnsRampToEnd(5, 20.0, 1, 0); });
    // Light and shade are 16-bit: 65586 takes its low 16 bits, 50.
    rows.picture("ChocolateMosaic", &CQvImage::ChocolateMosaic, "3,2,1,65586,-30,2",
                 [](CQvImage& p) { p.ChocolateMosaic(3, 2, 1, 50, -30, 2); });
    // Here the string and the sample hold the same numbers, 40 and 40, with no low-bit truncation
    // to account for, unlike the row above.
    rows.picture("ChocolateMosaicVertical", &CQvImage::ChocolateMosaicVertical, "2,3,1,40,40,3",
                 [](CQvImage& p) { p.ChocolateMosaicVertical(2, 3, 1, 40, 40, 3); });
    // The third and fourth values are reals written as integers in the string: 100 and 5 stand for
    // 100.0 and 5.0.
    rows.picture("CylinderMosaic", &CQvImage::CylinderMosaic, "3,2,100,5,1,2",
                 [](CQvImage& p) { p.CylinderMosaic(3, 2, 100.0, 5.0, 1, 2); });
    // The direction is a byte: 256 takes its low byte, 0.
    rows.picture("CylinderMosaicAlt", &CQvImage::CylinderMosaicAlt, "2,3,-20,12.5,256,3",
                 [](CQvImage& p) { p.CylinderMosaicAlt(2, 3, -20.0, 12.5, 0, 3); });
});

} // namespace
