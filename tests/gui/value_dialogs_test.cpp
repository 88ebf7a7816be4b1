// The fill, shake and reduced-image dialogs, which ask for values without previewing:
// the fill colour from the profile and the colour button, rereading at every opening of
// the document's one dialog; the shake ranges from the picture's size; the divisor
// shown as a fraction and the caption of each reduced-image mode.
#include "core/Color.h"
#include "dialogs/PaneWidget.h"
#include "dialogs/tone/FillDlg.h"
#include "dialogs/tone/ReducedImageDlg.h"
#include "dialogs/tone/ShakeDlg.h"
#include "platform/Profile.h"
#include "resources/Ids.h"
#include "support/PreviewDialogDriver.h"

#include <QLineEdit>
#include <QSlider>

#include <gtest/gtest.h>

using namespace res;
using testing_support::PreviewDialogDriver;

namespace {

// Profile section and key under which the fill dialog keeps its colour; the tests read and write
// them directly to check what the dialog stores and rereads.
const QString kColor = QStringLiteral("color");
const QString kNewSolid = QStringLiteral("NewSolid");

// Every pixel of the swatch, its frame line included, has the colour.
void expectSwatchFilled(const dialogs::PreviewDialog& dlg, QRgb rgb)
{
    // The swatch pane's image must be the pane's full size, so that the corner points tested below
    // really lie on its frame line.
    const QImage swatch = dlg.pane(IDC_FILL_SWATCH)->image();
    ASSERT_FALSE(swatch.isNull());
    EXPECT_EQ(swatch.size(), dlg.pane(IDC_FILL_SWATCH)->size());
    // The top-left and bottom-right corners lie on the frame line and the centre inside it, so a
    // frame drawn in another colour fails at a corner.
    for (const QPoint p : {QPoint(0, 0), QPoint(swatch.width() - 1, swatch.height() - 1),
                           QPoint(swatch.width() / 2, swatch.height() / 2)})
        EXPECT_EQ(swatch.pixel(p), rgb) << p.x() << "," << p.y();
}

} // namespace

TEST(FillDialog, StartsRedWithoutAStoredColourWhileTheColourButtonStartsWhite)
{
    PreviewDialogDriver driver(64, 48);
    CFillDlg dlg;
    driver.open(dlg);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("塗りつぶし"));
    // The colour value keeps red in its low byte: 255 is drawn as pure red below, and the blue
    // chosen in the next test is stored as 0xFF0000.
    EXPECT_EQ(dlg.color, 255u);
    expectSwatchFilled(dlg, qRgb(255, 0, 0));

    // The colour dialog is offered white; cancelling it changes and stores nothing.
    driver.click(IDC_FILL_COLOR_BUTTON);
    ASSERT_EQ(driver.prompts.calls.size(), 1u);
    // The prompt starts from white although the fill colour is red, so the button's starting
    // colour does not follow dlg.color.
    EXPECT_EQ(driver.prompts.calls[0].initialColor, QColor(255, 255, 255));
    EXPECT_FALSE(platform::Profile::contains(kColor, kNewSolid));
    expectSwatchFilled(dlg, qRgb(255, 0, 0));

    // In these tests the driver returns 1 for OK and 2 for cancel.
    EXPECT_EQ(driver.pressOk(), 1);
    EXPECT_EQ(dlg.color, 255u);
    // Width and height come back as 100 although the picture is 64 × 48, so they are not taken
    // from the picture.
    EXPECT_EQ(dlg.width, 100);
    EXPECT_EQ(dlg.height, 100);
}

TEST(FillDialog, ChosenColourIsShownAndStoredAtOnceAndEveryOpeningRereadsIt)
{
    PreviewDialogDriver driver(64, 48);
    CFillDlg dlg;
    driver.open(dlg);
    // The queued answer is what the next colour prompt returns.
    driver.prompts.colorAnswers.push_back(QColor(0, 0, 255));
    driver.click(IDC_FILL_COLOR_BUTTON);
    EXPECT_EQ(dlg.color, 0xFF0000u);
    expectSwatchFilled(dlg, qRgb(0, 0, 255));
    // The profile already holds the choice before either OK or cancel is pressed.
    EXPECT_EQ(platform::Profile::getInt(kColor, kNewSolid, 0), 0xFF0000);
    // The choice stays stored although this opening is cancelled.
    EXPECT_EQ(driver.pressCancel(), 2);

    // Clearing the member first proves that the next opening reads the colour from the profile
    // instead of keeping the old field.
    dlg.color = 0;
    driver.open(dlg);
    EXPECT_EQ(dlg.color, 0xFF0000u);
    expectSwatchFilled(dlg, qRgb(0, 0, 255));
    EXPECT_EQ(driver.pressOk(), 1);
    EXPECT_EQ(dlg.color, 0xFF0000u);

    // A colour stored meanwhile elsewhere is the next opening's colour.
    platform::Profile::writeInt(kColor, kNewSolid, int(core::makeColorRef(0, 200, 0)));
    driver.open(dlg);
    EXPECT_EQ(dlg.color, core::makeColorRef(0, 200, 0));
    expectSwatchFilled(dlg, qRgb(0, 200, 0));
    EXPECT_EQ(driver.pressCancel(), 2);
}

TEST(FillDialog, SizeEditsStayHiddenAndFollowTheNewPictureFlagAtEveryOpening)
{
    PreviewDialogDriver driver(64, 48);
    CFillDlg dlg;
    // Flags 1, 0, 1 take one dialog object from enabled to disabled and back, so a state left over
    // from the previous opening would fail.
    for (int flag : {1, 0, 1}) {
        SCOPED_TRACE(flag);
        driver.document()->newImageFlag = flag;
        driver.open(dlg);
        for (int id : {IDC_FILL_WIDTH, IDC_FILL_HEIGHT}) {
            const auto* edit = dlg.item<QLineEdit>(id);
            EXPECT_TRUE(edit->isHidden());
            // The edits are hidden whatever the flag, yet enabled exactly when the flag is
            // nonzero.
            EXPECT_EQ(edit->isEnabled(), flag != 0);
            EXPECT_EQ(edit->text(), QStringLiteral("100"));
        }
        EXPECT_EQ(driver.pressOk(), 1);
        EXPECT_EQ(dlg.width, 100);
        EXPECT_EQ(dlg.height, 100);
    }
}

TEST(ShakeDialog, RangesAndStartsComeFromThePictureSize)
{
    struct Case {
        const char* name;
        int width, height;
        PreviewDialogDriver::Document document;
        int xLow, xHigh, yLow, yHigh, xStart, yStart;
    };
    // Ranges are half the size each way by integer division and the starts a tenth: 640 × 480
    // gives ±320, ±240 and 64, 48; 5 × 7 gives ±2, ±3 and 0, 0 because 5/10 and 7/10 truncate;
    // without a picture every value is 0.
    const Case cases[] = {
        {"640x480", 640, 480, PreviewDialogDriver::Document::WithPicture, -320, 320, -240, 240, 64, 48},
        {"5 wide", 5, 7, PreviewDialogDriver::Document::WithPicture, -2, 2, -3, 3, 0, 0},
        {"no picture", 0, 0, PreviewDialogDriver::Document::WithoutPicture, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PreviewDialogDriver driver(c.width, c.height, c.document);
        CShakeDlg dlg;
        driver.open(dlg);
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("ぶれ"));
        const QSlider* x = dlg.item<QSlider>(IDC_SLIDER1);
        const QSlider* y = dlg.item<QSlider>(IDC_SLIDER2);
        EXPECT_EQ(x->minimum(), c.xLow);
        EXPECT_EQ(x->maximum(), c.xHigh);
        EXPECT_EQ(y->minimum(), c.yLow);
        EXPECT_EQ(y->maximum(), c.yHigh);
        EXPECT_EQ(x->value(), c.xStart);
        EXPECT_EQ(y->value(), c.yStart);
        // Each value edit shows its slider's starting value as plain decimal text.
        EXPECT_EQ(dlg.item<QLineEdit>(IDC_VALUE_EDIT1)->text(), QString::number(c.xStart));
        EXPECT_EQ(dlg.item<QLineEdit>(IDC_VALUE_EDIT2)->text(), QString::number(c.yStart));
        EXPECT_TRUE(dlg.item<QSlider>(IDC_UNUSED_SLIDER1)->isHidden());
        EXPECT_TRUE(dlg.item<QSlider>(IDC_UNUSED_SLIDER3)->isHidden());
    }
}

TEST(ShakeDialog, ValueTextsFollowTheSlidersAndOkReturnsBothShifts)
{
    PreviewDialogDriver driver(640, 480);
    CShakeDlg dlg;
    driver.open(dlg);
    driver.releaseSlider(IDC_SLIDER1, -100);
    // Three Left presses from the start of 48 leave 45, one per press; the release at -100 sets
    // the horizontal shift directly.
    driver.pressKey(IDC_SLIDER2, Qt::Key_Left, 3);
    EXPECT_EQ(dlg.item<QLineEdit>(IDC_VALUE_EDIT1)->text(), QStringLiteral("-100"));
    EXPECT_EQ(dlg.item<QLineEdit>(IDC_VALUE_EDIT2)->text(), QStringLiteral("45"));
    EXPECT_EQ(driver.pressOk(), 1);
    EXPECT_EQ(dlg.shiftX, -100);
    EXPECT_EQ(dlg.shiftY, 45);
}

TEST(ReducedImageDialog, ShowsTheDivisorAsAFractionAndReturnsIt)
{
    PreviewDialogDriver driver(64, 48);
    CReducedImageDlg dlg;
    // The mode is set before opening, since the caption shown depends on it.
    dlg.mode = 1;
    driver.open(dlg);
    auto* slider = dlg.item<QSlider>(IDC_SLIDER1);
    auto* text = dlg.item<QLineEdit>(IDC_VALUE_EDIT1);
    // The divisor runs from 2 to 30 and starts at 10, shown in the expected fraction text.
    EXPECT_EQ(slider->minimum(), 2);
    EXPECT_EQ(slider->maximum(), 30);
    EXPECT_EQ(text->text(), QStringLiteral("10分の１"));
    // Home and End jump to the range's ends, and the text follows each change.
    driver.pressKey(IDC_SLIDER1, Qt::Key_Home);
    EXPECT_EQ(text->text(), QStringLiteral("2分の１"));
    driver.pressKey(IDC_SLIDER1, Qt::Key_End);
    EXPECT_EQ(text->text(), QStringLiteral("30分の１"));
    driver.releaseSlider(IDC_SLIDER1, 7);
    EXPECT_EQ(driver.pressOk(), 1);
    // The value returned is the last one set, the release at 7, not anything left by the earlier
    // key presses.
    EXPECT_EQ(dlg.divisor, 7);
}

TEST(ReducedImageDialog, CaptionFollowsTheMode)
{
    struct Case {
        int mode;
        const char* caption;
    };
    // Modes 1 to 3 each have their own caption; both 0 and the out-of-range 7 fall back to the
    // plain one.
    const Case cases[] = {
        {1, "縮小画像（織り込む）"},
        {2, "縮小画像（半透明）"},
        {3, "縮小画像（万華鏡）"},
        {0, "縮小画像"},
        {7, "縮小画像"},
    };
    for (const Case& c : cases) {
        // A fresh driver and dialog for each case, so no caption is carried over from the previous
        // mode.
        PreviewDialogDriver driver(64, 48);
        CReducedImageDlg dlg;
        dlg.mode = c.mode;
        driver.open(dlg);
        EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8(c.caption)) << c.mode;
    }
}
