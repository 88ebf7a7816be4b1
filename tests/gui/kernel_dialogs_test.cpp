// The blur, unsharp-mask and flowing-blur, custom filter and directional shake dialogs:
// their mode tables and value texts, their previews against the routines over the region
// (or the whole pane), their progress, the values returned on OK and the refusals.
#include "dialogs/tone/BlurDlg.h"
#include "dialogs/tone/CustomFilterDlg.h"
#include "dialogs/tone/DirectionalShakeDlg.h"
#include "dialogs/tone/KernelPreview.h"
#include "dialogs/tone/UnsharpMaskDlg.h"
#include "edge/PreviewRoutines.h"
#include "filters/Kernels.h"
#include "resources/Ids.h"
#include "resources/KernelDialogTemplates.h"
#include "support/PreviewDialogDriver.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSlider>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace res;
using preview::Buffer;
using testing_support::PreviewDialogDriver;

namespace {

using Routine = std::function<void(const Buffer&, Buffer&, int, int)>;

Routine convolution(const core::SquareKernel& k)
{
    // The lambda captures the kernel by value, so the weights pointer handed to ConvolvePreview
    // points into the copy held by the returned function and stays valid after the factory
    // returns.
    return [k](const Buffer& s, Buffer& d, int w, int h) {
        preview::edge::ConvolvePreview(s, d, k.weights.data(), k.size, k.divisor, w, h);
    };
}

Routine passes(const core::SquareKernel& k, int count)
{
    // Same capture as convolution, with the pass count added; the whole kernel is applied count
    // times over the buffer.
    return [k, count](const Buffer& s, Buffer& d, int w, int h) {
        preview::edge::ConvolvePassesPreview(s, d, k.weights.data(), k.size, k.divisor, count, w, h);
    };
}

// The blur dialog's routine for a mode and slider position.
Routine blurRoutine(int mode, int L)
{
    // Modes 1 and 2 build their kernel from the slider position itself; mode 3 keeps a fixed
    // size-5 cone and turns the position into a pass count instead.
    switch (mode) {
    case 1: return convolution(core::coneKernel(L));
    case 2: return convolution(core::sharpenKernel(L));
    // Slider position 1 gives 2 passes and position 5 gives 6, which is why the progress checks
    // below expect (p + 1) rows per region row.
    case 3: return passes(core::coneKernel(5), L + 1);
    default:
        // In these tests only mode 4 reaches this branch; the slider position goes straight to the
        // Gaussian routine as its parameter.
        return [L](const Buffer& s, Buffer& d, int w, int h) { preview::kernel::GaussianPreview(s, d, L, w, h); };
    }
}

Routine unsharpRoutine(int mode, int first, int second)
{
    // Mode 5 treats the first slider as a line-kernel choice and the second as a pass count plus
    // one; every other mode is the unsharp mask with a cone of the first value.
    if (mode == 5)
        return passes(core::lineKernel(first, edge::RowOrder::TopDown), second + 1);
    return [first, second](const Buffer& s, Buffer& d, int w, int h) {
        const core::SquareKernel k = core::coneKernel(first);
        // The amount is a tenth of the second slider: 25 gives 2.5 and 40 gives 4.0, matching the
        // percentage texts checked below.
        preview::kernel::UnsharpPreview(s, d, k.weights.data(), k.size, k.divisor, float(second) * 0.1f, w, h);
    };
}

// The routine over the region cut from the picture.
Buffer expected(const PreviewDialogDriver& driver, const Routine& routine, int paneId = IDC_PREVIEW_PANE)
{
    // The region is cut from the picture by the driver, so the expected image depends on the
    // dialog's current crop.
    const Buffer region = driver.regionBuffer(paneId);
    // Starting the output as a copy gives it the region's size before the routine writes into it.
    Buffer out = region;
    routine(region, out, region.width, region.height);
    return out;
}

Buffer shown(const PreviewDialogDriver& driver, int paneId = IDC_PREVIEW_PANE)
{
    // Reading only a region-sized rectangle of the pane keeps any pane area beyond the region out
    // of the comparison.
    const core::Rect r = driver.region(paneId);
    return driver.paneBuffer(paneId, r.width(), r.height());
}

QString editText(const dialogs::PreviewDialog& d, int id) { return d.item<QLineEdit>(id)->text(); }

} // namespace

// ---- blur dialog

TEST(BlurDialog, ModeTableAndFirstPreview)
{
    // Each row gives a mode, the caption it must set, the slider's range and its starting value,
    // which also becomes the first preview's parameter.
    const struct {
        int mode;
        const char* caption;
        int low, high, start;
    } cases[] = {
        {1, "ぼかし", 1, 5, 1},
        {2, "シャープ", 1, 5, 1},
        {3, "ぼかし強", 1, 5, 1},
        {4, "ガウスぼかし", 3, 100, 3},
    };
    for (const auto& c : cases) {
        PreviewDialogDriver driver(400, 330);
        CBlurDlg dlg;
        dlg.mode = c.mode;
        driver.open(dlg);
        EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8(c.caption)) << c.mode;
        const QSlider* s = dlg.item<QSlider>(IDC_SLIDER1);
        EXPECT_EQ(s->minimum(), c.low) << c.mode;
        EXPECT_EQ(s->maximum(), c.high) << c.mode;
        EXPECT_EQ(s->value(), c.start) << c.mode;
        EXPECT_EQ(editText(dlg, IDC_VALUE_EDIT1), QString::number(c.start)) << c.mode;
        // The progress bar stays hidden after opening, even though the first preview has already
        // been drawn.
        EXPECT_TRUE(dlg.item<QProgressBar>(IDC_PROGRESS)->isHidden());
        EXPECT_EQ(shown(driver), expected(driver, blurRoutine(c.mode, c.start))) << c.mode;
    }
}

TEST(BlurDialog, PreviewAfterEachReleaseAndLevelOnOk)
{
    const struct {
        int mode;
        std::vector<int> positions;
    } cases[] = {{1, {5, 2}}, {2, {5, 3}}, {3, {2, 5}}, {4, {12, 4}}};
    for (const auto& c : cases) {
        PreviewDialogDriver driver(400, 330);
        CBlurDlg dlg;
        dlg.mode = c.mode;
        driver.open(dlg);
        for (int p : c.positions) {
            // A release alone triggers the recompute; the check right after it reads the pane with
            // no further event pumping.
            driver.releaseSlider(IDC_SLIDER1, p);
            EXPECT_EQ(shown(driver), expected(driver, blurRoutine(c.mode, p))) << c.mode << " at " << p;
            if (c.mode == 3) {
                // The strong blur's passes each report every row of the region.
                const QProgressBar* bar = dlg.item<QProgressBar>(IDC_PROGRESS);
                const int h = driver.region().height();
                // With p = 2 the strong blur makes 3 passes, so both maximum and value must equal
                // 3 × the region height, the bar finishing full.
                EXPECT_EQ(bar->maximum(), (p + 1) * h) << p;
                EXPECT_EQ(bar->value(), (p + 1) * h) << p;
            }
        }
        // A return of 1 means the dialog accepted; level then holds the last released position,
        // not the starting one.
        EXPECT_EQ(driver.pressOk(), 1);
        EXPECT_EQ(dlg.level, c.positions.back()) << c.mode;
    }
}

TEST(BlurDialog, ModeOutsideTheTableShowsTheRegionUnprocessed)
{
    PreviewDialogDriver driver(300, 300);
    CBlurDlg dlg;
    // Mode 7 lies outside the table: the caption falls back to that of mode 1 and no routine runs,
    // so the pane holds the plain region.
    dlg.mode = 7;
    driver.open(dlg);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("ぼかし"));
    EXPECT_EQ(shown(driver), driver.regionBuffer());
}

// ---- unsharp-mask and flowing-blur dialog

TEST(UnsharpMaskDialog, ModeTableLabelsValueTextsAndAmount)
{
    struct Case {
        int mode;
        const char* caption;
        const char* firstLabel;
        int firstHigh;
        const char* secondLabel;
        int secondHigh;
        const char* firstText;
        const char* secondText;
    };
    const Case cases[] = {
        {4, "アンシャープマスク", "半径", 5, "適用", 40, "1", "10%"},
        {5, "流れるように", "角度", 9, "強度", 5, "0°", "1"},
    };
    for (const Case& c : cases) {
        PreviewDialogDriver driver(400, 330);
        CUnsharpMaskDlg dlg;
        dlg.mode = c.mode;
        driver.open(dlg);
        EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8(c.caption));
        // The label ids are crossed: IDC_LABEL2 names the first slider and IDC_LABEL1 the second.
        EXPECT_EQ(dlg.item<QLabel>(IDC_LABEL2)->text(), QString::fromUtf8(c.firstLabel));
        EXPECT_EQ(dlg.item<QLabel>(IDC_LABEL1)->text(), QString::fromUtf8(c.secondLabel));
        const QSlider* first = dlg.item<QSlider>(IDC_SLIDER1);
        const QSlider* second = dlg.item<QSlider>(IDC_SLIDER2);
        EXPECT_EQ(first->minimum(), 1);
        EXPECT_EQ(first->maximum(), c.firstHigh);
        EXPECT_EQ(first->value(), 1);
        EXPECT_EQ(second->minimum(), 1);
        EXPECT_EQ(second->maximum(), c.secondHigh);
        EXPECT_EQ(second->value(), 1);
        // Mode 4 shows the first value as a bare number and the second as ten times its value in
        // percent; mode 5 shows an angle and a bare pass count.
        EXPECT_EQ(editText(dlg, IDC_VALUE_EDIT1), QString::fromUtf8(c.firstText));
        EXPECT_EQ(editText(dlg, IDC_VALUE_EDIT2), QString::fromUtf8(c.secondText));
        EXPECT_EQ(shown(driver), expected(driver, unsharpRoutine(c.mode, 1, 1))) << c.mode;
    }

    // The value texts along the sliders.
    PreviewDialogDriver driver(200, 200);
    CUnsharpMaskDlg unsharp;
    unsharp.mode = 4;
    driver.open(unsharp);
    // Slider position 1 gives an amount of 0.1 even before any release.
    EXPECT_EQ(unsharp.amount, 0.1f);
    driver.releaseSlider(IDC_SLIDER2, 40);
    EXPECT_EQ(editText(unsharp, IDC_VALUE_EDIT2), QStringLiteral("400%"));
    EXPECT_EQ(unsharp.amount, 4.0f);
    CUnsharpMaskDlg flowing;
    flowing.mode = 5;
    driver.open(flowing);
    // The angles do not rise in equal steps, so each of the nine positions is checked against its
    // own text.
    const char* const angles[] = {"0°", "25°", "45°", "75°", "90°", "115°", "135°", "165°", "180°"};
    for (int step = 1; step <= 9; ++step) {
        // setValue without a release must still update the text, so the text follows value changes
        // rather than releases.
        flowing.item<QSlider>(IDC_SLIDER1)->setValue(step);
        EXPECT_EQ(editText(flowing, IDC_VALUE_EDIT1), QString::fromUtf8(angles[step - 1])) << step;
    }
}

TEST(UnsharpMaskDialog, PreviewAfterEachReleaseAndTheFlowingBlursProgress)
{
    const struct {
        int mode;
        std::vector<std::pair<int, int>> positions;   // slider 1066, slider 1067
    } cases[] = {{4, {{3, 25}, {5, 40}, {1, 7}}}, {5, {{3, 2}, {9, 5}, {6, 1}}}};
    for (const auto& c : cases) {
        PreviewDialogDriver driver(400, 330);
        CUnsharpMaskDlg dlg;
        dlg.mode = c.mode;
        driver.open(dlg);
        // Both sliders are released before each check, so the preview seen is the one computed
        // after the second release.
        for (const auto& [first, second] : c.positions) {
            driver.releaseSlider(IDC_SLIDER1, first);
            driver.releaseSlider(IDC_SLIDER2, second);
            EXPECT_EQ(shown(driver), expected(driver, unsharpRoutine(c.mode, first, second)))
                << c.mode << " at " << first << ", " << second;
            if (c.mode == 5) {
                const QProgressBar* bar = dlg.item<QProgressBar>(IDC_PROGRESS);
                // With second = 5 the flowing blur runs 6 passes, so the bar's maximum is 6 × the
                // region height and its value must reach it.
                EXPECT_EQ(bar->maximum(), (second + 1) * driver.region().height()) << second;
                EXPECT_EQ(bar->value(), bar->maximum()) << second;
            }
        }
        EXPECT_EQ(driver.pressOk(), 1);
        // value1 and value2 carry the last released pair back to the caller on OK.
        EXPECT_EQ(dlg.value1, c.positions.back().first);
        EXPECT_EQ(dlg.value2, c.positions.back().second);
    }
}

TEST(UnsharpMaskDialog, AmountFollowsTheArrowKeysSoOkAppliesThePercentageShown)
{
    PreviewDialogDriver driver(300, 260);
    CUnsharpMaskDlg dlg;
    dlg.mode = 4;
    driver.open(dlg);
    // Releasing at 12 sets the baseline preview and amount before the arrow keys move the slider.
    driver.releaseSlider(IDC_SLIDER2, 12);
    const Buffer released = shown(driver);
    // Three right presses move 12 to 15, giving a text of 150% and an amount of 1.5 without any
    // release.
    driver.pressKey(IDC_SLIDER2, Qt::Key_Right, 3);
    EXPECT_EQ(editText(dlg, IDC_VALUE_EDIT2), QStringLiteral("150%"));
    EXPECT_EQ(dlg.amount, 15.0f * 0.1f);
    // The preview follows the keys as it follows a release.
    EXPECT_NE(shown(driver), released);
    const Buffer keyed = shown(driver);
    // Releasing at the position the keys reached must reproduce the keyed preview exactly, so keys
    // and release share one path.
    driver.releaseSlider(IDC_SLIDER2, 15);
    EXPECT_EQ(shown(driver), keyed);
    EXPECT_EQ(driver.pressOk(), 1);
    EXPECT_EQ(dlg.value2, 15);
    EXPECT_EQ(dlg.amount, 15.0f * 0.1f);
}

// ---- custom filter dialog

namespace {

// The id table is indexed by grid position; the tests below take index 60 as the centre cell and
// index 5 as the top-middle cell of the 11 × 11 grid.
QLineEdit* weightEdit(const CCustomFilterDlg& d, int index) { return d.item<QLineEdit>(kCustomFilterWeightIds[size_t(index)]); }

Buffer customExpected(const PreviewDialogDriver& driver, const std::array<int, 121>& grid, int coefficient)
{
    return expected(driver, convolution(core::customKernel(grid, coefficient, edge::RowOrder::TopDown)),
                    IDC_CF_PREVIEW_PANE);
}

std::array<int, 121> identityGrid()
{
    // 121 cells form an 11 × 11 grid; index 60 is row 5, column 5, its centre, and with divisor 1
    // this kernel leaves the region unchanged.
    std::array<int, 121> g{};
    g[60] = 1;
    return g;
}

} // namespace

TEST(CustomFilterDialog, OpensWithTheIdentityAndFollowsEveryEdit)
{
    PreviewDialogDriver driver(400, 330);
    CCustomFilterDlg dlg;
    driver.open(dlg);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("カスタムフィルタ"));
    EXPECT_TRUE(dlg.item<QAbstractButton>(IDC_PREVIEW_CHECK)->isChecked());
    EXPECT_EQ(editText(dlg, IDC_CF_COEFFICIENT), QStringLiteral("1"));
    for (int i = 0; i < 121; ++i)
        EXPECT_EQ(weightEdit(dlg, i)->text(), i == 60 ? QStringLiteral("1") : QStringLiteral("0")) << i;
    // The centre entry of the id table must be the dedicated centre control, tying index 60 to
    // IDC_CF_WEIGHT_CENTRE.
    EXPECT_EQ(weightEdit(dlg, 60), dlg.item<QLineEdit>(IDC_CF_WEIGHT_CENTRE));
    EXPECT_EQ(shown(driver, IDC_CF_PREVIEW_PANE), customExpected(driver, identityGrid(), 1));

    // 1 in the top-middle cell alone: every pixel takes the one five rows above it.
    dlg.item<QLineEdit>(IDC_CF_WEIGHT_TOP_MIDDLE)->setText(QStringLiteral("1"));
    dlg.item<QLineEdit>(IDC_CF_WEIGHT_CENTRE)->setText(QStringLiteral("0"));
    // Edits only change the preview once the pending repaints run, so every expectation after an
    // edit waits for this.
    driver.runRepaints();
    std::array<int, 121> down{};
    down[5] = 1;
    const Buffer moved = shown(driver, IDC_CF_PREVIEW_PANE);
    EXPECT_EQ(moved, customExpected(driver, down, 1));
    const Buffer region = driver.regionBuffer(IDC_CF_PREVIEW_PANE);
    // The sampled pixels stay five rows and columns inside the region so that y − 5 never leaves
    // it; the steps of 7 and 3 only thin the sample.
    for (int y = 5; y < region.height - 5; y += 7)
        for (int x = 5; x < region.width - 5; x += 3)
            ASSERT_TRUE(std::equal(moved.pixel(x, y), moved.pixel(x, y) + 3, region.pixel(x, y - 5))) << x << "," << y;

    // Texts read as atoi reads them; a weight beyond 16 bits wraps in the preview.
    weightEdit(dlg, 0)->setText(QStringLiteral(" -3xyz"));
    weightEdit(dlg, 1)->setText(QStringLiteral("abc"));
    weightEdit(dlg, 120)->setText(QStringLiteral("65538"));
    dlg.item<QLineEdit>(IDC_CF_COEFFICIENT)->setText(QStringLiteral("+4 "));
    driver.runRepaints();
    // " -3xyz" reads as −3 and "abc" as 0, so index 1 stays 0 in the expected grid; "+4 " gives
    // the coefficient 4.
    down[0] = -3;
    // The expected grid keeps the full 65538, so any wrapping happens inside the kernel and
    // convolution used by both sides.
    down[120] = 65538;
    EXPECT_EQ(shown(driver, IDC_CF_PREVIEW_PANE), customExpected(driver, down, 4));
}

TEST(CustomFilterDialog, ResetUncheckAndUnusableCoefficientsShowWhatTheyShould)
{
    PreviewDialogDriver driver(400, 330);
    CCustomFilterDlg dlg;
    driver.open(dlg);
    // Non-default weights and a coefficient of 37 are put in first so the reset has something to
    // undo.
    for (int i : {0, 17, 60, 99, 120})
        weightEdit(dlg, i)->setText(QStringLiteral("9"));
    dlg.item<QLineEdit>(IDC_CF_COEFFICIENT)->setText(QStringLiteral("37"));
    driver.runRepaints();

    driver.click(IDC_CF_RESET);
    for (int i = 0; i < 121; ++i)
        EXPECT_EQ(weightEdit(dlg, i)->text(), i == 60 ? QStringLiteral("1") : QStringLiteral("0")) << i;
    EXPECT_EQ(editText(dlg, IDC_CF_COEFFICIENT), QStringLiteral("1"));
    const Buffer identity = customExpected(driver, identityGrid(), 1);
    EXPECT_EQ(shown(driver, IDC_CF_PREVIEW_PANE), identity);

    // Unchecked: the region as it is, at once; checked again: the preview.
    driver.click(IDC_PREVIEW_CHECK);
    EXPECT_EQ(shown(driver, IDC_CF_PREVIEW_PANE), driver.regionBuffer(IDC_CF_PREVIEW_PANE));
    driver.click(IDC_PREVIEW_CHECK);
    EXPECT_EQ(shown(driver, IDC_CF_PREVIEW_PANE), identity);

    // No usable divisor: the region as it is.
    for (const char* text : {"0", "", "x7", "-5", " 0012"}) {
        dlg.item<QLineEdit>(IDC_CF_COEFFICIENT)->setText(QString::fromUtf8(text));
        driver.runRepaints();
        // Of the five texts only " 0012" reads as a positive number, 12, since leading space and
        // zeros are skipped; "-5" reads negative and the rest read as 0.
        const Buffer want = std::string(text) == " 0012" ? customExpected(driver, identityGrid(), 12)
                                                        : driver.regionBuffer(IDC_CF_PREVIEW_PANE);
        EXPECT_EQ(shown(driver, IDC_CF_PREVIEW_PANE), want) << "coefficient \"" << text << "\"";
    }
}

TEST(CustomFilterDialog, OkRefusesTheCoefficientFirstThenWeightsAndReturnsTheGrid)
{
    PreviewDialogDriver driver(200, 200);
    CCustomFilterDlg dlg;
    driver.open(dlg);
    // Both the weight of 300 and the coefficient of 0 are out of range here, so the first message
    // shows the coefficient is checked before any weight.
    weightEdit(dlg, 30)->setText(QStringLiteral("300"));
    dlg.item<QLineEdit>(IDC_CF_COEFFICIENT)->setText(QStringLiteral("0"));
    EXPECT_EQ(driver.pressOk(), 0);
    // Each refused OK appends one message, so the counts 1, 2, 3 show one prompt per press.
    ASSERT_EQ(driver.prompts.messages().size(), 1u);
    EXPECT_EQ(driver.prompts.messages()[0], QStringLiteral("1 から 3200 までの整数を入力してください。"));

    dlg.item<QLineEdit>(IDC_CF_COEFFICIENT)->setText(QStringLiteral("5"));
    EXPECT_EQ(driver.pressOk(), 0);
    ASSERT_EQ(driver.prompts.messages().size(), 2u);
    EXPECT_EQ(driver.prompts.messages()[1], QStringLiteral("-255 から 255 までの整数を入力してください。"));

    // Text that is not a number gets a different message from an out-of-range value.
    weightEdit(dlg, 30)->setText(QStringLiteral("abc"));
    EXPECT_EQ(driver.pressOk(), 0);
    ASSERT_EQ(driver.prompts.messages().size(), 3u);
    EXPECT_EQ(driver.prompts.messages()[2], QStringLiteral("整数を入力してください。"));

    // −255 and 255 are accepted, so both ends of the weight range are inclusive.
    weightEdit(dlg, 30)->setText(QStringLiteral("-255"));
    weightEdit(dlg, 119)->setText(QStringLiteral("255"));
    EXPECT_EQ(driver.pressOk(), 1);
    EXPECT_EQ(dlg.coefficient, 5);
    std::array<int, 121> want = identityGrid();
    want[30] = -255;
    want[119] = 255;
    // The returned grid holds exactly the typed values, including the centre 1 left from opening.
    EXPECT_EQ(dlg.weights, want);
}

// ---- directional shake dialog

namespace {

// The pane-sized memory copy (black, the region at its top-left) with the shake of a
// direction over all of it.
Buffer shakeExpected(const PreviewDialogDriver& driver, int direction)
{
    const dialogs::PaneWidget* pane = driver.dialog().pane(IDC_PREVIEW_PANE);
    const Buffer region = driver.regionBuffer();
    // A pane-sized buffer is built so that the shake runs over the whole pane, with the area
    // outside the region taking part in it.
    Buffer memory(pane->width(), pane->height());
    for (int y = 0; y < region.height; ++y)
        std::copy(region.pixel(0, y), region.pixel(0, y) + 3 * size_t(region.width), memory.pixel(0, y));
    Buffer out = memory;
    convolution(core::shakeKernel(direction, edge::RowOrder::TopDown))(memory, out, memory.width, memory.height);
    return out;
}

Buffer wholePane(const PreviewDialogDriver& driver)
{
    const dialogs::PaneWidget* pane = driver.dialog().pane(IDC_PREVIEW_PANE);
    return driver.paneBuffer(IDC_PREVIEW_PANE, pane->width(), pane->height());
}

} // namespace

TEST(DirectionalShakeDialog, OpensHorizontalAndPreviewsEveryDirectionOverTheWholePane)
{
    const struct {
        const char* what;
        int w, h;
    } pictures[] = {{"large", 500, 420}, {"smaller than the pane", 90, 70}};
    for (const auto& pic : pictures) {
        PreviewDialogDriver driver(pic.w, pic.h);
        CDirectionalShakeDlg dlg;
        driver.open(dlg);
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("ぶれ"));
        EXPECT_TRUE(dlg.item<QAbstractButton>(IDC_DS_HORIZONTAL)->isChecked());
        EXPECT_EQ(wholePane(driver), shakeExpected(driver, 0)) << pic.what;
        const int radios[] = {IDC_DS_HORIZONTAL, IDC_DS_VERTICAL,     IDC_DS_RIGHT_SLANT,
                              IDC_DS_LEFT_SLANT, IDC_DS_FOUR_UPRIGHT, IDC_DS_FOUR_SLANT};
        // The order ends at direction 1, so OK must return 1 and not the opening direction 0.
        for (int d : {2, 5, 3, 4, 1}) {
            // The radios are indexed by direction number, so radios[d] selects direction d.
            driver.click(radios[d]);
            EXPECT_EQ(wholePane(driver), shakeExpected(driver, d)) << pic.what << " direction " << d;
        }
        EXPECT_EQ(driver.pressOk(), 1);
        EXPECT_EQ(dlg.direction, 1);
    }
}

TEST(DirectionalShakeDialog, ClickInTheNavigatorMovesTheRegionAndOnlyAChangeRepaints)
{
    PreviewDialogDriver driver(600, 500);
    CDirectionalShakeDlg dlg;
    driver.open(dlg);
    const QRect nav = dlg.NavigatorRect();
    const dialogs::PaneWidget* out = dlg.pane(IDC_PREVIEW_PANE);
    // The navigator QRect is turned into a core::Rect given by its right and bottom edges,
    // computed as left plus width and top plus height.
    const core::Rect navRect{nav.left(), nav.top(), nav.left() + nav.width(), nav.top() + nav.height()};

    // The clicked point becomes the region's lower-left corner.
    const QPoint at(nav.width() / 4, nav.height() / 2);
    driver.press(IDC_NAVIGATOR_PANE, at);
    driver.release(IDC_NAVIGATOR_PANE, at);
    const QPoint inDialog = driver.inPane(IDC_NAVIGATOR_PANE, at);
    // The expected crop comes from the same conversion the dialog uses, fed with the picture size
    // and the output pane size.
    const preview::Crop want =
        preview::cropFromPointer(inDialog.x(), inDialog.y(), navRect, 600, 500, out->width(), out->height());
    // A positive crop on both axes shows the click actually moved the region away from its opening
    // position.
    EXPECT_GT(dlg.cropX, 0);
    EXPECT_GT(dlg.cropY, 0);
    EXPECT_EQ(dlg.cropX, want.x);
    EXPECT_EQ(dlg.cropY, want.y);
    EXPECT_EQ(wholePane(driver), shakeExpected(driver, 0));

    // The same place again, or outside the navigator: no paint.
    QImage marker(out->width(), out->height(), QImage::Format_RGB32);
    // The magenta marker replaces the pane image, so any repaint by the dialog would show as a
    // changed image.
    marker.fill(Qt::magenta);
    dlg.pane(IDC_PREVIEW_PANE)->setImage(marker);
    driver.press(IDC_NAVIGATOR_PANE, at);
    driver.release(IDC_NAVIGATOR_PANE, at);
    EXPECT_EQ(dlg.pane(IDC_PREVIEW_PANE)->image(), marker);
    // This point lies 30 pixels right of the navigator, so the press falls outside it and must
    // change neither the crop nor the pane.
    const QPoint outside(nav.width() + 30, nav.height() / 2);
    driver.press(IDC_NAVIGATOR_PANE, outside);
    driver.release(IDC_NAVIGATOR_PANE, outside);
    EXPECT_EQ(dlg.cropX, want.x);
    EXPECT_EQ(dlg.cropY, want.y);
    EXPECT_EQ(dlg.pane(IDC_PREVIEW_PANE)->image(), marker);
}
