// filter_bench rows of the halftone, one-ink and two-colour prints; the ordered methods
// take the matrix as its n x n elements, then n.
#include "FilterRegistry.h"

namespace {

using Matrix = filter_bench::Elements<int, filter_bench::Count::Square>;
// These are the sixteen elements of a 4 × 4 matrix followed by n = 4, the square layout the
// ordered methods take. The ordered rows build their strings from this text, so the matrix is
// spelled out only once.
constexpr const char* kMatrixArgs = "0,128,32,160,192,64,224,96,48,176,16,144,240,112,208,80,4";
// The samples pass this pointer with n = 4, so it must point to at least 16 ints.
const int* const kMatrix = CQvImage::kPrintDitherMatrix;

const filter_bench::Family prints([](filter_bench::Rows& rows) {
    // Ordered rows use a lambda instead of a member pointer because the parsed Matrix has to be
    // turned into a pointer with m.data() before the call.
    rows.picture("PrintOrderedMono", [](CQvImage& p, Matrix m, int n) { p.PrintOrderedMono(m.data(), n); },
                 kMatrixArgs, [](CQvImage& p) { p.PrintOrderedMono(kMatrix, 4); });
    rows.picture("PrintOrderedColor", [](CQvImage& p, Matrix m, int n) { p.PrintOrderedColor(m.data(), n); },
                 kMatrixArgs, [](CQvImage& p) { p.PrintOrderedColor(kMatrix, 4); });
    rows.picture("PrintDiffusionMono", &CQvImage::PrintDiffusionMono, "", [](CQvImage& p) { p.PrintDiffusionMono(); });
    rows.picture("PrintDiffusionColor", &CQvImage::PrintDiffusionColor, "", [](CQvImage& p) { p.PrintDiffusionColor(); });
    rows.picture("PrintThreeLevelMono", &CQvImage::PrintThreeLevelMono, "", [](CQvImage& p) { p.PrintThreeLevelMono(); });
    rows.picture("PrintThreeLevelColor", &CQvImage::PrintThreeLevelColor, "",
                 [](CQvImage& p) { p.PrintThreeLevelColor(); });
    // kMatrixArgs is a const char*, so it is wrapped in std::string before the ink is appended.
    // 4210816 is 0x404080, the same ink the sample passes.
    rows.picture("MonoPrintOrdered",
                 [](CQvImage& p, Matrix m, int n, uint32_t ink) { p.MonoPrintOrdered(m.data(), n, ink); },
                 std::string(kMatrixArgs) + ",4210816",   // ink (128, 64, 64)
                 [](CQvImage& p) { p.MonoPrintOrdered(kMatrix, 4, 0x404080); });
    // The diffusion and three-level mono rows take the ink alone, so their strings hold only
    // 4210816.
    rows.picture("MonoPrintDiffusion", &CQvImage::MonoPrintDiffusion, "4210816",
                 [](CQvImage& p) { p.MonoPrintDiffusion(0x404080); });
    rows.picture("MonoPrintThreeLevel", &CQvImage::MonoPrintThreeLevel, "4210816",
                 [](CQvImage& p) { p.MonoPrintThreeLevel(0x404080); });
    // The two colours follow the matrix and n. 1056816 is 0x102030 and 12640511 is 0xC0E0FF,
    // matching the sample's hex values.
    rows.picture("DuotonePrintOrdered",
                 [](CQvImage& p, Matrix m, int n, uint32_t dark, uint32_t light) {
                     p.DuotonePrintOrdered(m.data(), n, dark, light);
                 },
                 std::string(kMatrixArgs) + ",1056816,12640511",   // dark (48, 32, 16), light (255, 224, 192)
                 [](CQvImage& p) { p.DuotonePrintOrdered(kMatrix, 4, 0x102030, 0xC0E0FF); });
    rows.picture("DuotonePrintDiffusion", &CQvImage::DuotonePrintDiffusion, "1056816,12640511",
                 [](CQvImage& p) { p.DuotonePrintDiffusion(0x102030, 0xC0E0FF); });
    rows.picture("DuotonePrintThreeLevel", &CQvImage::DuotonePrintThreeLevel, "1056816,12640511",
                 [](CQvImage& p) { p.DuotonePrintThreeLevel(0x102030, 0xC0E0FF); });
});

} // namespace
