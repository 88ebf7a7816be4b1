// The resize and clean-reduce dialogs on a 400 × 300 picture: the coupled size edits,
// when OK is enabled, the limits checked on OK, the interpolation combo, the advice
// texts, and the clean-reduce panes with the colour picked from the unprocessed region.
#include "core/Color.h"
#include "dialogs/PaneWidget.h"
#include "dialogs/tone/ResizeDlg.h"
#include "dialogs/tone/SmoothReduceDlg.h"
#include "resources/Ids.h"
#include "support/PreviewDialogDriver.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace res;
using testing_support::PreviewDialogDriver;

namespace {

// The picture size both dialogs open with; all proportional heights below are derived from 400 :
// 300.
constexpr int kWidth = 400;
constexpr int kHeight = 300;
// The message shown on OK when a typed size is out of range.
const QString kRange = QStringLiteral("1 から 30000 までの整数を入力してください。");

// Both dialogs as their commands open them: the picture's size in the size members.
struct Kind {
    const char* name;
    std::function<std::unique_ptr<dialogs::PreviewDialog>()> make;
    bool reduceOnly;
};

// Fills in the picture's size before the dialog opens, as its command does, so the edits start at
// 400 and 300.
template <class D>
std::unique_ptr<dialogs::PreviewDialog> sized()
{
    auto d = std::make_unique<D>();
    d->newWidth = kWidth;
    d->newHeight = kHeight;
    return d;
}

const Kind kKinds[] = {
    {"resize", sized<CResizeDlg>, false},
    {"clean-reduce", sized<CSmoothReduceDlg>, true},
};

// The driver is declared first, so it exists before the dialog is built and opened in the
// constructor, and it outlives the dialog.
class SizeDialog {
public:
    explicit SizeDialog(const Kind& kind) : dlg(kind.make()) { driver.open(*dlg); }

    // Repaints are run after setting the text so the coupled edit and the OK state reflect the new
    // text before the test reads them.
    void type(int id, const char* text)
    {
        dlg->item<QLineEdit>(id)->setText(QString::fromUtf8(text));
        driver.runRepaints();
    }
    QString text(int id) const { return dlg->item<QLineEdit>(id)->text(); }
    // The button with id 1 is read as OK.
    bool okEnabled() const { return dlg->item<QWidget>(1)->isEnabled(); }
    void keepAspect(bool on) { dlg->item<QAbstractButton>(IDC_RS_KEEP_ASPECT)->setChecked(on); }

    PreviewDialogDriver driver{kWidth, kHeight};
    std::unique_ptr<dialogs::PreviewDialog> dlg;
};

} // namespace

TEST(SizeDialogs, OpenWithThePictureSizeAndOkDisabled)
{
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        SizeDialog s(k);
        EXPECT_EQ(s.text(IDC_RS_WIDTH), QStringLiteral("400"));
        EXPECT_EQ(s.text(IDC_RS_HEIGHT), QStringLiteral("300"));
        EXPECT_FALSE(s.okEnabled());
        EXPECT_TRUE(s.dlg->item<QAbstractButton>(IDC_RS_KEEP_ASPECT)->isChecked());
    }
}

TEST(SizeDialogs, TypedSizeWritesTheProportionalOtherSizeWhileKeepAspectIsChecked)
{
    struct Case {
        const char* what;
        bool keep;
        int typedId;
        const char* typed;
        const char* width;
        const char* height;
    };
    // Worked values: width 100 gives 100 × 300 / 400 = 75, and height 100 gives 100 × 400 / 300 =
    // 133, truncated. Text that is no number counts as 0. "200px" is read as its leading 200,
    // giving 150. Only the first 9 characters count, so "1000000000" acts as 100000000, giving
    // 75000000. The product 999999999 × 300 needs 64 bits and 749999999.25 truncates to 749999999.
    // When unchecked, the other edit keeps the picture's size.
    const Case cases[] = {
        {"width 100", true, IDC_RS_WIDTH, "100", "100", "75"},
        {"height 100", true, IDC_RS_HEIGHT, "100", "133", "100"},
        {"zero", true, IDC_RS_WIDTH, "0", "0", "0"},
        {"junk", true, IDC_RS_HEIGHT, "abc", "0", "abc"},
        {"number then junk", true, IDC_RS_WIDTH, "200px", "200px", "150"},
        {"only the first 9 characters", true, IDC_RS_WIDTH, "1000000000", "1000000000", "75000000"},
        {"exact 64-bit quotient", true, IDC_RS_WIDTH, "999999999", "999999999", "749999999"},
        {"unchecked width", false, IDC_RS_WIDTH, "100", "100", "300"},
        {"unchecked height", false, IDC_RS_HEIGHT, "100", "400", "100"},
    };
    for (const Kind& k : kKinds)
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << k.name << ": " << c.what);
            SizeDialog s(k);
            s.keepAspect(c.keep);
            s.type(c.typedId, c.typed);
            EXPECT_EQ(s.text(IDC_RS_WIDTH), QString::fromUtf8(c.width));
            EXPECT_EQ(s.text(IDC_RS_HEIGHT), QString::fromUtf8(c.height));
        }
}

TEST(SizeDialogs, OkIsEnabledByAnySizeOrOnlyByAReductionBothWays)
{
    struct Case {
        const char* what;
        bool keep;
        int typedId;
        const char* typed;
        bool resizeOk, reduceOk;
    };
    // Resize enables OK for any size that differs from the picture's, since at open OK is off.
    // Clean-reduce needs both sizes strictly smaller: height 299 gives width 299 × 400 / 300 =
    // 398, both below, while one side left equal keeps OK off.
    const Case cases[] = {
        {"smaller", true, IDC_RS_WIDTH, "100", true, true},
        {"larger", true, IDC_RS_WIDTH, "800", true, false},
        {"width below, height equal", false, IDC_RS_WIDTH, "399", true, false},
        {"height below, width equal", false, IDC_RS_HEIGHT, "100", true, false},
        {"height one below", true, IDC_RS_HEIGHT, "299", true, true},
    };
    for (const Kind& k : kKinds)
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << k.name << ": " << c.what);
            SizeDialog s(k);
            s.keepAspect(c.keep);
            s.type(c.typedId, c.typed);
            EXPECT_EQ(s.okEnabled(), k.reduceOnly ? c.reduceOk : c.resizeOk);
        }
}

TEST(SizeDialogs, OkRefusesSizesOutsideTheLimitsHeightFirst)
{
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        {
            // A 9-digit width for the resize dialog; the clean-reduce dialog enables OK
            // only for sizes below the picture's, so a negative one there.
            SizeDialog s(k);
            // -5 gives the height -5 × 300 / 400 = -3.75, truncated toward zero to -3. Both are
            // below the picture, so OK is enabled yet refused by the range check.
            s.type(IDC_RS_WIDTH, k.reduceOnly ? "-5" : "999999999");
            EXPECT_EQ(s.text(IDC_RS_HEIGHT), QString::fromUtf8(k.reduceOnly ? "-3" : "749999999"));
            EXPECT_TRUE(s.okEnabled());
            // A refused OK returns 0, shows the range message and leaves the dialog open.
            EXPECT_EQ(s.driver.pressOk(), 0);
            EXPECT_EQ(s.driver.prompts.messages(), std::vector<QString>{kRange});
            EXPECT_TRUE(s.dlg->isVisible());
        }
        {
            SizeDialog s(k);
            s.keepAspect(false);
            s.type(IDC_RS_HEIGHT, "0");
            s.type(IDC_RS_WIDTH, "0");
            EXPECT_TRUE(s.okEnabled());
            EXPECT_EQ(s.driver.pressOk(), 0);
            EXPECT_EQ(s.driver.prompts.messages(), std::vector<QString>{kRange});
            // Focus goes to the height edit, which is checked before the width.
            EXPECT_EQ(s.dlg->focusWidget(), s.dlg->item<QWidget>(IDC_RS_HEIGHT));
            // A height that is no number is reported before the width's range.
            s.type(IDC_RS_HEIGHT, "x");
            EXPECT_EQ(s.driver.pressOk(), 0);
            EXPECT_EQ(s.driver.prompts.messages().back(), QStringLiteral("整数を入力してください。"));
        }
    }
}

TEST(ResizeDialog, InterpolationStartsBilinearAndOkReturnsTheChoice)
{
    // Both combo choices are tried, so the returned interpolation comes from the combo and not
    // from a fixed default.
    for (int choice : {0, 1}) {
        SCOPED_TRACE(choice);
        SizeDialog s(kKinds[0]);
        auto& dlg = static_cast<CResizeDlg&>(*s.dlg);
        auto* combo = dlg.item<QComboBox>(IDC_RS_INTERPOLATION);
        ASSERT_EQ(combo->count(), 2);
        EXPECT_EQ(combo->itemText(0), QStringLiteral("ニアレストネイバー法"));
        EXPECT_EQ(combo->currentIndex(), 1);
        EXPECT_EQ(combo->currentText(), QStringLiteral("バイリニア法"));
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("拡大・縮小"));
        combo->setCurrentIndex(choice);
        // With keep-aspect checked at open, width 800 gives height 600, and both are written back
        // on OK.
        s.type(IDC_RS_WIDTH, "800");
        EXPECT_EQ(s.driver.pressOk(), 1);
        EXPECT_EQ(dlg.interpolation, choice);
        EXPECT_EQ(dlg.newWidth, 800);
        EXPECT_EQ(dlg.newHeight, 600);
    }
}

TEST(ResizeDialog, ReduceOnlyFormHidesTheInterpolationAndAcceptsOnlyAReduction)
{
    PreviewDialogDriver driver(kWidth, kHeight);
    CResizeDlg dlg;
    // Mode 1 opens the same dialog as its reduce-only form, with another title and no
    // interpolation controls.
    dlg.mode = 1;
    dlg.newWidth = kWidth;
    dlg.newHeight = kHeight;
    driver.open(dlg);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("綺麗に縮小"));
    EXPECT_TRUE(dlg.item<QWidget>(IDC_RS_INTERPOLATION)->isHidden());
    EXPECT_TRUE(dlg.item<QWidget>(IDC_RS_INTERPOLATION_LABEL)->isHidden());
    // The text is set without running repaints, so OK follows the edit right away: 800 keeps it
    // disabled, and 200 (height 150) enables it.
    dlg.item<QLineEdit>(IDC_RS_WIDTH)->setText(QStringLiteral("800"));
    EXPECT_FALSE(dlg.item<QWidget>(1)->isEnabled());
    dlg.item<QLineEdit>(IDC_RS_WIDTH)->setText(QStringLiteral("200"));
    EXPECT_TRUE(dlg.item<QWidget>(1)->isEnabled());
}

TEST(SizeDialogs, AdviceIsShownVerbatim)
{
    // Indexed in step with kKinds: the resize advice first, then the clean-reduce advice.
    const char* const texts[] = {
        "「補間アルゴリズム」は「バイリニア法」と「ニアレストネイバー法」の２種類から選択できます。\n"
        "「バイリニア法」では元画像の色を平均して拡大縮小後の画像の色を決めます。\n"
        "「ニアレストネイバー法」では拡大縮小後の画像の色は元画像に使われている色の中から選ばれます。\n\n"
        "一般的には「バイリニア法」の方が綺麗に拡大縮小できますが、元画像の色をそのまま使う必要がある場合は"
        "「ニアレストネイバー法」を選択してください。",
        "「綺麗に縮小」は縮小画像の各ピクセルの色を決定するのに、元画像のピクセルの色をぼかします。\n"
        "「無視する色」に設定された色はぼかす対象になりません。\n"
        "そのため「無視する色」の周囲は縮小後もシャープさが保たれます。\n\n"
        "「無視する色」の設定は「指定色を無視する」をチェックした状態で、左上の画像内をクリックすることでできます。",
    };
    for (size_t i = 0; i < std::size(kKinds); ++i) {
        SCOPED_TRACE(kKinds[i].name);
        SizeDialog s(kKinds[i]);
        s.driver.click(IDC_RS_ADVICE);
        // The advice is a single message with only an OK button and no caption, and the dialog
        // stays open behind it.
        ASSERT_EQ(s.driver.prompts.calls.size(), 1u);
        const auto& call = s.driver.prompts.calls[0];
        EXPECT_EQ(call.text, QString::fromUtf8(texts[i]));
        EXPECT_EQ(call.buttons, int(QMessageBox::Ok));
        EXPECT_TRUE(call.caption.isEmpty());
        EXPECT_TRUE(s.dlg->isVisible());
    }
}

// ----- the clean-reduce panes

namespace {

class SmoothReducePanes : public ::testing::Test {
protected:
    // The dialog is opened at the picture's size in the constructor. The driver is declared before
    // it, so the driver is built first and destroyed last.
    SmoothReducePanes()
    {
        dlg.newWidth = kWidth;
        dlg.newHeight = kHeight;
        driver.open(dlg);
    }
    // The colour of the region's pixel at (x, y), row 0 at the top, as a reference.
    uint32_t regionColor(int x, int y) const
    {
        // The region buffer holds bytes in blue, green, red order, so they are swapped into a
        // colour reference.
        const preview::Buffer region = driver.regionBuffer();
        const uint8_t* p = region.pixel(x, y);
        return core::makeColorRef(p[2], p[1], p[0]);
    }
    void expectSwatch(uint32_t ref) const
    {
        // Checks both the corner and the centre so a swatch only partly filled with the colour
        // fails.
        const QImage swatch = driver.paneImage(IDC_RS_IGNORE_SWATCH);
        const QRgb rgb = qRgb(core::colorRefRed(ref), core::colorRefGreen(ref), core::colorRefBlue(ref));
        EXPECT_EQ(swatch.pixel(0, 0), rgb);
        EXPECT_EQ(swatch.pixel(swatch.width() / 2, swatch.height() / 2), rgb);
    }
    void expectUnprocessed() const
    {
        const preview::Buffer region = driver.regionBuffer();
        // The preview pane at the region's size must equal the region's bytes, that is, show no
        // effect applied.
        EXPECT_EQ(driver.paneBuffer(IDC_PREVIEW_PANE, region.width, region.height), region);
    }

    PreviewDialogDriver driver{kWidth, kHeight};
    CSmoothReduceDlg dlg;
};

} // namespace

TEST_F(SmoothReducePanes, PaneShowsTheRegionUnprocessedAndTheNavigatorDragsIt)
{
    EXPECT_EQ(dlg.previewVariant().kind, dialogs::PreviewKind::RegionWithoutEffect);
    EXPECT_FALSE(dlg.previewVariant().waitCursor);
    EXPECT_EQ(dlg.cropX, 0);
    EXPECT_EQ(dlg.cropY, 0);
    expectUnprocessed();
    // White is the ignore colour before any pick.
    expectSwatch(0xFFFFFF);

    const QRect nav = dlg.NavigatorRect();
    // Pressing near the navigator's bottom-left corner starts a drag; releasing ends it and leaves
    // the crop moved right and down.
    driver.press(IDC_NAVIGATOR_PANE, QPoint(2, nav.height() - 2));
    EXPECT_TRUE(dlg.IsDragging());
    driver.drag(IDC_NAVIGATOR_PANE, QPoint(30, 40));
    driver.release(IDC_NAVIGATOR_PANE, QPoint(30, 40));
    EXPECT_FALSE(dlg.IsDragging());
    EXPECT_GT(dlg.cropX, 0);
    EXPECT_GT(dlg.cropY, 0);
    expectUnprocessed();
    // Dragging the navigator never picks a colour.
    EXPECT_EQ(dlg.ignoreColor, 0xFFFFFFu);
}

TEST_F(SmoothReducePanes, ClickInThePanePicksTheColourOnlyWhileIgnoringIsChecked)
{
    struct Step {
        const char* what;
        bool checked;
        QPoint press, release;   // in pane 1063
        bool picks;
    };
    // A point 20 pixels left of the pane, still inside the dialog, where a release must not pick.
    const QPoint outside(-20, 10);   // left of the pane, in the dialog
    const Step steps[] = {
        {"unchecked", false, QPoint(10, 5), QPoint(10, 5), false},
        {"checked", true, QPoint(10, 5), QPoint(10, 5), true},
        {"released elsewhere in the pane", true, QPoint(3, 3), QPoint(40, 20), true},
        {"released outside the pane", true, QPoint(12, 12), outside, false},
    };
    // Carried from step to step, so a step that must not pick checks that the previous colour is
    // kept.
    uint32_t expected = 0xFFFFFF;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        dlg.item<QAbstractButton>(IDC_RS_IGNORE_CHECK)->setChecked(s.checked);
        driver.press(IDC_PREVIEW_PANE, s.press);
        EXPECT_FALSE(dlg.IsDragging());
        driver.release(IDC_PREVIEW_PANE, s.release);
        if (s.picks)
            expected = regionColor(s.release.x(), s.release.y());
        EXPECT_EQ(dlg.ignoreColor, expected);
        expectSwatch(expected);
    }
    // At least one pick must differ from white, or the steps could not tell a pick from none.
    EXPECT_NE(expected, 0xFFFFFFu);
    EXPECT_EQ(dlg.cropX, 0);
    EXPECT_EQ(dlg.cropY, 0);

    dlg.item<QLineEdit>(IDC_RS_WIDTH)->setText(QStringLiteral("100"));
    // OK returns the picked colour unchanged, with width 100 giving height 75.
    EXPECT_EQ(driver.pressOk(), 1);
    EXPECT_EQ(dlg.ignoreColor, expected);
    EXPECT_EQ(dlg.newWidth, 100);
    EXPECT_EQ(dlg.newHeight, 75);
}

TEST_F(SmoothReducePanes, OkWithoutAPickReturnsWhite)
{
    dlg.item<QAbstractButton>(IDC_RS_IGNORE_CHECK)->setChecked(true);
    // Height 150 gives width 150 × 400 / 300 = 200. With ignoring checked but no click made, OK
    // still returns white.
    dlg.item<QLineEdit>(IDC_RS_HEIGHT)->setText(QStringLiteral("150"));
    EXPECT_EQ(driver.pressOk(), 1);
    EXPECT_EQ(dlg.ignoreColor, 0xFFFFFFu);
    EXPECT_EQ(dlg.newWidth, 200);
    EXPECT_EQ(dlg.newHeight, 150);
}
