// filter_bench rows of the bead, circle, crystal and weave mosaics. The shade is what the
// method receives: the commands pass the slider × 0.1, or × 1/255 for weave types 1 and 6.
#include "FilterRegistry.h"

namespace {

const filter_bench::Family cellMosaics([](filter_bench::Rows& rows) {
    rows.picture("BeadsMosaic", &CQvImage::BeadsMosaic, "2,100,10.5,1",
                 [](CQvImage& p) { p.BeadsMosaic(2, 100, 10.5, 1); });
    rows.picture("BeadsMosaicStaggered", &CQvImage::BeadsMosaicStaggered, "2,-20.5,3.5,2",
                 [](CQvImage& p) { p.BeadsMosaicStaggered(2, -20.5, 3.5, 2); });
    rows.picture("CircleMosaic", &CQvImage::CircleMosaic, "2,1", [](CQvImage& p) { p.CircleMosaic(2, 1); });
    rows.picture("CrystalMosaic", &CQvImage::CrystalMosaic, "2,100,10", [](CQvImage& p) { p.CrystalMosaic(2, 100, 10); });
    rows.picture("CrystalMosaicAlt", &CQvImage::CrystalMosaicAlt, "2,50,7.5",
                 [](CQvImage& p) { p.CrystalMosaicAlt(2, 50, 7.5); });
    rows.picture("WeaveMosaic", &CQvImage::WeaveMosaic, "2,100,0.39215686274509803,1",
                 [](CQvImage& p) { p.WeaveMosaic(2, 100, 100 * 0.00392156862745098, 1); });
    rows.picture("DiagonalWeaveMosaic", &CQvImage::DiagonalWeaveMosaic, "2,100,10,11",
                 [](CQvImage& p) { p.DiagonalWeaveMosaic(2, 100, 10, 11); });
});

} // namespace
