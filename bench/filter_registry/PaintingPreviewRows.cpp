// filter_bench row of the painting dialog's rank-filter preview. It runs on the whole
// picture taken upright as its region; OUT receives the destination. The values are the
// radius and the rank.
#include "FilterRegistry.h"
#include "PreviewCrops.h"

#include "dialogs/effects/PaintingPreview.h"

namespace {

using filter_bench::Crop;
using filter_bench::onCrops;

const filter_bench::Family paintingPreview([](filter_bench::Rows& rows) {
    rows.preview(
        "PreviewRankFilter",
        [](const Crop& s, Crop& d, int r, int k) {
            onCrops(s, d, [&](const auto& a, auto& b, int w, int h) {
                preview::painting::PreviewRankFilter(a, b, r, k, w, h);
            });
        },
        "2,7",
        [](const Crop& s, Crop& d) {
            onCrops(s, d, [](const auto& a, auto& b, int w, int h) {
                preview::painting::PreviewRankFilter(a, b, 2, 7, w, h);
            });
        });
});

} // namespace
