// The add-noise dialog and its up-down controls: the opening state, the colour kept in the
// profile, the preview from the arrows' positions, the checks on OK and the arrows' steps.
#include "dialogs/tone/AddNoiseDlg.h"
#include "dialogs/tone/AddNoisePreview.h"
#include "platform/UpDownControl.h"
#include "resources/Ids.h"
#include "support/PreviewDialogDriver.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>

using namespace res;
using testing_support::PreviewDialogDriver;
using platform::UpDownControl;

namespace {

// Looks up a dialog control by resource id as an edit field.
QLineEdit* edit(const CAddNoiseDlg& dlg, int id) { return dlg.item<QLineEdit>(id); }
UpDownControl* arrows(const CAddNoiseDlg& dlg, int id) { return dlg.item<UpDownControl>(id); }

// The routine over the region cut from the picture, in a buffer of the pane's size.
preview::Buffer expectedPane(const PreviewDialogDriver& driver, const CAddNoiseDlg& dlg, bool uniform, int size,
                             int step)
{
    const dialogs::PaneWidget* pane = dlg.pane(IDC_PREVIEW_PANE);
    const preview::Buffer shownNow = dialogs::bufferFromImage(pane->image());
    preview::Buffer want = shownNow;
    // The unprocessed look: the region over what the pane showed outside it.
    const preview::Buffer region = driver.regionBuffer();
    for (int y = 0; y < region.height; ++y)
        for (int x = 0; x < region.width; ++x)
            std::copy(region.pixel(x, y), region.pixel(x, y) + 3, want.pixel(x, y));
    if (uniform)
        preview::add_noise::Grid(want, want, dlg.colorRed, dlg.colorGreen, dlg.colorBlue, size, step, region.width,
                                 region.height);
    else
        preview::add_noise::Random(want, want, dlg.colorRed, dlg.colorGreen, dlg.colorBlue, size, step,
                                   region.width, region.height);
    return want;
}

// The region of the pane, with the spill of the blocks beyond it.
preview::Buffer shown(const CAddNoiseDlg& dlg) { return dialogs::bufferFromImage(dlg.pane(IDC_PREVIEW_PANE)->image()); }

// Reads the swatch's centre pixel, which lies inside its one-pixel black frame.
QRgb swatchInside(const PreviewDialogDriver& driver)
{
    const QImage s = driver.paneImage(IDC_COLOR_SWATCH);
    return s.pixel(s.width() / 2, s.height() / 2);
}

// Select-all followed by insert replaces the whole text. An empty string clears the field.
void typeInto(QLineEdit* e, const QString& text)
{
    e->setFocus();
    e->selectAll();
    e->insert(text);
}

} // namespace

TEST(AddNoiseDialog, OpensUniformAtSizeOneRoughnessHundredInTheProfilesColour)
{
    struct Case {
        const char* what;
        std::optional<int> profile;
        QRgb colour;
    };
    // The profile value packs red in its low byte: 0x203040 gives red 0x40, green 0x30 and blue
    // 0x20.
    for (const Case& c : {Case{"no profile entry: white", std::nullopt, qRgb(255, 255, 255)},
                          Case{"the profile's colour", 0x203040, qRgb(0x40, 0x30, 0x20)}}) {
        SCOPED_TRACE(c.what);
        PreviewDialogDriver driver(400, 300);
        if (c.profile)
            platform::Profile::writeInt(QStringLiteral("color"), QStringLiteral("Noise"), *c.profile);
        CAddNoiseDlg dlg;
        driver.open(dlg);
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("ノイズを加える"));
        EXPECT_TRUE(dlg.item<QAbstractButton>(IDC_AN_UNIFORM)->isChecked());
        EXPECT_FALSE(dlg.item<QAbstractButton>(IDC_AN_RANDOM)->isChecked());
        EXPECT_EQ(edit(dlg, IDC_AN_SIZE)->text(), QStringLiteral("1"));
        EXPECT_EQ(edit(dlg, IDC_AN_ROUGHNESS)->text(), QStringLiteral("100"));
        EXPECT_EQ(qRgb(dlg.colorRed, dlg.colorGreen, dlg.colorBlue), c.colour);
        // The swatch: the colour inside its one-pixel black frame.
        EXPECT_EQ(swatchInside(driver), c.colour);
        EXPECT_EQ(driver.paneImage(IDC_COLOR_SWATCH).pixel(0, 0), qRgb(0, 0, 0));
        // The first preview is drawn on opening, already with the default uniform size 1 and
        // roughness 100.
        EXPECT_EQ(shown(dlg), expectedPane(driver, dlg, true, 1, 100));
        // OK returns 1. noiseType 0 then means the uniform radio was selected.
        EXPECT_EQ(driver.pressOk(), 1);
        EXPECT_EQ(dlg.noiseSize, 1);
        EXPECT_EQ(dlg.roughness, 100);
        EXPECT_EQ(dlg.noiseType, 0);
    }
}

TEST(AddNoiseDialog, ChosenColourIsKeptAtOnceAndStartsTheNextOpening)
{
    PreviewDialogDriver driver(400, 300);
    {
        CAddNoiseDlg dlg;
        driver.open(dlg);
        // The answer is queued before the click, so the colour prompt returns it.
        driver.prompts.colorAnswers.push_back(QColor(0x12, 0x34, 0x56));
        driver.click(IDC_AN_COLOR);
        // The prompt starts from the current colour, which is white when the profile has no entry.
        EXPECT_EQ(driver.prompts.calls.back().initialColor, QColor(255, 255, 255));
        // The colour is written to the profile before OK. 0x12, 0x34, 0x56 is stored as 0x563412,
        // with red in the low byte.
        EXPECT_EQ(platform::Profile::getInt(QStringLiteral("color"), QStringLiteral("Noise"), 0), 0x563412);
        EXPECT_EQ(swatchInside(driver), qRgb(0x12, 0x34, 0x56));
        EXPECT_EQ(dlg.color, 0x563412u);
        EXPECT_EQ(shown(dlg), expectedPane(driver, dlg, true, 1, 100));
        // A cancelled choice changes nothing.
        driver.click(IDC_AN_COLOR);
        EXPECT_EQ(dlg.color, 0x563412u);
        // Cancel returns 2, yet the profile keeps the chosen colour for the next opening.
        EXPECT_EQ(driver.pressCancel(), 2);
    }
    CAddNoiseDlg next;
    driver.open(next);
    EXPECT_EQ(next.color, 0x563412u);
    EXPECT_EQ(swatchInside(driver), qRgb(0x12, 0x34, 0x56));
}

TEST(AddNoiseDialog, PreviewUsesTheArrowsLastValidPositions)
{
    PreviewDialogDriver driver(400, 300);
    CAddNoiseDlg dlg;
    driver.open(dlg);
    struct Step {
        const char* what;
        const char* size;
        const char* roughness;
        bool random;
        int wantSize, wantStep;
    };
    // The steps run in order on one dialog, so each junk or out-of-range entry falls back to the
    // previous step's valid value. Example: "11" is out of range, so size stays 4 while the valid
    // roughness 25 is taken.
    const Step steps[] = {
        {"size 4, roughness 30", "4", "30", false, 4, 30},
        {"junk keeps the last valid size", "abc", "30", false, 4, 30},
        {"out of range keeps it too", "11", "25", false, 4, 25},
        {"random", "3", "10", true, 3, 10},
        {"an empty roughness keeps 10", "3", "", true, 3, 10},
    };
    for (const Step& s : steps) {
        typeInto(edit(dlg, IDC_AN_SIZE), QString::fromUtf8(s.size));
        typeInto(edit(dlg, IDC_AN_ROUGHNESS), QString::fromUtf8(s.roughness));
        // Typing alone does not repaint; the radio or "表示の更新" does.
        driver.click(s.random ? IDC_AN_RANDOM : IDC_AN_REFRESH);
        // The spin position shows which size the preview used.
        EXPECT_EQ(arrows(dlg, IDC_AN_SIZE_SPIN)->pos(), s.wantSize) << s.what;
        EXPECT_EQ(shown(dlg), expectedPane(driver, dlg, !s.random, s.wantSize, s.wantStep)) << s.what;
    }
}

TEST(AddNoiseDialog, OkRefusesBadNumbersWithTheExchangeMessages)
{
    struct Case {
        const char* size;
        const char* roughness;
        const char* message;   // null: accepted
        int focus;
    };
    // A bad size is reported before the roughness is checked: every size case has a valid
    // roughness of 100. " 10" with a leading space counts as 10.
    const Case cases[] = {
        {"11", "100", "1 から 10 までの整数を入力してください。", IDC_AN_SIZE},
        {"0", "100", "1 から 10 までの整数を入力してください。", IDC_AN_SIZE},
        {"x2", "100", "整数を入力してください。", IDC_AN_SIZE},
        {"", "100", "整数を入力してください。", IDC_AN_SIZE},
        {"5", "9", "10 から 10000 までの整数を入力してください。", IDC_AN_ROUGHNESS},
        {"5", "10001", "10 から 10000 までの整数を入力してください。", IDC_AN_ROUGHNESS},
        {"5", "1e3", "整数を入力してください。", IDC_AN_ROUGHNESS},
        {" 10", "10000", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "size '" << c.size << "' roughness '" << c.roughness << "'");
        PreviewDialogDriver driver(100, 80);
        CAddNoiseDlg dlg;
        driver.open(dlg);
        // Random is selected first, so the accepted case reports noiseType 1.
        driver.click(IDC_AN_RANDOM);
        typeInto(edit(dlg, IDC_AN_SIZE), QString::fromUtf8(c.size));
        typeInto(edit(dlg, IDC_AN_ROUGHNESS), QString::fromUtf8(c.roughness));
        // Focus is moved off both fields first, so the focus check shows that the refusal moved it
        // back to the offending field.
        dlg.item<QWidget>(IDC_AN_REFRESH)->setFocus();
        if (c.message) {
            // A refusal returns 0, shows exactly one message, and leaves the dialog open.
            EXPECT_EQ(driver.pressOk(), 0);
            ASSERT_EQ(driver.prompts.messages().size(), 1u);
            EXPECT_EQ(driver.prompts.messages()[0], QString::fromUtf8(c.message));
            EXPECT_EQ(dlg.focusWidget(), dlg.item<QWidget>(c.focus));
            EXPECT_TRUE(dlg.isVisible());
        } else {
            EXPECT_EQ(driver.pressOk(), 1);
            EXPECT_TRUE(driver.prompts.messages().empty());
            EXPECT_EQ(dlg.noiseSize, 10);
            EXPECT_EQ(dlg.roughness, 10000);
            EXPECT_EQ(dlg.noiseType, 1);
        }
    }
}

TEST(AddNoiseDialog, ArrowsStepWithinTheirRanges)
{
    PreviewDialogDriver driver(100, 80);
    CAddNoiseDlg dlg;
    driver.open(dlg);
    struct Case {
        const char* what;
        int spin, buddy;
        const char* start;   // typed before the clicks
        bool up;
        int clicks;
        const char* text;
    };
    // The cases share one dialog, so state carries over. After "size down" leaves 1, "?" keeps 1
    // as the last valid size, and one click up gives 2.
    const Case cases[] = {
        {"size up to its top", IDC_AN_SIZE_SPIN, IDC_AN_SIZE, "1", true, 12, "10"},
        {"size down to its bottom", IDC_AN_SIZE_SPIN, IDC_AN_SIZE, "3", false, 5, "1"},
        {"junk steps from the last valid size", IDC_AN_SIZE_SPIN, IDC_AN_SIZE, "?", true, 1, "2"},
        {"roughness up to its top", IDC_AN_ROUGHNESS_SPIN, IDC_AN_ROUGHNESS, "9998", true, 3, "10000"},
        {"roughness down to its bottom", IDC_AN_ROUGHNESS_SPIN, IDC_AN_ROUGHNESS, "12", false, 4, "10"},
        {"roughness one step", IDC_AN_ROUGHNESS_SPIN, IDC_AN_ROUGHNESS, "100", true, 1, "101"},
    };
    for (const Case& c : cases) {
        typeInto(edit(dlg, c.buddy), QString::fromUtf8(c.start));
        QToolButton* arrow = c.up ? arrows(dlg, c.spin)->upArrow() : arrows(dlg, c.spin)->downArrow();
        for (int i = 0; i < c.clicks; ++i)
            arrow->click();
        // Clicks beyond the range stop at its end. Example: 1 plus 12 clicks up stops at 10.
        EXPECT_EQ(edit(dlg, c.buddy)->text(), QString::fromUtf8(c.text)) << c.what;
    }
    // The arrow keys in an edit step it as well.
    typeInto(edit(dlg, IDC_AN_SIZE), QStringLiteral("5"));
    for (int key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Down, Qt::Key_Up}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(edit(dlg, IDC_AN_SIZE), &press);
    }
    // Starting from 5: up, up, down, up gives 7.
    EXPECT_EQ(edit(dlg, IDC_AN_SIZE)->text(), QStringLiteral("7"));
}

TEST(UpDownControl, PositionIsTheBuddysWholeNumberInRangeOrTheLastValidOne)
{
    QWidget host;
    QLineEdit buddy(&host);
    UpDownControl control(&host);
    control.setBuddy(&buddy);
    // The range includes negatives so that "-5" and "-6" test the lower edge.
    control.setRange(-5, 40);
    control.setPos(12);
    EXPECT_EQ(buddy.text(), QStringLiteral("12"));
    struct Case {
        const char* text;
        int pos;
    };
    // Text is trimmed and read as a whole number. Out-of-range or non-integer text returns the
    // last valid position. Example: "41" after "-5" gives −5.
    for (const Case& c : {Case{"7", 7}, Case{" 30 ", 30}, Case{"-5", -5}, Case{"41", -5}, Case{"abc", -5},
                          Case{"", -5}, Case{"2.5", -5}, Case{"40", 40}, Case{"-6", 40}}) {
        buddy.setText(QString::fromUtf8(c.text));
        EXPECT_EQ(control.pos(), c.pos) << "'" << c.text << "'";
    }
    // Positions set from outside stay inside the range.
    control.setPos(99);
    // A position of 99 is clamped to the top, 40, and written to the buddy.
    EXPECT_EQ(buddy.text(), QStringLiteral("40"));
    control.setRange(0, 10);
    buddy.setText(QStringLiteral("junk"));
    // After the range shrinks to 0..10, junk text returns 10 rather than the earlier 40.
    EXPECT_EQ(control.pos(), 10);
}
