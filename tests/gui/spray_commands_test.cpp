// The spray commands in the real main window: each id sent through the router, the spray
// or spray-move dialog answered by a script (or really shown and answered through its
// controls), the result compared with the filter method called directly on a copy.
#include "app/VelmoraView.h"
#include "commands/EditCommand.h"
#include "core/RecordingHost.h"
#include "dialogs/effects/SprayDlg.h"
#include "dialogs/effects/SprayMoveDlg.h"
#include "image/QvImage.h"
#include "platform/InputBlocker.h"
#include "platform/Profile.h"
#include "support/EditCommandFixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QSlider>

#include <cstring>
#include <functional>
#include <memory>

namespace {

using testing_support::bufferBytes;
using Method = testing_support::PictureMethod;

constexpr int kWidth = 40;
constexpr int kHeight = 30;

// Fixture that replaces the dialog runner with a script. Each spray or spray-move dialog is
// initialised and read back as OK would do it, then overwritten by whichever script values the
// test has set, and it answers with answerOk.
class SprayCommandsTest : public testing_support::EditCommandFixture {
protected:
    SprayCommandsTest() : EditCommandFixture("kuorin-spray-commands") {}

    void SetUp() override
    {
        EditCommandFixture::SetUp();
        // Installed in SetUp, so every test in this fixture goes through the script unless it
        // installs its own runner, as the spray-move dialog test at the end does. The lambda's
        // return value is the dialog's answer: true for OK, false for Cancel.
        edit::setDialogRunner([this](QDialog& d) {
            // Counted before the type checks, so a dialog the script declines still counts as a
            // run.
            ++dialogRuns;
            if (auto* s = dynamic_cast<CSprayDlg*>(&d)) {
                // Records the mode the command gave the spray dialog. The value -1 marks the
                // spray-move dialog, and -2 (set by resetScript) means no dialog ran.
                dialogMode = s->mode;
                // With realDialog set, the spray dialog is shown and answered through its own
                // controls instead of the script. The spray-move dialog never takes this path.
                if (realDialog)
                    return realDialog(*s);
                // As OK would: the opening state read back, then the script's choices.
                s->Initialize();
                // Initialize followed by UpdateData(true) reads the opening state of the controls
                // into the fields. A script value left unset therefore leaves the dialog's own
                // start value, which the one-pixel test relies on.
                s->UpdateData(true);
                // Each optional is applied only when set, so a reset optional keeps the value read
                // back from the controls.
                if (value1)
                    s->value1 = *value1;
                if (value2)
                    s->value2 = *value2;
                if (color)
                    s->drawColor = *color;
            } else if (auto* m = dynamic_cast<CSprayMoveDlg*>(&d)) {
                dialogMode = -1;
                m->Initialize();
                m->UpdateData(true);
                if (value1)
                    m->radius = *value1;
                // Unlike the optionals, the direction is always written. It is 0 after
                // resetScript.
                m->direction = direction;
                // Without a script point the centre stays as read back from the dialog. The last
                // spray-move case expects that to be (0, 0).
                if (point) {
                    m->centerX = point->x();
                    m->centerY = point->y();
                }
            } else {
                // Any other dialog is declined without being touched.
                return false;
            }
            // With answerOk false the command sees a cancel; the cancel test relies on this.
            return answerOk;
        });
    }

    // Hides the base overload and defaults to the 40 × 30 picture that the expected progress
    // maxima are computed from.
    void openPicture(int w = kWidth, int h = kHeight) { EditCommandFixture::openPicture(w, h); }
    // Called once per case, so one case's choices cannot leak into the next. realDialog is not
    // cleared here.
    void resetScript()
    {
        value1.reset();
        value2.reset();
        color.reset();
        point.reset();
        direction = 0;
        answerOk = true;
        // -2 matches neither a spray mode nor -1, so a command that skipped its dialog fails the
        // mode check.
        dialogMode = -2;
    }

    // value1 is the spray dialog's first slider or the spray-move dialog's radius; value2 is the
    // spray dialog's second slider.
    std::optional<int> value1, value2;
    std::optional<uint32_t> color;
    std::optional<QPoint> point;
    int direction = 0;
    std::function<bool(CSprayDlg&)> realDialog;
};

// The progress-bar maximum a command should leave behind, scaled by the picture's height and
// width.
enum class Range { TwiceHeight, NineHeights, WidthPlusHeight };

} // namespace

namespace edit {
// Declared here to reach the command table; the one-pixel test expects it to hold 30 entries.
std::vector<EditCommand> SprayCommands();
} // namespace edit

TEST_F(SprayCommandsTest, EveryCommandPassesItsDialogsValuesToItsMethod)
{
    // One invocation per row: the command id, the dialog mode it must open, the label expected in
    // the history and status bar, the script values, the progress range, and the direct filter
    // call whose result on a copy gives the expected pixels.
    struct Case {
        int id;
        int mode;        // -1: the spray-move dialog
        const char* label;
        int v1;
        std::optional<int> v2;
        std::optional<uint32_t> colour;
        int direction;
        std::optional<QPoint> point;
        Range range;
        Method method;
    };
    using namespace res;
    // ID_FILTER_SPRAY_MOVING appears seven times: once for each direction 0 to 4, then twice for
    // direction 5, with and without a picked point.
    const Case cases[] = {
        {ID_FILTER_SPRAY_UNIFORM, 0, "スプレー（均等）", 7, {}, {}, 0, {}, Range::TwiceHeight,
         [](CQvImage& p) { p.SprayUniform(7); }},
        {ID_FILTER_CUT_GLASS, 1, "カットガラス（縦横）", 9, {}, {}, 0, {}, Range::TwiceHeight,
         [](CQvImage& p) { p.CutGlass(9); }},
        {ID_FILTER_BLOCK_GLASS, 2, "ブロックガラス", 6, {}, {}, 0, {}, Range::TwiceHeight,
         [](CQvImage& p) { p.BlockGlass(6); }},
        {ID_FILTER_SAND_PAINTING, 3, "砂絵", 5, {}, {}, 0, {}, Range::TwiceHeight, [](CQvImage& p) { p.SandPaint(5); }},
        {ID_FILTER_SPRAY_HORIZONTAL, 4, "スプレー（水平）", 8, {}, {}, 0, {}, Range::TwiceHeight,
         [](CQvImage& p) { p.SprayHorizontal(8); }},
        {ID_FILTER_SPRAY_VERTICAL, 5, "スプレー（垂直）", 8, {}, {}, 0, {}, Range::TwiceHeight,
         [](CQvImage& p) { p.SprayVertical(8); }},
        {ID_FILTER_SPRAY_RISING, 6, "スプレー（右上がり）", 6, {}, {}, 0, {}, Range::TwiceHeight,
         [](CQvImage& p) { p.SprayRisingRight(6); }},
        {ID_FILTER_SPRAY_FALLING, 7, "スプレー（左上がり）", 6, {}, {}, 0, {}, Range::TwiceHeight,
         [](CQvImage& p) { p.SprayRisingLeft(6); }},
        {ID_FILTER_SPRAY_ANGLE, 8, "スプレー（任意の角度）", 9, -30, {}, 0, {}, Range::TwiceHeight,
         [](CQvImage& p) { p.SprayAtAngle(9, -30); }},
        {ID_FILTER_LINE_HORIZONTAL, 9, "ライン（水平）", 12, {}, {}, 0, {}, Range::TwiceHeight,
         [](CQvImage& p) { p.RandomRunsHorizontal(12, 1); }},
        {ID_FILTER_LINE_VERTICAL, 10, "ライン（垂直）", 12, {}, {}, 0, {}, Range::WidthPlusHeight,
         [](CQvImage& p) { p.RandomRunsVertical(12, 1); }},
        {ID_FILTER_OIL_PAINTING, 11, "油絵", 2, 7, {}, 0, {}, Range::TwiceHeight, [](CQvImage& p) { p.OilPaint(2, 7); }},
        {ID_FILTER_RANDOM_MOSAIC_HORIZONTAL, 12, "ランダム（横）", 11, 3, {}, 0, {}, Range::TwiceHeight,
         [](CQvImage& p) { p.RandomRunsHorizontal(11, 3); }},
        // The slider labelled "高さ" is the first argument.
        {ID_FILTER_RANDOM_MOSAIC_VERTICAL, 13, "ランダム（縦）", 11, 3, {}, 0, {}, Range::TwiceHeight,
         [](CQvImage& p) { p.RandomRunsVertical(11, 3); }},
        {ID_FILTER_CUT_GLASS_HORIZONTAL, 14, "カットガラス（水平）", 5, {}, {}, 0, {}, Range::TwiceHeight,
         [](CQvImage& p) { p.CutGlassHorizontal(5); }},
        {ID_FILTER_CUT_GLASS_VERTICAL, 15, "カットガラス（垂直）", 5, {}, {}, 0, {}, Range::TwiceHeight,
         [](CQvImage& p) { p.CutGlassVertical(5); }},
        {ID_FILTER_NOISE_FULL_COLOR, 16, "ノイズ（全面カラー）", 40, {}, {}, 0, {}, Range::TwiceHeight,
         [](CQvImage& p) { p.NoiseFullColor(40); }},
        {ID_FILTER_NOISE_FULL_GRAY, 17, "ノイズ（全面グレー）", 40, {}, {}, 0, {}, Range::TwiceHeight,
         [](CQvImage& p) { p.NoiseFullGray(40); }},
        {ID_FILTER_EDGE_BY_SHADE, 18, "エッジ（濃淡で描く）", 20, -80, {}, 0, {}, Range::TwiceHeight,
         [](CQvImage& p) { p.EdgeByShade(20, -80); }},
        {ID_FILTER_EDGE_IN_COLOR, 19, "エッジ（指定色で描く）", 20, {}, 0x3060C0u, 0, {}, Range::TwiceHeight,
         [](CQvImage& p) { p.EdgeInColor(20, 0x3060C0u); }},
        {ID_FILTER_SAND_PAINTING_MONO_WHITE, 20, "砂絵（単一色・白ベース）", 5, {}, 0x00FF00u, 0, {},
         Range::TwiceHeight, [](CQvImage& p) { p.SandPaintMonoWhite(5, 0x00FF00u); }},
        {ID_FILTER_SAND_PAINTING_MONO_BLACK, 21, "砂絵（単一色・黒ベース）", 5, {}, 0x102030u, 0, {},
         Range::TwiceHeight, [](CQvImage& p) { p.SandPaintMonoBlack(5, 0x102030u); }},
        {ID_FILTER_PEARL, 22, "パール", 6, {}, {}, 0, {}, Range::NineHeights, [](CQvImage& p) { p.Pearl(6); }},
        {ID_FILTER_BLUR_HAZE, 23, "もやをかける", 6, {}, {}, 0, {}, Range::NineHeights, [](CQvImage& p) { p.Haze(6); }},
        {ID_FILTER_BLUR_DULL, 24, "くすませる", 6, {}, {}, 0, {}, Range::NineHeights, [](CQvImage& p) { p.Dull(6); }},
        {ID_FILTER_OUTLINE_GLOW, 25, "ほんのり光る", 6, {}, {}, 0, {}, Range::NineHeights,
         [](CQvImage& p) { p.SoftGlow(6); }},
        {ID_FILTER_SPRAY_OUTLINE, 26, "スプレー（輪郭）", 7, 4, {}, 0, {}, Range::TwiceHeight,
         [](CQvImage& p) { p.SprayOutline(7, 4); }},
        {ID_FILTER_EDGE_IMAGE_COLOR, 27, "エッジ（カラーで描く）", 30, {}, {}, 0, {}, Range::TwiceHeight,
         [](CQvImage& p) { p.EdgeInImageColor(30); }},
        {ID_FILTER_SPRAY_WHITE, 28, "スプレー（白く）", 7, {}, {}, 0, {}, Range::TwiceHeight,
         [](CQvImage& p) { p.SprayWhite(7); }},
        // The moving spray by its direction.
        {ID_FILTER_SPRAY_MOVING, -1, "スプレー（移動）", 9, {}, {}, 0, {}, Range::TwiceHeight,
         [](CQvImage& p) { p.SprayMoveRightToLeft(9); }},
        {ID_FILTER_SPRAY_MOVING, -1, "スプレー（移動）", 9, {}, {}, 1, {}, Range::TwiceHeight,
         [](CQvImage& p) { p.SprayMoveLeftToRight(9); }},
        {ID_FILTER_SPRAY_MOVING, -1, "スプレー（移動）", 9, {}, {}, 2, {}, Range::TwiceHeight,
         [](CQvImage& p) { p.SprayMoveTopToBottom(9); }},
        {ID_FILTER_SPRAY_MOVING, -1, "スプレー（移動）", 9, {}, {}, 3, {}, Range::TwiceHeight,
         [](CQvImage& p) { p.SprayMoveBottomToTop(9); }},
        {ID_FILTER_SPRAY_MOVING, -1, "スプレー（移動）", 9, {}, {}, 4, {}, Range::TwiceHeight,
         [](CQvImage& p) { p.SprayMoveFromCenter(9); }},
        {ID_FILTER_SPRAY_MOVING, -1, "スプレー（移動）", 9, {}, {}, 5, QPoint(30, 8), Range::TwiceHeight,
         [](CQvImage& p) { p.SprayMoveFromPoint(9, 30, 8); }},
        // Never picked: the picture's bottom-left corner.
        {ID_FILTER_SPRAY_MOVING, -1, "スプレー（移動）", 9, {}, {}, 5, {}, Range::TwiceHeight,
         [](CQvImage& p) { p.SprayMoveFromPoint(9, 0, 0); }},
    };
    // Each case starts from a freshly opened picture and a reset script, so every expectation is
    // measured against the same starting pixels.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SCOPED_TRACE(c.direction);
        openPicture();
        resetScript();
        value1 = c.v1;
        value2 = c.v2;
        color = c.colour;
        direction = c.direction;
        point = c.point;
        // Computed before the command runs, on a copy of the just-opened picture.
        const QByteArray want = expected(c.method);
        const int runsBefore = dialogRuns;
        // The command must add exactly one history step.
        const int stepBefore = doc->historyNewest;

        ASSERT_TRUE(send(c.id));

        EXPECT_EQ(dialogRuns, runsBefore + 1);
        EXPECT_EQ(dialogMode, c.mode);
        EXPECT_EQ(pixels(), want);
        EXPECT_EQ(doc->historyNewest, stepBefore + 1);
        EXPECT_EQ(rows().back(), QString::fromUtf8(c.label));
        EXPECT_EQ(frame->statusText()->text(), QString::fromUtf8(c.label));
        // With the 40 × 30 picture this gives 270 for NineHeights, 70 for WidthPlusHeight and 60
        // otherwise.
        const int high = c.range == Range::NineHeights     ? 9 * kHeight
                         : c.range == Range::WidthPlusHeight ? kWidth + kHeight
                                                             : 2 * kHeight;
        EXPECT_EQ(frame->progressBar()->maximum(), high);
        // After the run the command must leave no base buffer, display mode 4, input unblocked and
        // no override cursor.
        EXPECT_EQ(picture().basePixels, nullptr);
        EXPECT_EQ(frame->GetView()->displayMode, 4);
        EXPECT_FALSE(platform::InputBlocker::isBlocked());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

// A line command with a band value of 1 must give the same pixels as the matching random-runs
// command.
TEST_F(SprayCommandsTest, TheLineCommandsAreTheRandomRunsWithBandsOfOne)
{
    for (const auto& [line, random] : {std::pair{res::ID_FILTER_LINE_HORIZONTAL, res::ID_FILTER_RANDOM_MOSAIC_HORIZONTAL},
                                       std::pair{res::ID_FILTER_LINE_VERTICAL, res::ID_FILTER_RANDOM_MOSAIC_VERTICAL}}) {
        SCOPED_TRACE(line);
        openPicture();
        resetScript();
        value1 = 15;
        value2 = 1;
        ASSERT_TRUE(send(line));
        const QByteArray byLine = pixels();
        // The picture is reopened but the script is not reset, so the random command receives the
        // same 15 and 1.
        openPicture();
        ASSERT_TRUE(send(random));
        EXPECT_EQ(pixels(), byLine);
    }
}

// No script values are set, so every dialog runs with its own start values on a 1 × 1 picture.
TEST_F(SprayCommandsTest, EveryCommandRunsOnAOnePixelPictureWithTheDialogsStartValues)
{
    openPicture(1, 1);
    int steps = 0;
    const std::vector<edit::EditCommand> family = edit::SprayCommands();
    ASSERT_EQ(family.size(), 30u);
    for (const edit::EditCommand& row : family) {
        SCOPED_TRACE(row.id);
        const bool moving = row.id == res::ID_FILTER_SPRAY_MOVING;
        // The moving command is sent once per direction; every other command breaks out after its
        // first send.
        for (int direction : {0, 1, 2, 3, 4, 5}) {
            resetScript();
            this->direction = direction;
            ASSERT_TRUE(send(row.id));
            ++steps;
            EXPECT_EQ(picture().width, 1);
            EXPECT_EQ(picture().height, 1);
            if (!moving)
                break;
        }
    }
    // History indices start at 0 (the cancel test expects -1 with no steps), so n successful sends
    // leave the newest index at n - 1.
    EXPECT_EQ(doc->historyNewest, steps - 1);
}

// Undo goes back to the picture after the first command, not to the original; redo brings back the
// second result.
TEST_F(SprayCommandsTest, UndoAndRedoShowThePicturesBeforeAndAfter)
{
    openPicture();
    value1 = 5;
    ASSERT_TRUE(send(res::ID_FILTER_SAND_PAINTING));
    const QByteArray before = pixels();
    value1 = 12;
    ASSERT_TRUE(send(res::ID_FILTER_SPRAY_HORIZONTAL));
    const QByteArray after = pixels();
    ASSERT_NE(after, before);

    ASSERT_TRUE(send(res::ID_EDIT_UNDO));
    EXPECT_EQ(pixels(), before);
    ASSERT_TRUE(send(res::ID_EDIT_REDO));
    EXPECT_EQ(pixels(), after);
}

// Without a picture both sends fail before any dialog runs.
TEST_F(SprayCommandsTest, CancelAndAMissingPictureChangeNothing)
{
    EXPECT_FALSE(send(res::ID_FILTER_SPRAY_UNIFORM));
    EXPECT_FALSE(send(res::ID_FILTER_SPRAY_MOVING));
    EXPECT_EQ(dialogRuns, 0);

    openPicture();
    const QByteArray before = pixels();
    // The base buffer is snapshotted too, so a cancelled command must not leave changes in it
    // either.
    const QByteArray baseBefore = bufferBytes(picture().basePixels, picture().BufferSize());
    answerOk = false;
    for (int id : {res::ID_FILTER_SPRAY_UNIFORM, res::ID_FILTER_PEARL, res::ID_FILTER_SPRAY_MOVING}) {
        SCOPED_TRACE(id);
        send(id);
        EXPECT_EQ(pixels(), before);
        EXPECT_EQ(bufferBytes(picture().basePixels, picture().BufferSize()), baseBefore);
        // -1 means no history step was recorded.
        EXPECT_EQ(doc->historyNewest, -1);
        EXPECT_TRUE(rows().isEmpty());
    }
    // Only the three cancelled dialogs were counted; the sends without a picture opened none.
    EXPECT_EQ(dialogRuns, 3);
}

TEST_F(SprayCommandsTest, TheRealSprayDialogRemembersAColourForItsOwnModeOnly)
{
    openPicture();
    // The dialog shown and answered through its controls.
    QColor offered;
    std::optional<QColor> answer;
    // Drives the real dialog: it queues the chooser's answer, clicks the colour button, records
    // the colour the chooser was offered, then clicks the button with id 1 (OK).
    realDialog = [&](CSprayDlg& d) {
        d.Initialize();
        d.show();
        QCoreApplication::processEvents();
        // Queued before the click so that the colour prompt takes it.
        prompts.colorAnswers.push_back(answer);
        d.item<QAbstractButton>(res::IDC_SP_COLOR_BUTTON)->click();
        offered = prompts.calls.back().initialColor;
        QCoreApplication::processEvents();
        d.item<QAbstractButton>(1)->click();
        return d.result() == QDialog::Accepted;
    };

    answer = QColor(255, 0, 0);
    // QColor(255, 0, 0) is expected as 0x0000FF, with red in the low byte. The threshold 1 is the
    // dialog's start value, since no script value applies here.
    const QByteArray red = expected([](CQvImage& p) { p.EdgeInColor(1, 0x0000FF); });
    ASSERT_TRUE(send(res::ID_FILTER_EDGE_IN_COLOR));
    // On the first opening nothing is remembered yet, so white is offered.
    EXPECT_EQ(offered, QColor(255, 255, 255));
    EXPECT_EQ(pixels(), red);

    // A nullopt answer cancels the chooser, so the remembered red stays and is offered.
    answer = std::nullopt;
    ASSERT_TRUE(send(res::ID_FILTER_EDGE_IN_COLOR));
    EXPECT_EQ(offered, QColor(255, 0, 0));

    // Mode 20 keeps its own colour, so white is offered again. Three commands leave the newest
    // history index at 2.
    ASSERT_TRUE(send(res::ID_FILTER_SAND_PAINTING_MONO_WHITE));
    EXPECT_EQ(offered, QColor(255, 255, 255));
    EXPECT_EQ(dialogMode, 20);
    EXPECT_EQ(doc->historyNewest, 2);
}

TEST_F(SprayCommandsTest, TheRealSprayMoveDialogSpraysFromThePointPickedInItsPane)
{
    openPicture(200, 150);
    // Replaces the fixture's runner. Direction 5 and radius 20 are chosen, and the pane is clicked
    // at (50, 100) from its top-left corner before OK.
    edit::setDialogRunner([](QDialog& d) {
        auto& dlg = dynamic_cast<CSprayMoveDlg&>(d);
        dlg.Initialize();
        dlg.show();
        QCoreApplication::processEvents();
        dlg.item<QComboBox>(res::IDC_SM_DIRECTION)->setCurrentIndex(5);
        dlg.item<QSlider>(res::IDC_SLIDER1)->setValue(20);
        // In dialog coordinates, which is where the mouse events below are sent.
        const QPoint at = dlg.pane(res::IDC_NAVIGATOR_PANE)->geometry().topLeft() + QPoint(50, 100);
        // A press followed by a release at the same spot; the release picks the point.
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, QPointF(at), QPointF(dlg.mapToGlobal(at)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&dlg, &e);
        }
        QCoreApplication::processEvents();
        dlg.item<QAbstractButton>(1)->click();
        return dlg.result() == QDialog::Accepted;
    });
    // 1:1 in the pane: the point is the pane's pixel, rows counted from the bottom.
    const QByteArray want = expected([](CQvImage& p) { p.SprayMoveFromPoint(20, 50, 150 - 100); });
    ASSERT_TRUE(send(res::ID_FILTER_SPRAY_MOVING));
    EXPECT_EQ(pixels(), want);
    // Exactly one history row, labelled with the moving spray.
    EXPECT_EQ(rows(), QStringList{QStringLiteral("スプレー（移動）")});
}
