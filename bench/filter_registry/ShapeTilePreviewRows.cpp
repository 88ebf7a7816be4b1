// filter_bench rows of the polygon-tile previews (side length) and the random-shape preview
// (mode, columns, rows). Each runs on the whole picture taken upright as its region; OUT
// receives the destination.
#include "FilterRegistry.h"
#include "PreviewCrops.h"

#include "dialogs/effects/PolygonTilePreview.h"
#include "dialogs/effects/RandomShapePreview.h"

namespace {

using filter_bench::Crop;
using filter_bench::onCrops;

// Every row here passes a parameter lambda and a sample lambda, and each of them calls onCrops.
// onCrops wraps both crops as preview buffers, passes the source width and height as w and h, and
// copies the destination bytes back into the destination crop.
const filter_bench::Family shapeTilePreviews([](filter_bench::Rows& rows) {
    namespace pt = preview::polygon_tile;
    rows.preview(
        "PreviewTriangles",
        [](const Crop& s, Crop& d, int a) {
            // The inner lambda captures by reference so that it can read a, a parameter of the
            // outer lambda. The sample's inner lambda captures nothing because its side length is
            // a literal.
            onCrops(s, d, [&](const auto& x, auto& y, int w, int h) { pt::PreviewTriangles(x, y, a, w, h); });
        },
        "3", [](const Crop& s, Crop& d) {
            onCrops(s, d, [](const auto& x, auto& y, int w, int h) { pt::PreviewTriangles(x, y, 3, w, h); });
        });
    rows.preview(
        "PreviewRhombi",
        [](const Crop& s, Crop& d, int a) {
            onCrops(s, d, [&](const auto& x, auto& y, int w, int h) { pt::PreviewRhombi(x, y, a, w, h); });
        },
        "4", [](const Crop& s, Crop& d) {
            onCrops(s, d, [](const auto& x, auto& y, int w, int h) { pt::PreviewRhombi(x, y, 4, w, h); });
        });
    rows.preview(
        "PreviewHexagons",
        [](const Crop& s, Crop& d, int a) {
            onCrops(s, d, [&](const auto& x, auto& y, int w, int h) { pt::PreviewHexagons(x, y, a, w, h); });
        },
        "2", [](const Crop& s, Crop& d) {
            onCrops(s, d, [](const auto& x, auto& y, int w, int h) { pt::PreviewHexagons(x, y, 2, w, h); });
        });
    // The random-shape row takes mode, columns and rows, written as 1,3,2 in that order in the
    // string. The parameter is named rowCount, which keeps it distinct from the outer rows
    // registry.
    rows.preview(
        "PreviewRandomShapes",
        [](const Crop& s, Crop& d, int mode, int columns, int rowCount) {
            onCrops(s, d, [&](const auto& x, auto& y, int w, int h) {
                preview::random_shape::PreviewRandomShapes(x, y, mode, columns, rowCount, w, h);
            });
        },
        "1,3,2", [](const Crop& s, Crop& d) {
            onCrops(s, d, [](const auto& x, auto& y, int w, int h) {
                preview::random_shape::PreviewRandomShapes(x, y, 1, 3, 2, w, h);
            });
        });
});

} // namespace
