// The previews of the blur, sharpen, unsharp-mask, flowing-blur, custom and shake dialogs
// against the filters their commands run: the same kernels from the same builders, the
// white border, the screen's row order and the progress of the in-place passes.
#include "dialogs/tone/KernelPreview.h"
#include "edge/PreviewRoutines.h"
#include "filters/Kernels.h"
#include "support/BgrPicture.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

using edge::RowOrder;
using preview::Buffer;
using testing_support::Bgr;

namespace {

Buffer screen(int w, int h, const std::function<Bgr(int, int)>& f)
{
    Buffer b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                b.pixel(x, y)[c] = uint8_t(f(x, y)[size_t(c)]);
    return b;
}

Buffer randomScreen(int w, int h, unsigned seed)
{
    // A fixed seed gives the same screen on every run, drawn with three values per pixel in row
    // order.
    std::mt19937 gen(seed);
    return screen(w, h, [&](int, int) {
        return Bgr{int(gen() % 256), int(gen() % 256), int(gen() % 256)};
    });
}

Buffer uniform(int w, int h, Bgr c)
{
    return screen(w, h, [c](int, int) { return c; });
}

// A dark screen with one bright pixel.
Buffer spot(int w, int h, int sx, int sy)
{
    return screen(w, h, [=](int x, int y) { return x == sx && y == sy ? Bgr{240, 220, 200} : Bgr{0, 0, 0}; });
}

Bgr at(const Buffer& b, int x, int y)
{
    const uint8_t* p = b.pixel(x, y);
    return {p[0], p[1], p[2]};
}

// The screen as a committed picture (bottom row first) and a picture buffer as the screen.
std::unique_ptr<CQvImage> pictureOf(const Buffer& b)
{
    // Row 0 of the committed picture is the bottom of the screen, so picture row r reads screen
    // row height − 1 − r.
    return testing_support::committed(b.width, b.height, [&](int x, int row) { return at(b, x, b.height - 1 - row); });
}

Buffer screenOf(const CQvImage& img, const uint8_t* buffer)
{
    return screen(img.width, img.height,
                  [&](int x, int y) { return testing_support::at(buffer, img, x, img.height - 1 - y); });
}

// The pane as the dialog hands it over: a copy of the source, then the routine.
Buffer convolved(const Buffer& s, const core::SquareKernel& k)
{
    // The destination starts as a copy of the source. A routine that declines to work therefore
    // leaves the source's bytes in the pane.
    Buffer d = s;
    preview::edge::ConvolvePreview(s, d, k.weights.data(), k.size, k.divisor, s.width, s.height);
    return d;
}

// The pixels at least d from every edge match.
void expectInteriorEqual(const Buffer& got, const Buffer& want, int d, const std::string& what)
{
    // The margin d is the kernel's half width. ASSERT stops at the first mismatch, so one bad byte
    // does not flood the output.
    for (int y = d; y < got.height - d; ++y)
        for (int x = d; x < got.width - d; ++x)
            ASSERT_EQ(at(got, x, y), at(want, x, y)) << what << " at " << x << "," << y;
}

class RecordingProgress : public preview::Progress {
public:
    void setRange(int lo, int hi) override { low = lo, high = hi; }
    void setPos(int p) override { position = p, ++calls; }
    int pos() const override { return position; }
    int low = -1, high = -1, position = -1, calls = 0;
};

std::array<int, 121> identityGrid()
{
    // Index 60 is row 5, column 5, the centre of the 11 × 11 grid, so this grid alone passes every
    // pixel through.
    std::array<int, 121> g{};
    g[60] = 1;
    return g;
}

} // namespace

// The border follows the kernel's size, not its weights. Both 11 × 11 tables whiten 5 pixels even
// when only the centre weight is non-zero, and sharpen's 3 × 3 whitens 1 at any level.
TEST(KernelPreviews, OneColourStaysInsideAWhiteBorderAsWideAsTheKernelsReach)
{
    const struct {
        const char* name;
        core::SquareKernel kernel;
        int border;
    } cases[] = {
        {"blur 1", core::coneKernel(1), 1},
        {"blur 5", core::coneKernel(5), 5},
        {"sharpen 1", core::sharpenKernel(1), 1},
        {"sharpen 5", core::sharpenKernel(5), 1},
        {"custom at start", core::customKernel(identityGrid(), 1, RowOrder::TopDown), 5},
        {"shake 4", core::shakeKernel(4, RowOrder::TopDown), 5},
    };
    const Bgr colour{30, 140, 220};
    const Buffer src = uniform(24, 19, colour);
    for (const auto& c : cases) {
        const Buffer out = convolved(src, c.kernel);
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x) {
                const bool border = x < c.border || y < c.border || x >= out.width - c.border ||
                                    y >= out.height - c.border;
                ASSERT_EQ(at(out, x, y), (border ? Bgr{255, 255, 255} : colour)) << c.name << " at " << x << "," << y;
            }
    }
}

TEST(KernelPreviews, ConvolutionPreviewsGiveTheFiltersBytesInsideTheBorder)
{
    // The sum 3 − 2 + 4 + 1 = 6 is the coefficient passed below. No cell is mirrored by another,
    // so a missing row flip would shift the result.
    std::array<int, 121> lopsided{};
    lopsided[5] = 3;     // top middle
    lopsided[13] = -2;   // row 1, column 2
    lopsided[70] = 4;    // row 6, column 4
    lopsided[120] = 1;   // bottom right
    struct Case {
        std::string name;
        core::SquareKernel command, preview;
    };
    std::vector<Case> cases;
    for (int level = 1; level <= 5; ++level) {
        cases.push_back({"blur " + std::to_string(level), core::coneKernel(level), core::coneKernel(level)});
        cases.push_back({"sharpen " + std::to_string(level), core::sharpenKernel(level), core::sharpenKernel(level)});
    }
    // The command works on the picture bottom row first, so it takes the bottom-up table, while
    // the preview works on the screen and takes the top-down one. Blur and sharpen use one kernel
    // for both.
    for (int d = 0; d <= 5; ++d)
        cases.push_back({"shake " + std::to_string(d), core::shakeKernel(d, RowOrder::BottomUp),
                         core::shakeKernel(d, RowOrder::TopDown)});
    cases.push_back({"custom", core::customKernel(lopsided, 6, RowOrder::BottomUp),
                     core::customKernel(lopsided, 6, RowOrder::TopDown)});
    const Buffer src = randomScreen(29, 23, 38);
    for (const Case& c : cases) {
        auto pic = pictureOf(src);
        pic->Convolve(c.command.weights.data(), c.command.size, c.command.divisor);
        // Only pixels at least half the preview kernel's size from every edge are compared, since
        // the preview whitens the border.
        expectInteriorEqual(convolved(src, c.preview), screenOf(*pic, pic->pixels), c.preview.size / 2, c.name);
    }
}

TEST(KernelPreviews, RegionNarrowerOrLowerThanTheKernelIsAllWhite)
{
    const struct {
        const char* name;
        core::SquareKernel kernel;
        int w, h;
    } cases[] = {
        {"blur 5, 10 wide", core::coneKernel(5), 10, 30},
        {"blur 3, 6 high", core::coneKernel(3), 30, 6},
        {"sharpen 2, 2 wide", core::sharpenKernel(2), 2, 9},
        {"custom, 11 by 10", core::customKernel(identityGrid(), 1, RowOrder::TopDown), 11, 10},
    };
    for (const auto& c : cases) {
        // When the region is smaller than the kernel in either direction, every pixel lands in the
        // border and turns white.
        const Buffer out = convolved(randomScreen(c.w, c.h, 7), c.kernel);
        EXPECT_EQ(out, uniform(c.w, c.h, {255, 255, 255})) << c.name;
    }
}

TEST(KernelPreviews, CustomTopMiddleWeightShiftsThePictureDownFiveRows)
{
    std::array<int, 121> grid{};
    // Index 5 is row 0, column 5: the top middle in top-down order. Each result therefore takes
    // the pixel five rows above it, and at y = 5 that is source row 0.
    grid[5] = 1;
    const Buffer src = randomScreen(20, 24, 5);
    const Buffer previewed = convolved(src, core::customKernel(grid, 1, RowOrder::TopDown));
    auto pic = pictureOf(src);
    const core::SquareKernel command = core::customKernel(grid, 1, RowOrder::BottomUp);
    pic->Convolve(command.weights.data(), command.size, command.divisor);
    const Buffer filtered = screenOf(*pic, pic->pixels);
    for (int y = 5; y < src.height - 5; ++y)
        for (int x = 5; x < src.width - 5; ++x) {
            ASSERT_EQ(at(previewed, x, y), at(src, x, y - 5)) << x << "," << y;
            ASSERT_EQ(at(filtered, x, y), at(src, x, y - 5)) << x << "," << y;
        }
}

TEST(KernelPreviews, ShakeAveragesAlongItsDirectionAsTheCommandDoes)
{
    // Horizontal: the mean of the pixels five to the left and five to the right.
    const Buffer src = randomScreen(23, 17, 11);
    // With taps at ±5 and a divisor of 2, the result is the integer mean, truncated: for example,
    // (3 + 4) / 2 = 3.
    const Buffer horizontal = convolved(src, core::shakeKernel(0, RowOrder::TopDown));
    for (int y = 5; y < src.height - 5; ++y)
        for (int x = 5; x < src.width - 5; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(at(horizontal, x, y)[size_t(c)],
                          (at(src, x - 5, y)[size_t(c)] + at(src, x + 5, y)[size_t(c)]) / 2)
                    << x << "," << y;

    // The rising diagonal: half-bright copies down-left and up-right on the screen, in
    // the preview and in the command's result alike.
    const Buffer lit = spot(21, 21, 10, 10);
    const Buffer previewed = convolved(lit, core::shakeKernel(2, RowOrder::TopDown));
    auto pic = pictureOf(lit);
    const core::SquareKernel command = core::shakeKernel(2, RowOrder::BottomUp);
    pic->Convolve(command.weights.data(), command.size, command.divisor);
    const Buffer filtered = screenOf(*pic, pic->pixels);
    // Each tap carries weight 1 over a divisor of 2, so a copy is half the spot: 240 / 2 = 120,
    // 220 / 2 = 110 and 200 / 2 = 100.
    const Bgr half{120, 110, 100};
    for (const Buffer* b : std::initializer_list<const Buffer*>{&previewed, &filtered}) {
        const char* which = b == &previewed ? "preview" : "command";
        for (int y = 5; y < 16; ++y)
            for (int x = 5; x < 16; ++x) {
                // Around the spot at (10, 10), the two taps five pixels away show up at (5, 15),
                // which is down-left, and at (15, 5), which is up-right. Every other pixel in the
                // window stays black.
                const bool copy = (x == 5 && y == 15) || (x == 15 && y == 5);
                EXPECT_EQ(at(*b, x, y), (copy ? half : Bgr{0, 0, 0})) << which << " at " << x << "," << y;
            }
    }
}

TEST(KernelPreviews, FlowingLineSpreadsAlongTheRisingDiagonalInPreviewAndCommand)
{
    // Far from the edges, where the command's mirrored taps could fold the light back.
    const int w = 51, h = 51, sx = 25, sy = 25;
    const Buffer lit = spot(w, h, sx, sy);
    const core::SquareKernel top = core::lineKernel(3, RowOrder::TopDown);
    Buffer previewed = lit;
    // Two passes are run in place, each convolving the previous pass's result.
    preview::edge::ConvolvePassesPreview(lit, previewed, top.weights.data(), top.size, top.divisor, 2, w, h);

    auto pic = pictureOf(lit);
    const core::SquareKernel bottom = core::lineKernel(3, RowOrder::BottomUp);
    // The command runs its passes on the over buffer, so the base is copied there first and the
    // result is read from overPixels.
    pic->CopyBaseToOver();
    for (int pass = 0; pass < 2; ++pass)
        pic->ConvolveOver(bottom.weights.data(), bottom.size, bottom.divisor);
    const Buffer filtered = screenOf(*pic, pic->overPixels);

    for (const Buffer* b : std::initializer_list<const Buffer*>{&previewed, &filtered}) {
        const char* which = b == &previewed ? "preview" : "command";
        // dx to the right, up the screen: light only where up equals right.
        for (int y = 10; y < h - 10; ++y)
            for (int x = 10; x < w - 10; ++x) {
                // Step 3 is the rising diagonal, where a tap moves dx right and dx up. Light can
                // only reach pixels where the rightward and upward offsets match.
                const int dx = x - sx, up = sy - y;
                if (dx != up) {
                    EXPECT_EQ(at(*b, x, y), (Bgr{0, 0, 0})) << which << " at " << x << "," << y;
                }
            }
        // Pixels 1 and 3 steps along the diagonal each way must have received some of the spot's
        // first channel.
        for (int t : {-3, -1, 1, 3})
            EXPECT_GT(at(*b, sx + t, sy - t)[0], 0) << which << " at offset " << t;
    }
}

TEST(KernelPreviews, InPlacePassesReportPassesTimesHeight)
{
    const Buffer src = randomScreen(30, 26, 3);
    const struct {
        const char* name;
        core::SquareKernel kernel;
        int passes;
    } cases[] = {
        {"flowing, strength 5", core::lineKernel(7, RowOrder::TopDown), 6},
        {"strong blur, level 1", core::coneKernel(5), 2},
        {"strong blur, level 5", core::coneKernel(5), 6},
    };
    for (const auto& c : cases) {
        RecordingProgress bar;
        Buffer out = src;
        preview::edge::ConvolvePassesPreview(src, out, c.kernel.weights.data(), c.kernel.size, c.kernel.divisor,
                                             c.passes, src.width, src.height, &bar);
        EXPECT_EQ(bar.low, 0) << c.name;
        // The bar runs from 0 to passes × height, one step per row of each pass, and ends at the
        // top: 6 × 26 = 156 for the six-pass cases.
        EXPECT_EQ(bar.high, c.passes * src.height) << c.name;
        EXPECT_EQ(bar.position, c.passes * src.height) << c.name;
    }
}

TEST(KernelPreviews, UnsharpIsTheUnsharpMaskFilterInsideItsBorder)
{
    // Radius 1 at 0.1, by hand: 1.1 × v − 0.1 × the 3 × 3 blur, truncated and clamped.
    const Buffer src = randomScreen(19, 15, 21);
    const core::SquareKernel cone1 = core::coneKernel(1);
    Buffer out = src;
    RecordingProgress bar;
    preview::kernel::UnsharpPreview(src, out, cone1.weights.data(), 3, cone1.divisor, 0.1f, src.width, src.height,
                                    &bar);
    // Widening the float 0.1f, not the literal 0.1, makes the hand result use the same amount that
    // the float parameter carries.
    const double a = double(0.1f);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            if (x < 1 || y < 1 || x >= src.width - 1 || y >= src.height - 1) {
                ASSERT_EQ(at(out, x, y), (Bgr{255, 255, 255})) << x << "," << y;
                continue;
            }
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        sum += (dx == 0 && dy == 0 ? 8 : 7) * at(src, x + dx, y + dy)[size_t(c)];
                // sum / 64 is integer division, so the blurred value is truncated before it is
                // scaled. The centre weight 8 plus eight weights of 7 make 64.
                const double v = (a + 1.0) * at(src, x, y)[size_t(c)] - double(sum / 64) * a;
                // A positive v is truncated toward zero, and anything outside 0 to 255 is clamped
                // to the nearest end.
                const int want = v > 255.0 ? 255 : (v < 0.0 ? 0 : int(v));
                ASSERT_EQ(at(out, x, y)[size_t(c)], want) << x << "," << y << " channel " << c;
            }
        }
    // The unsharp routine makes a single pass, so both the range and the final position equal the
    // height: 15 here.
    EXPECT_EQ(bar.high, src.height);
    EXPECT_EQ(bar.position, src.height);

    // Every radius and a spread of amounts against the filter.
    for (int radius = 1; radius <= 5; ++radius)
        for (int tenths : {1, 7, 25, 40}) {
            const float amount = float(tenths) * 0.1f;
            const core::SquareKernel k = core::coneKernel(radius);
            Buffer previewed = src;
            preview::kernel::UnsharpPreview(src, previewed, k.weights.data(), k.size, k.divisor, amount, src.width,
                                            src.height);
            auto pic = pictureOf(src);
            pic->UnsharpMask(k.weights.data(), k.size, k.divisor, amount);
            // The comparison skips a margin of the radius, matching the preview's border for that
            // cone.
            expectInteriorEqual(previewed, screenOf(*pic, pic->pixels), radius,
                                "radius " + std::to_string(radius) + " amount " + std::to_string(tenths));
        }
}

TEST(KernelPreviews, GaussianKeepsOneColourAndGivesTheFiltersBytesOnAWholePicture)
{
    // One colour: the normalised sums of powers of two are exact, so such a colour stays
    // as it is, edges included. Other colours can lose a level or two to the truncation,
    // in the filter as in the preview.
    for (int sigma : {3, 10, 100}) {
        const Buffer exact = uniform(17, 12, {128, 64, 32});
        Buffer out = exact;
        preview::kernel::GaussianPreview(exact, out, double(sigma), exact.width, exact.height);
        EXPECT_EQ(out, exact) << "sigma " << sigma;

        const Bgr colour{77, 201, 255};
        const Buffer flat = uniform(17, 12, colour);
        out = flat;
        preview::kernel::GaussianPreview(flat, out, double(sigma), flat.width, flat.height);
        auto pic = pictureOf(flat);
        pic->GaussianBlur(double(sigma));
        EXPECT_EQ(out, screenOf(*pic, pic->pixels)) << "sigma " << sigma;
        // Truncation can only lower a byte. Each byte must fall by at most 2 and never rise.
        for (size_t i = 0; i < out.bytes.size(); ++i) {
            EXPECT_LE(out.bytes[i], flat.bytes[i]) << "sigma " << sigma << " byte " << i;
            EXPECT_GE(out.bytes[i] + 2, flat.bytes[i]) << "sigma " << sigma << " byte " << i;
        }
    }
    const struct {
        int w, h, sigma;
    } cases[] = {{23, 17, 3}, {40, 9, 4}, {12, 33, 7}, {30, 30, 25}, {6, 5, 100}};
    for (const auto& c : cases) {
        const Buffer src = randomScreen(c.w, c.h, unsigned(c.sigma));
        Buffer previewed = src;
        preview::kernel::GaussianPreview(src, previewed, double(c.sigma), c.w, c.h);
        auto pic = pictureOf(src);
        pic->GaussianBlur(double(c.sigma));
        EXPECT_EQ(previewed, screenOf(*pic, pic->pixels)) << c.w << "x" << c.h << " sigma " << c.sigma;
    }
}

TEST(KernelPreviews, UnusableValuesLeaveTheRegionAsItWas)
{
    const Buffer src = randomScreen(14, 13, 9);
    const core::SquareKernel k = core::coneKernel(2);
    Buffer pane = uniform(14, 13, {1, 2, 3});
    // A divisor of 0 makes the routine return the source unchanged. The pane, which started as a
    // different colour, must end equal to src.
    preview::kernel::UnsharpPreview(src, pane, k.weights.data(), k.size, 0, 0.5f, 14, 13);
    EXPECT_EQ(pane, src) << "divisor 0";
    pane = uniform(14, 13, {1, 2, 3});
    // A sigma of 0 likewise leaves the pane a copy of the source.
    preview::kernel::GaussianPreview(src, pane, 0.0, 14, 13);
    EXPECT_EQ(pane, src) << "sigma 0";
    // The custom filter with coefficient 0 or below: the convolution takes no such divisor.
    for (int coefficient : {0, -4}) {
        pane = uniform(14, 13, {1, 2, 3});
        const core::SquareKernel custom = core::customKernel(identityGrid(), coefficient, RowOrder::TopDown);
        preview::edge::ConvolvePreview(src, pane, custom.weights.data(), custom.size, custom.divisor, 14, 13);
        EXPECT_EQ(pane, src) << "coefficient " << coefficient;
    }
}
