// filter_bench rows of the tone and channel point operations.
#include "FilterRegistry.h"

namespace {

const filter_bench::Family tone([](filter_bench::Rows& rows) {
    // Pushes red by the full +255 and blue by −255, while green stays 0.
    rows.picture("AddRGB", &CQvImage::AddRGB, "255,0,-255", [](CQvImage& p) { p.AddRGB(255, 0, -255); });
    rows.picture("AddBrightness", &CQvImage::AddBrightness, "-40", [](CQvImage& p) { p.AddBrightness(-40); });
    // As in the light rows, the label keeps 300 while the call passes its low byte, 44 (300 −
    // 256).
    rows.picture("FillColor", &CQvImage::FillColor, "10,200,300", [](CQvImage& p) { p.FillColor(10, 200, 44); });
    // The integer label values become the float arguments. The output range, −90 to 345, reaches
    // beyond the 0 to 255 input range at both ends.
    rows.picture("MapLevels", &CQvImage::MapLevels, "0,255,-90,345,0",
                 [](CQvImage& p) { p.MapLevels(0.0f, 255.0f, -90.0f, 345.0f, 0); });
    rows.picture("GammaCorrect", &CQvImage::GammaCorrect, "2.2,1,0.45",
                 [](CQvImage& p) { p.GammaCorrect(2.2, 1.0, 0.45); });
    rows.picture("Invert", &CQvImage::Invert, "", [](CQvImage& p) { p.Invert(); });
    rows.picture("Grayscale", &CQvImage::Grayscale, "", [](CQvImage& p) { p.Grayscale(); });
    rows.picture("Posterize", &CQvImage::Posterize, "4", [](CQvImage& p) { p.Posterize(4); });
    rows.picture("Threshold", &CQvImage::Threshold, "100", [](CQvImage& p) { p.Threshold(100); });
    // The three count tables are output parameters: the row supplies them.
    rows.unchanged(
        "GetHistogram",
        [](CQvImage& p) {
            // Three 256-entry tables on the stack, 3 KB in all. The counts GetHistogram writes
            // into them are never read.
            uint32_t red[256], green[256], blue[256];
            p.GetHistogram(red, green, blue);
        },
        "",
        [](CQvImage& p) {
            uint32_t red[256], green[256], blue[256];
            p.GetHistogram(red, green, blue);
        });
});

} // namespace
