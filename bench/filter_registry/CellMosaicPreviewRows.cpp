// filter_bench rows of the glass, crystal, twill, chocolate-bar and cylinder previews. Each
// runs on the whole picture taken upright as its region; OUT receives the destination.
#include "FilterRegistry.h"
#include "PreviewCrops.h"

#include "dialogs/effects/ChocolatePreview.h"
#include "dialogs/effects/CrystalPreview.h"
#include "dialogs/effects/CylinderPreview.h"
#include "dialogs/effects/GlassEffectPreview.h"
#include "dialogs/effects/TwillPreview.h"

namespace {

using filter_bench::Crop;
using filter_bench::onCrops;

using GlassRoutine = void (*)(const preview::Buffer&, preview::Buffer&, int, int, int, int, preview::Progress*);

// Registers one glass shape; all three share one routine signature. The bound form takes W and L
// from the command line, the reference fixes them at 3,3, and the progress argument is always
// null, so nothing is reported while timing.
void glassRow(filter_bench::Rows& rows, const char* name, GlassRoutine routine)
{
    rows.preview(
        name,
        [routine](const Crop& s, Crop& d, int W, int L) {
            // W and L are captured by reference from the enclosing lambda, which stays alive for
            // the whole onCrops call.
            onCrops(s, d, [&](const auto& a, auto& b, int w, int h) { routine(a, b, W, L, w, h, nullptr); });
        },
        "3,3",
        [routine](const Crop& s, Crop& d) {
            onCrops(s, d, [&](const auto& a, auto& b, int w, int h) { routine(a, b, 3, 3, w, h, nullptr); });
        });
}

// A namespace-scope Family object, so these rows are added to the registry when the program
// starts, before main looks a method up.
const filter_bench::Family cellMosaicPreviews([](filter_bench::Rows& rows) {
    glassRow(rows, "TrianglePreview", preview::glass_effect::TrianglePreview);
    glassRow(rows, "RhombusPreview", preview::glass_effect::RhombusPreview);
    glassRow(rows, "HexagonPreview", preview::glass_effect::HexagonPreview);
    // The lambda's parameter types decide each conversion: one integer and two reals, so
    // "3,100,10" binds r=3, a=100.0, sh=10.0, the same values as the reference call.
    rows.preview(
        "CrystalUpPreview",
        [](const Crop& s, Crop& d, int r, double a, double sh) {
            onCrops(s, d, [&](const auto& x, auto& y, int w, int h) { preview::crystal::CrystalUpPreview(x, y, r, a, sh, w, h); });
        },
        "3,100,10",
        [](const Crop& s, Crop& d) {
            // The reference lambdas capture nothing, since every value they pass is a literal.
            onCrops(s, d, [](const auto& x, auto& y, int w, int h) { preview::crystal::CrystalUpPreview(x, y, 3, 100, 10, w, h); });
        });
    rows.preview(
        "CrystalDownPreview",
        [](const Crop& s, Crop& d, int r, double a, double sh) {
            onCrops(s, d, [&](const auto& x, auto& y, int w, int h) { preview::crystal::CrystalDownPreview(x, y, r, a, sh, w, h); });
        },
        "3,100,10",
        [](const Crop& s, Crop& d) {
            onCrops(s, d, [](const auto& x, auto& y, int w, int h) { preview::crystal::CrystalDownPreview(x, y, 3, 100, 10, w, h); });
        });
    // Five values in order r, a, sh, mode, type; the sample gives mode 0 and type 8, as in the
    // reference.
    rows.preview(
        "TwillPreview",
        [](const Crop& s, Crop& d, int r, double a, double sh, int mode, int type) {
            onCrops(s, d, [&](const auto& x, auto& y, int w, int h) {
                preview::twill::TwillPreview(x, y, r, a, sh, mode, type, w, h);
            });
        },
        "3,100,10,0,8",
        [](const Crop& s, Crop& d) {
            onCrops(s, d, [](const auto& x, auto& y, int w, int h) { preview::twill::TwillPreview(x, y, 3, 100, 10, 0, 8, w, h); });
        });
    // horizontal is read as an integer and turned into a bool with != 0, so the sample's final 1
    // matches the reference's true.
    rows.preview(
        "PreviewChocolate",
        [](const Crop& s, Crop& d, int a, int b, int depth, int v, int g, int horizontal) {
            onCrops(s, d, [&](const auto& x, auto& y, int w, int h) {
                preview::chocolate::PreviewChocolate(x, y, a, b, depth, v, g, horizontal != 0, w, h);
            });
        },
        "3,3,1,50,2,1",
        [](const Crop& s, Crop& d) {
            onCrops(s, d, [](const auto& x, auto& y, int w, int h) {
                preview::chocolate::PreviewChocolate(x, y, 3, 3, 1, 50, 2, true, w, h);
            });
        });
    // L and sh are reals and the other five are integers, so "1,1,100,5,1,1,1" binds a=1, b=1,
    // L=100.0, sh=5.0, curve=1, g=1 and horizontal true.
    rows.preview(
        "PreviewCylinder",
        [](const Crop& s, Crop& d, int a, int b, double L, double sh, int curve, int g, int horizontal) {
            onCrops(s, d, [&](const auto& x, auto& y, int w, int h) {
                preview::cylinder::PreviewCylinder(x, y, a, b, L, sh, curve, g, horizontal != 0, w, h);
            });
        },
        "1,1,100,5,1,1,1",
        [](const Crop& s, Crop& d) {
            onCrops(s, d, [](const auto& x, auto& y, int w, int h) {
                preview::cylinder::PreviewCylinder(x, y, 1, 1, 100, 5, 1, 1, true, w, h);
            });
        });
});

} // namespace
