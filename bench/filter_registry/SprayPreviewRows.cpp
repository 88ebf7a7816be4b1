// filter_bench rows of the spray dialog's previews, each run on the whole picture taken
// upright as its region (OUT receives the destination). Colours are given as colour
// references (red in the low byte).
#include "FilterRegistry.h"
#include "PreviewCrops.h"

#include "dialogs/effects/SprayPreview.h"

#include <cstdint>
#include <string>

namespace {

using filter_bench::Crop;
using filter_bench::onCrops;
namespace sp = preview::spray;

using OneValue = void (*)(const preview::Buffer&, preview::Buffer&, int, int, int, preview::Progress*);
using TwoValues = void (*)(const preview::Buffer&, preview::Buffer&, int, int, int, int, preview::Progress*);
using ValueAndColour = void (*)(const preview::Buffer&, preview::Buffer&, int, uint32_t, int, int,
                                preview::Progress*);

// A routine of one value as a row, with its sample value.
template <OneValue routine>
void one(filter_bench::Rows& rows, const char* name, int sample)
{
    // Registers the row in two forms: the first lambda takes its value as an argument, and the
    // second calls the routine with the sample captured. The label is the sample as text, so
    // one(rows, "PreviewSandPaint", 3) reads "3".
    rows.preview(
        name,
        [](const Crop& s, Crop& d, int a) {
            // routine is a template argument, not a variable, so this lambda can call it while
            // capturing nothing. onCrops hands over the two buffers and their width and height,
            // and no Progress object is passed.
            onCrops(s, d, [&](const auto& x, auto& y, int w, int h) { routine(x, y, a, w, h, nullptr); });
        },
        std::to_string(sample),
        [sample](const Crop& s, Crop& d) {
            onCrops(s, d, [&](const auto& x, auto& y, int w, int h) { routine(x, y, sample, w, h, nullptr); });
        });
}

// Same pattern with two values. The label joins them with a comma, so 5 and 30 give "5,30" and 10
// and -60 give "10,-60".
template <TwoValues routine>
void two(filter_bench::Rows& rows, const char* name, int first, int second)
{
    rows.preview(
        name,
        [](const Crop& s, Crop& d, int a, int b) {
            onCrops(s, d, [&](const auto& x, auto& y, int w, int h) { routine(x, y, a, b, w, h, nullptr); });
        },
        std::to_string(first) + "," + std::to_string(second),
        [first, second](const Crop& s, Crop& d) {
            onCrops(s, d,
                    [&](const auto& x, auto& y, int w, int h) { routine(x, y, first, second, w, h, nullptr); });
        });
}

// Same pattern with a value and a colour reference. std::to_string prints the colour in decimal,
// so 3 and 0x3060C0 give the label "3,3170496".
template <ValueAndColour routine>
void coloured(filter_bench::Rows& rows, const char* name, int first, uint32_t colour)
{
    rows.preview(
        name,
        [](const Crop& s, Crop& d, int a, uint32_t c) {
            onCrops(s, d, [&](const auto& x, auto& y, int w, int h) { routine(x, y, a, c, w, h, nullptr); });
        },
        std::to_string(first) + "," + std::to_string(colour),
        [first, colour](const Crop& s, Crop& d) {
            onCrops(s, d,
                    [&](const auto& x, auto& y, int w, int h) { routine(x, y, first, colour, w, h, nullptr); });
        });
}

// Gathers the dialog's previews into one family. Each routine's signature decides which of the
// three helpers registers it: one value, two values, or a value and a colour.
const filter_bench::Family sprayPreviews([](filter_bench::Rows& rows) {
    one<sp::PreviewBlockGlass>(rows, "PreviewBlockGlass", 4);
    one<sp::PreviewSandPaint>(rows, "PreviewSandPaint", 3);
    one<sp::PreviewSprayHorizontal>(rows, "PreviewSprayHorizontal", 5);
    one<sp::PreviewSprayVertical>(rows, "PreviewSprayVertical", 5);
    one<sp::PreviewSprayRisingRight>(rows, "PreviewSprayRisingRight", 5);
    one<sp::PreviewSprayRisingLeft>(rows, "PreviewSprayRisingLeft", 5);
    two<sp::PreviewSprayAtAngle>(rows, "PreviewSprayAtAngle", 5, 30);
    one<sp::PreviewLinesHorizontal>(rows, "PreviewLinesHorizontal", 4);
    one<sp::PreviewLinesVertical>(rows, "PreviewLinesVertical", 4);
    two<sp::PreviewRandomRunsHorizontal>(rows, "PreviewRandomRunsHorizontal", 4, 2);
    two<sp::PreviewRandomRunsVertical>(rows, "PreviewRandomRunsVertical", 4, 2);
    // Both mono sand rows use the same value and colour, so the two rows differ only by routine.
    coloured<sp::PreviewSandPaintMonoWhite>(rows, "PreviewSandPaintMonoWhite", 3, 0x3060C0);
    coloured<sp::PreviewSandPaintMonoBlack>(rows, "PreviewSandPaintMonoBlack", 3, 0x3060C0);
    two<sp::PreviewSprayOutline>(rows, "PreviewSprayOutline", 3, 5);
    one<sp::PreviewSprayWhite>(rows, "PreviewSprayWhite", 3);
    one<sp::PreviewCutGlass>(rows, "PreviewCutGlass", 3);
    two<sp::PreviewOilPaint>(rows, "PreviewOilPaint", 1, 20);
    one<sp::PreviewCutGlassHorizontal>(rows, "PreviewCutGlassHorizontal", 3);
    one<sp::PreviewCutGlassVertical>(rows, "PreviewCutGlassVertical", 3);
    // The two full-noise rows and the edge-in-image row use larger samples than the other
    // one-value rows.
    one<sp::PreviewNoiseFullColor>(rows, "PreviewNoiseFullColor", 40);
    one<sp::PreviewNoiseFullGray>(rows, "PreviewNoiseFullGray", 40);
    // The only negative sample in this family; std::to_string keeps its sign in the label.
    two<sp::PreviewEdgeByShade>(rows, "PreviewEdgeByShade", 10, -60);
    coloured<sp::PreviewEdgeInColor>(rows, "PreviewEdgeInColor", 10, 0x3060C0);
    one<sp::PreviewPearl>(rows, "PreviewPearl", 3);
    one<sp::PreviewHaze>(rows, "PreviewHaze", 3);
    one<sp::PreviewDull>(rows, "PreviewDull", 3);
    one<sp::PreviewSoftGlow>(rows, "PreviewSoftGlow", 3);
    one<sp::PreviewEdgeInImageColor>(rows, "PreviewEdgeInImageColor", 60);
});

} // namespace
