// The colour, tone, blur, kernel and stripe commands in the real main window: each id sent
// through the router, its dialog answered by a script (the colour dialog by the scripted
// prompts), the result compared with the pixel method called directly on a copy.
#include "app/VelmoraView.h"
#include "commands/EditCommand.h"
#include "core/Color.h"
#include "core/Numeric.h"
#include "core/RecordingHost.h"
#include "dialogs/tone/BlurDlg.h"
#include "dialogs/tone/ColorAdjustDlg.h"
#include "dialogs/tone/CustomFilterDlg.h"
#include "dialogs/tone/DirectionalShakeDlg.h"
#include "dialogs/tone/FillDlg.h"
#include "dialogs/tone/HistogramDlg.h"
#include "dialogs/tone/ToneAdjustDlg.h"
#include "dialogs/tone/UnsharpMaskDlg.h"
#include "filters/Kernels.h"
#include "image/QvImage.h"
#include "platform/InputBlocker.h"
#include "support/EditCommandFixture.h"

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

using testing_support::answer;
using testing_support::bufferBytes;
using Answer = testing_support::DialogScript;
using Method = testing_support::PictureMethod;

// Builds the script that the next colour adjustment dialog runs. It writes the three members that
// the command reads back.
Answer colorAdjust(int v1, int v2, int v3)
{
    return answer<CColorAdjustDlg>([=](CColorAdjustDlg& d) {
        d.value1 = v1;
        d.value2 = v2;
        d.value3 = v3;
    });
}
Answer toneLevel(int level)
{
    // Scripts for the other dialogs follow the same pattern: each writes the members that its
    // command reads.
    return answer<CToneAdjustDlg>([=](CToneAdjustDlg& d) { d.level = level; });
}
Answer blurLevel(int level)
{
    return answer<CBlurDlg>([=](CBlurDlg& d) { d.level = level; });
}
Answer unsharp(int v1, int v2, float amount)
{
    return answer<CUnsharpMaskDlg>([=](CUnsharpMaskDlg& d) {
        d.value1 = v1;
        d.value2 = v2;
        d.amount = amount;
    });
}
Answer shakeDirection(int direction)
{
    return answer<CDirectionalShakeDlg>([=](CDirectionalShakeDlg& d) { d.direction = direction; });
}

// Passes the kernel's weight array, its side length n and the divisor to the picture's
// convolution.
void convolve(CQvImage& p, const core::SquareKernel& k, int n, int divisor)
{
    p.Convolve(k.weights.data(), n, divisor);
}

// A host that notes the stored stripe colour when the pattern's first row is painted.
class ProbeHost : public core::RecordingHost {
public:
    // The profile key to read, such as "stripe1".
    explicit ProbeHost(QString k) : key(std::move(k)) {}
    // The first progress call records the stored stripe colour. Once the optional holds a value,
    // later calls skip the read. The call is then passed on to the recording host.
    void setProgressPos(int p) override
    {
        if (!stored)
            stored = platform::Profile::getInt(QStringLiteral("color"), key, -1);
        core::RecordingHost::setProgressPos(p);
    }
    QString key;
    std::optional<int> stored;
};

// Most expected progress ranges below are multiples of the height: 2 × 24 = 48 for most commands.
constexpr int kWidth = 32;
constexpr int kHeight = 24;

class ColorBlurStripeCommandsTest : public testing_support::EditCommandFixture {
protected:
    // The mode reader covers the four dialog classes whose mode the cases check. The other dialogs
    // are listed with mode -1.
    ColorBlurStripeCommandsTest()
        : EditCommandFixture("kuorin-tone-commands",
                             &testing_support::modeOf<CColorAdjustDlg, CToneAdjustDlg, CBlurDlg, CUnsharpMaskDlg>)
    {
    }

    // Records whether the dialog just run is the document's own fill dialog member. Only
    // ID_EDIT_FILL is expected to use it.
    void noteDialog(QDialog& d) override { ranFillMember = &d == &doc->fillDlg; }

    void openPicture(int w = kWidth, int h = kHeight) { EditCommandFixture::openPicture(w, h); }
    // What a method makes of the shown picture once it is committed: every buffer of it.
    std::unique_ptr<CQvImage> expected(const Method& method) const
    {
        // Applies the method to a copy of the shown picture, so every buffer of the result can be
        // compared with what the command leaves.
        return testing_support::methodOnCopy(picture(), method);
    }
    int stored(const char* key) const
    {
        return platform::Profile::getInt(QStringLiteral("color"), QString::fromUtf8(key), -1);
    }
    QColor lastInitialColor() const
    {
        // Walks the prompts from the newest and skips every kind other than the colour prompt. It
        // returns an invalid QColor if there was none.
        for (auto it = prompts.calls.rbegin(); it != prompts.calls.rend(); ++it)
            if (it->kind == platform::ScriptedPrompts::Kind::Color)
                return it->initialColor;
        return {};
    }
    int colorCalls() const
    {
        int n = 0;
        for (const auto& call : prompts.calls)
            n += call.kind == platform::ScriptedPrompts::Kind::Color;
        return n;
    }

    bool ranFillMember = false;
};

} // namespace

TEST_F(ColorBlurStripeCommandsTest, EveryCommandRunsItsDialogAndMethodAsOneStep)
{
    const int W = kWidth, H = kHeight;
    // An 11 × 11 grid stored row by row. Index 60 is the centre (5 × 11 + 5) and index 16 is row
    // 1, column 5. The weights 2 + 5 - 1 + 3 sum to 9, which is the coefficient given below.
    std::array<int, 121> grid{};
    grid[0] = 2;
    grid[60] = 5;
    grid[120] = -1;
    grid[16] = 3;
    struct Case {
        const char* name;
        int id;
        const char* dialog;   // null: no dialog of its own
        int mode;
        Answer answer;
        std::optional<QColor> color;   // the colour dialog's answer
        Method method;
        const char* row;
        // The progress bar's expected maximum after the command.
        int range;                     // 0: the bar is left alone
        bool overlay = false;          // the result is in the overlay, the picture stays
        bool unchanged = false;        // the result equals the picture before
    };
    // The kernel side is 2 × radius + 1: radius 3 gives 7, radius 2 gives 5, and level 5 gives 11.
    // The strong blur runs level + 1 passes and the flowing blur runs strength + 1 passes. The
    // expected bar range is (level or strength + 2) × H even where no filter runs: level 6 gives 8
    // × 24 = 192. Stripe colours are stored with red in the low byte, so (10, 20, 30) becomes
    // 0x1E140A.
    const Case cases[] = {
        {"hue and saturation", res::ID_COLOR_HUE_SATURATION, "CColorAdjustDlg", 3, colorAdjust(30, -40, 20), {},
         [](CQvImage& p) { p.AdjustHueSaturation(30, -40, 20); }, "色相・彩度", 2 * H},
        {"colour balance", res::ID_COLOR_BALANCE, "CColorAdjustDlg", 1, colorAdjust(50, -60, 70), {},
         [](CQvImage& p) { p.AddRGB(50, -60, 70); }, "カラーバランス", 2 * H},
        {"cyan, magenta, yellow into the overlay", res::ID_COLOR_CMY_TO_OVER, "CColorAdjustDlg", 2,
         colorAdjust(20, -30, 40), {}, [](CQvImage& p) { p.ColorBalanceToOver(20, -30, 40); },
         "シアン・マゼンダ・イエロー　カラー調整", 0, true},
        {"fill with the member dialog: reference 0x0000FF is red", res::ID_EDIT_FILL, "CFillDlg", -1,
         answer<CFillDlg>([](CFillDlg& d) { d.color = 0x0000FF; }), {},
         [](CQvImage& p) { p.FillColor(255, 0, 0); }, "塗りつぶし", 2 * H},
        {"average colour into the overlay", res::ID_COLOR_AVERAGE_TO_OVER, "CColorAdjustDlg", 4,
         colorAdjust(10, 128, 250), {}, [](CQvImage& p) { p.AverageColorToOver(10, 128, 250); }, "平均色調整", 0,
         true},
        {"histogram: output range first", res::ID_COLOR_HISTOGRAM, "CHistogramDlg", -1,
         answer<CHistogramDlg>([](CHistogramDlg& d) {
             // As the case name says, the minimum and maximum levels become the output bounds, the
             // third and fourth arguments of MapLevels, over an input of 0 to 255 on channel 2.
             d.minLevel = 40;
             d.maxLevel = 200;
             d.channel = 2;
         }),
         {}, [](CQvImage& p) { p.MapLevels(0.0f, 255.0f, 40.0f, 200.0f, 2); }, "ヒストグラム補正", 2 * H},
        {"gamma at the start positions is 1.0 three times", res::ID_COLOR_GAMMA, "CColorAdjustDlg", 5,
         colorAdjust(10, 10, 10), {}, [](CQvImage& p) { p.GammaCorrect(1.0, 1.0, 1.0); }, "ガンマ補正", 2 * H},
        {"gamma in tenths", res::ID_COLOR_GAMMA, "CColorAdjustDlg", 5, colorAdjust(5, 25, 50), {},
         [](CQvImage& p) { p.GammaCorrect(0.5, 2.5, 5.0); }, "ガンマ補正", 2 * H},
        {"negative", res::ID_COLOR_INVERT, nullptr, -1, {}, {}, [](CQvImage& p) { p.Invert(); }, "反転", 2 * H},
        {"greyscale", res::ID_COLOR_GRAYSCALE, nullptr, -1, {}, {}, [](CQvImage& p) { p.Grayscale(); },
         "グレースケール", 2 * H},
        {"contrast 0 keeps the picture", res::ID_COLOR_CONTRAST, "CToneAdjustDlg", 1, toneLevel(0), {},
         [](CQvImage& p) { p.MapLevels(0.0f, 255.0f, 0.0f, 255.0f, 0); }, "コントラスト", 2 * H, false, true},
        {"contrast -100 maps [-100, 355]", res::ID_COLOR_CONTRAST, "CToneAdjustDlg", 1, toneLevel(-100), {},
         [](CQvImage& p) { p.MapLevels(0.0f, 255.0f, -100.0f, 355.0f, 0); }, "コントラスト", 2 * H},
        {"brightness", res::ID_COLOR_BRIGHTNESS, "CToneAdjustDlg", 2, toneLevel(-40), {},
         [](CQvImage& p) { p.AddBrightness(-40); }, "明るさ", 2 * H},
        {"posterise", res::ID_COLOR_POSTERIZE, "CToneAdjustDlg", 3, toneLevel(4), {},
         [](CQvImage& p) { p.Posterize(4); }, "ポスタリゼーション", 2 * H},
        {"two levels", res::ID_COLOR_TWO_LEVEL, "CToneAdjustDlg", 4, toneLevel(100), {},
         [](CQvImage& p) { p.Threshold(100); }, "二階調", 2 * H},
        {"blur of radius 3", res::ID_FILTER_BLUR, "CBlurDlg", 1, blurLevel(3), {},
         [](CQvImage& p) { convolve(p, core::coneKernel(3), 7, 264); }, "ぼかし", 2 * H},
        {"sharpen level 2", res::ID_FILTER_SHARPEN, "CBlurDlg", 2, blurLevel(2), {},
         [](CQvImage& p) { convolve(p, core::sharpenKernel(2), 3, 4); }, "シャープ", 2 * H},
        {"unsharp mask of radius 2", res::ID_FILTER_UNSHARP_MASK, "CUnsharpMaskDlg", 4, unsharp(2, 15, 1.5f), {},
         [](CQvImage& p) {
             // Radius 2 gives a kernel 5 wide, matching the size passed as the second argument.
             const core::SquareKernel k = core::coneKernel(2);
             p.UnsharpMask(k.weights.data(), 5, 156, 1.5f);
         },
         "アンシャープマスク", 2 * H},
        {"custom grid, rows bottom first", res::ID_FILTER_CUSTOM, "CCustomFilterDlg", -1,
         answer<CCustomFilterDlg>([grid](CCustomFilterDlg& d) {
             // The grid is captured by value, so the script and the expected method both see the
             // same weights.
             d.weights = grid;
             d.coefficient = 9;
         }),
         {}, [grid](CQvImage& p) { convolve(p, core::customKernel(grid, 9, edge::RowOrder::BottomUp), 11, 9); },
         "カスタムフィルタ", 2 * H},
        {"strong blur level 5: six passes on the overlay", res::ID_FILTER_BLUR_MORE, "CBlurDlg", 3, blurLevel(5), {},
         [](CQvImage& p) {
             // The strong blur works on the overlay: copy the pixels in, run six passes, copy
             // back, then free the overlay, so no overlay is left.
             const core::SquareKernel k = core::coneKernel(5);
             p.CopyPixelsToOver();
             for (int i = 0; i < 6; ++i)
                 p.ConvolveOver(k.weights.data(), 11, 472);
             p.CopyOverToPixels();
             p.FreeOver();
         },
         "ぼかし強", 7 * H},
        {"flowing blur position 3, strength 2: three passes", res::ID_FILTER_BLUR_FLOW, "CUnsharpMaskDlg", 5,
         unsharp(3, 2, 0.2f), {},
         [](CQvImage& p) {
             // The flowing blur starts from the base layer and frees it before copying back. This
             // matches the check below that no base layer remains.
             const core::SquareKernel k = core::lineKernel(3, edge::RowOrder::BottomUp);
             p.CopyBaseToOver();
             for (int i = 0; i < 3; ++i)
                 p.ConvolveOver(k.weights.data(), 11, 58);
             p.FreeBase();
             p.CopyOverToPixels();
             p.FreeOver();
         },
         "流れるように", 4 * H},
        // Stored values the sliders cannot give: no filter runs, the step keeps the picture.
        {"strong blur level 0 runs no filter", res::ID_FILTER_BLUR_MORE, "CBlurDlg", 3, blurLevel(0), {},
         [](CQvImage&) {}, "ぼかし強", 2 * H, false, true},
        {"strong blur level 6 runs no filter", res::ID_FILTER_BLUR_MORE, "CBlurDlg", 3, blurLevel(6), {},
         [](CQvImage&) {}, "ぼかし強", 8 * H, false, true},
        {"flowing blur strength 0 runs no kernel", res::ID_FILTER_BLUR_FLOW, "CUnsharpMaskDlg", 5,
         unsharp(3, 0, 0.0f), {}, [](CQvImage&) {}, "流れるように", 2 * H, false, true},
        {"flowing blur strength 6 runs no kernel", res::ID_FILTER_BLUR_FLOW, "CUnsharpMaskDlg", 5,
         unsharp(3, 6, 0.6f), {}, [](CQvImage&) {}, "流れるように", 8 * H, false, true},
        {"directional shake along the rising diagonal", res::ID_FILTER_DIRECTIONAL_SHAKE, "CDirectionalShakeDlg", -1,
         shakeDirection(2), {},
         [](CQvImage& p) { convolve(p, core::shakeKernel(2, edge::RowOrder::BottomUp), 11, 2); }, "ぶれ", 10 * H},
        {"Gaussian blur", res::ID_FILTER_GAUSSIAN_BLUR, "CBlurDlg", 4, blurLevel(3), {},
         [](CQvImage& p) { p.GaussianBlur(3.0); }, "ガウスぼかし", W + 2 * H},
        {"horizontal stripes", res::ID_FILTER_STRIPE_HORIZONTAL, nullptr, -1, {}, QColor(10, 20, 30),
         [](CQvImage& p) { p.StripeHorizontal(0x1E140A); }, "ストライプ（水平）", 2 * H},
        {"vertical stripes", res::ID_FILTER_STRIPE_VERTICAL, nullptr, -1, {}, QColor(200, 0, 90),
         [](CQvImage& p) { p.StripeVertical(0x5A00C8); }, "ストライプ（垂直）", 2 * H},
        {"dense dots", res::ID_FILTER_STRIPE_HIGH, nullptr, -1, {}, QColor(1, 2, 3),
         [](CQvImage& p) { p.ColorDotsDense(0x030201); }, "カラーフィルタ（高濃度）", 2 * H},
        {"medium dots", res::ID_FILTER_STRIPE_MEDIUM, nullptr, -1, {}, QColor(255, 128, 0),
         [](CQvImage& p) { p.ColorDotsMedium(0x0080FF); }, "カラーフィルタ（中濃度）", 2 * H},
        {"sparse dots", res::ID_FILTER_STRIPE_LOW, nullptr, -1, {}, QColor(0, 0, 255),
         [](CQvImage& p) { p.ColorDotsSparse(0xFF0000); }, "カラーフィルタ（低濃度）", 2 * H},
    };
    // A sentinel maximum. Commands with a range of 0 must leave the bar at this value.
    constexpr int kUntouchedRange = 12345;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openPicture();
        const QByteArray before = pixels();
        // The expected result is computed from the same picture before the command runs on it.
        const std::unique_ptr<CQvImage> want = expected(c.method);
        scriptNext(c.answer);
        // Only the stripe cases queue a colour answer. The dialog-less commands without one must
        // not open a colour prompt.
        if (c.color)
            prompts.colorAnswers.push_back(*c.color);
        frame->SetProgressRange(0, kUntouchedRange);
        // Each command must add exactly one history step after this index.
        const int newest = doc->historyNewest;

        ASSERT_TRUE(send(c.id));

        if (c.dialog) {
            expectOneDialog(c.dialog, c.mode);
            // Only the fill command runs the document's member dialog. The other commands' dialogs
            // are not the fill member.
            EXPECT_EQ(ranFillMember, c.id == res::ID_EDIT_FILL);
        } else {
            EXPECT_EQ(dialogRuns, 0);
        }
        // For the overlay commands, the picture's pixels stay as they were. The overlay must equal
        // the method's overlay, and the mask's first byte must be 255.
        if (c.overlay) {
            EXPECT_EQ(pixels(), before);
            EXPECT_EQ(bufferBytes(picture().overPixels, picture().BufferSize()),
                      bufferBytes(want->overPixels, want->BufferSize()));
            ASSERT_NE(picture().maskPixels, nullptr);
            EXPECT_EQ(picture().maskPixels[0], 255);
        } else {
            EXPECT_EQ(pixels(), bufferBytes(want->pixels, want->BufferSize()));
            // Only the cases flagged unchanged may leave the pixels as they were before.
            EXPECT_EQ(pixels() == before, c.unchanged);
        }
        EXPECT_EQ(doc->historyNewest, newest + 1);
        // The newest step becomes the current one.
        EXPECT_EQ(doc->historyCurrent, newest + 1);
        EXPECT_EQ(rows().back(), QString::fromUtf8(c.row));
        EXPECT_EQ(frame->progressBar()->maximum(), c.range ? c.range : kUntouchedRange);
        // Every command ends with no base layer, whatever it allocated.
        EXPECT_EQ(picture().basePixels, nullptr);
        EXPECT_EQ(frame->GetView()->displayMode, 4);
        expectWindowFree();
    }
    // The five stripe cases queued five colours, and each one must have been taken.
    EXPECT_TRUE(prompts.colorAnswers.empty());
}

TEST_F(ColorBlurStripeCommandsTest, CancelInADialogChangesNothing)
{
    const struct {
        int id;
        Answer answer;
    } cases[] = {
        {res::ID_COLOR_GAMMA, colorAdjust(20, 20, 20)},
        {res::ID_EDIT_FILL, {}},
        {res::ID_FILTER_BLUR_MORE, blurLevel(2)},
        {res::ID_FILTER_DIRECTIONAL_SHAKE, shakeDirection(1)},
    };
    openPicture();
    // With answerOk false, every scripted dialog is answered with Cancel.
    answerOk = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        script = c.answer;
        const QByteArray before = pixels();
        dialogRuns = 0;
        send(c.id);
        EXPECT_EQ(dialogRuns, 1);
        EXPECT_EQ(pixels(), before);
        // -1 means no history step was ever made on this picture.
        EXPECT_EQ(doc->historyNewest, -1);
        EXPECT_TRUE(rows().isEmpty());
        expectWindowFree();
    }
}

TEST_F(ColorBlurStripeCommandsTest, KernelsActOnSmallPicturesAsSeenOnTheScreen)
{
    const int W = 24, H = 20;
    // Buffer rows count from the bottom; (x, r) → the pixel's three bytes.
    auto at = [](const QByteArray& b, int x, int r, int ch) {
        // Rows are stored bottom first, so row r is counted from the bottom of the screen, and
        // each pixel takes three bytes.
        const size_t stride = core::stride24(W);
        return uint8_t(b[qsizetype(size_t(r) * stride + size_t(x) * 3 + size_t(ch))]);
    };

    // Blur level 1 on a flat colour.
    openPicture(W, H);
    // Every byte triple gets the same three values, which makes the picture one flat colour.
    for (size_t i = 0; i + 2 < picture().BufferSize(); i += 3) {
        picture().pixels[i] = 10;
        picture().pixels[i + 1] = 100;
        picture().pixels[i + 2] = 200;
    }
    const QByteArray flat = pixels();
    script = blurLevel(1);
    ASSERT_TRUE(send(res::ID_FILTER_BLUR));
    // A level 1 blur of a flat colour must give back exactly the same bytes.
    EXPECT_EQ(pixels(), flat);

    // A single 1 at the top of the grid's middle column: every pixel takes the value five
    // rows above it on the screen.
    openPicture(W, H);
    QByteArray original = pixels();
    script = answer<CCustomFilterDlg>([](CCustomFilterDlg& d) {
        d.weights.fill(0);
        // Index 5 is the middle of the top row of the 11 × 11 grid, five rows above the centre.
        d.weights[5] = 1;
        d.coefficient = 1;
    });
    ASSERT_TRUE(send(res::ID_FILTER_CUSTOM));
    QByteArray shifted = pixels();
    // The loops skip a border of 5, where the tap would fall outside the picture. Buffer row r
    // must equal the original row r + 5, which is five rows higher on screen because rows are
    // stored bottom first.
    for (int r = 5; r < H - 5; ++r)
        for (int x = 5; x < W - 5; ++x)
            for (int ch = 0; ch < 3; ++ch)
                ASSERT_EQ(at(shifted, x, r, ch), at(original, x, r + 5, ch)) << x << "," << r;

    // Flowing blur positions 1 and 9 are both horizontal.
    openPicture(W, H);
    original = pixels();
    script = unsharp(1, 2, 0.2f);
    ASSERT_TRUE(send(res::ID_FILTER_BLUR_FLOW));
    const QByteArray first = pixels();
    openPicture(W, H);
    script = unsharp(9, 2, 0.2f);
    ASSERT_TRUE(send(res::ID_FILTER_BLUR_FLOW));
    // Positions 1 and 9 must give identical results, and those results must differ from the
    // original, so the kernel really ran.
    EXPECT_EQ(pixels(), first);
    EXPECT_NE(first, original);

    // The legacy shake: direction 5 averages the four axis taps at distance 5, direction
    // 4 the four diagonal ones.
    const struct {
        int direction;
        int taps[4][2];
    } shakes[] = {
        {5, {{-5, 0}, {5, 0}, {0, -5}, {0, 5}}},
        {4, {{-5, -5}, {5, 5}, {5, -5}, {-5, 5}}},
    };
    for (const auto& s : shakes) {
        SCOPED_TRACE(s.direction);
        openPicture(W, H);
        original = pixels();
        script = shakeDirection(s.direction);
        ASSERT_TRUE(send(res::ID_FILTER_DIRECTIONAL_SHAKE));
        const QByteArray shaken = pixels();
        for (int r = 5; r < H - 5; ++r)
            for (int x = 5; x < W - 5; ++x)
                for (int ch = 0; ch < 3; ++ch) {
                    int sum = 0;
                    // Integer average of the four taps, truncated: sum / 4.
                    for (const auto& t : s.taps)
                        sum += at(original, x + t[0], r + t[1], ch);
                    ASSERT_EQ(at(shaken, x, r, ch), sum / 4) << x << "," << r;
                }
    }
}

TEST_F(ColorBlurStripeCommandsTest, LegacyRowsNeedABaseLayerAndAfterUndoReplaceTheRedoSteps)
{
    const struct {
        int id;
        Answer answer;
        const char* row;
    } cases[] = {
        {res::ID_COLOR_CMY_TO_OVER, colorAdjust(10, 20, 30), "シアン・マゼンダ・イエロー　カラー調整"},
        {res::ID_COLOR_AVERAGE_TO_OVER, colorAdjust(1, 2, 3), "平均色調整"},
        {res::ID_FILTER_DIRECTIONAL_SHAKE, shakeDirection(0), "ぶれ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // Each case starts from a fresh fixture, so the history indexes and temporary files begin
        // empty.
        TearDown();
        SetUp();
        script = c.answer;
        dialogRuns = 0;

        // Without a base layer: no dialog, no step.
        openPicture();
        // With the base layer freed, the command must open no dialog, record no step and write no
        // temporary file -1.
        picture().FreeBase();
        const QByteArray before = pixels();
        ASSERT_TRUE(send(c.id));
        EXPECT_EQ(dialogRuns, 0);
        EXPECT_EQ(pixels(), before);
        EXPECT_EQ(doc->historyNewest, -1);
        EXPECT_FALSE(QFile::exists(doc->GetTempFilePath(-1)));

        // Three steps, two undone: the legacy step takes the place of the redo steps.
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(send(res::ID_COLOR_INVERT));
        ASSERT_TRUE(send(res::ID_EDIT_UNDO));
        ASSERT_TRUE(send(res::ID_EDIT_UNDO));
        // A base layer is given back if the undo left none, so the command can run this time.
        if (!picture().basePixels)
            picture().basePixels = CQvImage::AllocPictureBuffer(picture().width, picture().height);
        ASSERT_TRUE(send(c.id));

        EXPECT_EQ(dialogRuns, 1);
        // The step replaces the redo steps: newest drops from 2 to 1, and history file 2 is gone.
        EXPECT_EQ(doc->historyNewest, 1);
        EXPECT_EQ(doc->historyCurrent, 1);
        EXPECT_EQ(rows(), (QStringList{QStringLiteral("反転"), QString::fromUtf8(c.row)}));
        EXPECT_TRUE(frame->IsListItemSelected(1));
        EXPECT_FALSE(QFile::exists(doc->GetHistoryFilePath(2)));
        EXPECT_TRUE(QFile::exists(doc->GetTempFilePath(-1)));
        // The command frees the base layer it needed.
        EXPECT_EQ(picture().basePixels, nullptr);
        expectWindowFree();
    }
}

TEST_F(ColorBlurStripeCommandsTest, ShakeWithoutADirectionRecordsTheStepAndEndsWithItsStatus)
{
    const struct {
        const char* name;
        int direction;
    } cases[] = {{"vertical", 1}, {"no button checked", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openPicture();
        const QByteArray before = pixels();
        const int newest = doc->historyNewest;
        script = shakeDirection(c.direction);
        ASSERT_TRUE(send(res::ID_FILTER_DIRECTIONAL_SHAKE));
        EXPECT_EQ(pixels() == before, c.direction < 0);
        EXPECT_EQ(doc->historyNewest, newest + 1);
        EXPECT_EQ(rows().back(), QStringLiteral("ぶれ"));
        // Both runs end with the command's status text showing.
        EXPECT_EQ(frame->statusText()->text(), QStringLiteral("ぶれ　：　表示を更新しています。"));
        // The bar's range is 10 × H whether or not the picture changed.
        EXPECT_EQ(frame->progressBar()->maximum(), 10 * kHeight);
        expectWindowFree();
    }
}

TEST_F(ColorBlurStripeCommandsTest, EachStripeCommandKeepsItsOwnColour)
{
    const QColor white(255, 255, 255), red(255, 0, 0), blue(0, 0, 255);
    struct Case {
        const char* name;
        int id;
        std::optional<QColor> answer;   // nullopt: Cancel
        QColor opensOn;
        bool step;
        const char* key;
        int storedAfter;                // -1: nothing stored
    };
    // Each command keeps its colour under its own key: stripe1 for horizontal, stripe2 for
    // vertical, stripe5 for medium dots and stripe4 for sparse dots. Red is stored as 0x0000FF and
    // blue as 0xFF0000. A nullopt answer is a Cancel, which stores nothing and makes no step.
    const Case cases[] = {
        {"a fresh profile opens on white; OK unchanged still steps", res::ID_FILTER_STRIPE_HORIZONTAL, white, white,
         true, "stripe1", 0xFFFFFF},
        {"red for the horizontal stripes", res::ID_FILTER_STRIPE_HORIZONTAL, red, white, true, "stripe1", 0x0000FF},
        {"the vertical stripes still open on white", res::ID_FILTER_STRIPE_VERTICAL, std::nullopt, white, false,
         "stripe2", -1},
        {"Cancel keeps red", res::ID_FILTER_STRIPE_HORIZONTAL, std::nullopt, red, false, "stripe1", 0x0000FF},
        {"the next run opens on red", res::ID_FILTER_STRIPE_HORIZONTAL, blue, red, true, "stripe1", 0xFF0000},
        {"the medium dots use the fifth key", res::ID_FILTER_STRIPE_MEDIUM, blue, white, true, "stripe5", 0xFF0000},
        {"the sparse dots the fourth", res::ID_FILTER_STRIPE_LOW, red, white, true, "stripe4", 0x0000FF},
    };
    openPicture();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.colorAnswers.push_back(c.answer);
        const int calls = colorCalls();
        const int newest = doc->historyNewest;
        const QByteArray before = pixels();
        // A fresh probe is made for each case, so it records the first progress call of this run
        // only.
        ProbeHost probe(QString::fromUtf8(c.key));
        {
            // The probe is installed only while the command runs, so only that command's progress
            // calls reach it.
            core::ScopedHost scoped(probe);
            ASSERT_TRUE(send(c.id));
        }
        EXPECT_EQ(colorCalls(), calls + 1);
        EXPECT_EQ(lastInitialColor(), c.opensOn);
        EXPECT_EQ(stored(c.key), c.storedAfter);
        EXPECT_EQ(doc->historyNewest, newest + (c.step ? 1 : 0));
        EXPECT_EQ(pixels() != before, c.step);
        if (c.step) {
            // The probe's read must find the new colour already in the profile, proving it is
            // saved before the pattern is painted.
            ASSERT_TRUE(probe.stored);
            EXPECT_EQ(*probe.stored, c.storedAfter) << "stored before the pattern is painted";
        }
        expectWindowFree();
    }
    // No case uses the third key, so it must still be absent.
    EXPECT_EQ(stored("stripe3"), -1);
}
