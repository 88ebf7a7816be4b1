// The cell mosaic commands in the real main window: each id sent through the router, its
// dialog answered by a script or through its own controls, the filter its radio chooses
// run with the converted values, and the step recorded under its label.
#include "commands/EditCommand.h"
#include "core/RecordingHost.h"
#include "dialogs/effects/CellMosaicDlg.h"
#include "dialogs/effects/ChocolateDlg.h"
#include "dialogs/effects/CrystalDlg.h"
#include "dialogs/effects/CylinderDlg.h"
#include "dialogs/effects/GlassEffectDlg.h"
#include "dialogs/effects/PyramidDlg.h"
#include "dialogs/effects/TwillDlg.h"
#include "image/QvImage.h"
#include "platform/InputBlocker.h"
#include "support/EditCommandFixture.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QSlider>

#include <cstring>
#include <functional>
#include <string>

using namespace res;

namespace {

// A reference dynamic_cast throws std::bad_cast when the dialog is of another class, so a case
// paired with the wrong dialog fails loudly instead of writing to the wrong members.
template <class D>
D& as(QDialog& d)
{
    return dynamic_cast<D&>(d);
}

struct Case {
    const char* what;
    int id;
    const char* dialogClass;
    int mode;                                   // -1: the dialog has none
    std::function<void(QDialog&)> answer;       // the members the user chose
    std::function<void(CQvImage&)> method;      // the filter call they make
    const char* label;
    // Together with the picture height, this gives the expected progress bar maximum: for example
    // 2 * 36 = 72 for most cases and 3 * 36 for the circle.
    int progressPerRow;
};

// Each case pairs the members a user would leave in the dialog with the direct filter call they
// should become. A radio member picks the routine variant: feedDirection 1 picks
// ChocolateMosaicVertical or CylinderMosaicAlt, overlapMode 0 picks BeadsMosaicStaggered, crystal
// type 0 picks CrystalMosaicAlt, and glass shape 0..2 picks GlassEffect1..3. Shades are scaled,
// for example 35 becomes 3.5.
const Case kCases[] = {
    {"chocolate, vertical feed, negative light and shade", ID_FILTER_CHOCOLATE_BAR, "CChocolateDlg", -1,
     [](QDialog& d) {
         auto& c = as<CChocolateDlg>(d);
         // A single lightShade of -100 reaches the filter twice, and feed 2 is the last argument.
         c.barWidth = 12, c.barLength = 9, c.depth = 3, c.lightShade = -100, c.feed = 2, c.feedDirection = 1;
     },
     [](CQvImage& p) { p.ChocolateMosaicVertical(12, 9, 3, -100, -100, 2); }, "板チョコ", 2},
    {"chocolate, horizontal feed", ID_FILTER_CHOCOLATE_BAR, "CChocolateDlg", -1,
     [](QDialog& d) {
         auto& c = as<CChocolateDlg>(d);
         c.barWidth = 12, c.barLength = 9, c.depth = 3, c.lightShade = 70, c.feed = 3, c.feedDirection = 0;
     },
     [](CQvImage& p) { p.ChocolateMosaic(12, 9, 3, 70, 70, 3); }, "板チョコ", 2},
    {"beads, single", ID_FILTER_BEAD, "CBeadsDlg", -1,
     [](QDialog& d) {
         auto& c = as<CBeadsDlg>(d);
         c.radius = 5, c.light = 40, c.shade = 35, c.squareness = 2, c.overlapMode = 0;
     },
     [](CQvImage& p) { p.BeadsMosaicStaggered(5, 40.0, 35 * 0.1, 2); }, "ビーズ", 2},
    {"beads, double", ID_FILTER_BEAD, "CBeadsDlg", -1,
     [](QDialog& d) {
         auto& c = as<CBeadsDlg>(d);
         c.radius = 5, c.light = 40, c.shade = 35, c.squareness = 2, c.overlapMode = 1;
     },
     [](CQvImage& p) { p.BeadsMosaic(5, 40.0, 35 * 0.1, 2); }, "ビーズ", 2},
    {"circle", ID_FILTER_CIRCLE, "CCircleMosaicDlg", -1,
     [](QDialog& d) {
         auto& c = as<CCircleMosaicDlg>(d);
         c.radius = 6, c.squareness = 3;
     },
     [](CQvImage& p) { p.CircleMosaic(6, 3); }, "円形", 3},
    {"cylinder, horizontal feed", ID_FILTER_CYLINDER, "CCylinderDlg", -1,
     [](QDialog& d) {
         auto& c = as<CCylinderDlg>(d);
         // curveDirection 1 is passed before the feed 3 in the cylinder call.
         c.cylinderWidth = 11, c.cylinderLength = 7, c.light = 30, c.shade = 45, c.feed = 3, c.feedDirection = 0,
         c.curveDirection = 1;
     },
     [](CQvImage& p) { p.CylinderMosaic(11, 7, 30.0, 45 * 0.1, 1, 3); }, "円筒", 2},
    {"cylinder, vertical feed", ID_FILTER_CYLINDER, "CCylinderDlg", -1,
     [](QDialog& d) {
         auto& c = as<CCylinderDlg>(d);
         c.cylinderWidth = 11, c.cylinderLength = 7, c.light = 30, c.shade = 45, c.feed = 3, c.feedDirection = 1,
         c.curveDirection = 0;
     },
     [](CQvImage& p) { p.CylinderMosaicAlt(11, 7, 30.0, 45 * 0.1, 0, 3); }, "円筒", 2},
    {"crystal, up", ID_FILTER_CRYSTAL, "CCrystalDlg", -1,
     [](QDialog& d) {
         auto& c = as<CCrystalDlg>(d);
         c.radius = 4, c.light = 20, c.shade = 55, c.type = 0;
     },
     [](CQvImage& p) { p.CrystalMosaicAlt(4, 20.0, 55 * 0.1); }, "結晶", 2},
    {"crystal, down", ID_FILTER_CRYSTAL, "CCrystalDlg", -1,
     [](QDialog& d) {
         auto& c = as<CCrystalDlg>(d);
         c.radius = 4, c.light = 20, c.shade = 55, c.type = 1;
     },
     [](CQvImage& p) { p.CrystalMosaic(4, 20.0, 55 * 0.1); }, "結晶", 2},
    {"oblique weave, 編目１ with shade 255", ID_FILTER_TWILL, "CTwillDlg", 1,
     [](QDialog& d) {
         auto& c = as<CTwillDlg>(d);
         // Type 8 turns shade 255 into 255 / 255 = 1.0 and passes 1 as the last argument, while
         // type 0 in the next case gives 255 * 0.1 = 25.5 and 5.
         c.radius = 4, c.light = 10, c.shade = 255, c.type = 8;
     },
     [](CQvImage& p) { p.DiagonalWeaveMosaic(4, 10.0, 1.0, 1); }, "斜め組織", 2},
    {"oblique weave, 右から with shade 255", ID_FILTER_TWILL, "CTwillDlg", 1,
     [](QDialog& d) {
         auto& c = as<CTwillDlg>(d);
         c.radius = 4, c.light = 10, c.shade = 255, c.type = 0;
     },
     [](CQvImage& p) { p.DiagonalWeaveMosaic(4, 10.0, 25.5, 5); }, "斜め組織", 2},
    {"straight weave, 編目２ with shade 255", ID_FILTER_WEAVE, "CTwillDlg", 0,
     [](QDialog& d) {
         auto& c = as<CTwillDlg>(d);
         // Type 9 also scales the shade by 1/255, giving 1.0, with 6 as the last argument.
         c.radius = 4, c.light = 10, c.shade = 255, c.type = 9;
     },
     [](CQvImage& p) { p.WeaveMosaic(4, 10.0, 1.0, 6); }, "縦横組織", 2},
    {"straight weave, 右から: the oblique command's code", ID_FILTER_WEAVE, "CTwillDlg", 0,
     [](QDialog& d) {
         auto& c = as<CTwillDlg>(d);
         // Type 0 under the weave command gives the same shade 25.5 and code 5 as the oblique
         // command's type 0 case.
         c.radius = 4, c.light = 10, c.shade = 255, c.type = 0;
     },
     [](CQvImage& p) { p.WeaveMosaic(4, 10.0, 25.5, 5); }, "縦横組織", 2},
    {"glass, triangles", ID_FILTER_GLASS, "CGlassEffectDlg", -1,
     [](QDialog& d) {
         auto& c = as<CGlassEffectDlg>(d);
         c.width = 5, c.length = 7, c.shape = 0;
     },
     [](CQvImage& p) { p.GlassEffect1(5, 7); }, "ガラス効果", 2},
    {"glass, rhombi", ID_FILTER_GLASS, "CGlassEffectDlg", -1,
     [](QDialog& d) {
         auto& c = as<CGlassEffectDlg>(d);
         c.width = 5, c.length = 7, c.shape = 1;
     },
     [](CQvImage& p) { p.GlassEffect2(5, 7); }, "ガラス効果", 2},
    {"glass, hexagons", ID_FILTER_GLASS, "CGlassEffectDlg", -1,
     [](QDialog& d) {
         auto& c = as<CGlassEffectDlg>(d);
         c.width = 5, c.length = 7, c.shape = 2;
     },
     [](CQvImage& p) { p.GlassEffect3(5, 7); }, "ガラス効果", 2},
    {"pyramid, blocks times four", ID_FILTER_PYRAMID, "CPyramidDlg", -1,
     [](QDialog& d) {
         auto& c = as<CPyramidDlg>(d);
         // The block members are multiplied by four (10, 20 → 40, 80), while the apex 15, 30
         // passes unscaled.
         c.blockWidth = 10, c.blockLength = 20, c.centerX = 15, c.centerY = 30;
     },
     [](CQvImage& p) { p.PyramidEffect(40, 80, 15, 30); }, "四角錘", 2},
};

class CellMosaicCommandsTest : public testing_support::EditCommandFixture {
protected:
    CellMosaicCommandsTest() : EditCommandFixture("kuorin-cell-mosaics") {}

    // Text of the newest row in the frame's list; only called after a command has added a row.
    QString lastRow() const { return frame->GetListText(frame->GetListCount() - 1); }
};

} // namespace

TEST_F(CellMosaicCommandsTest, EachCommandRunsTheFilterItsDialogChoosesWithConvertedValues)
{
    // The height 36 is the one the progress maximum is checked against.
    openPicture(48, 36);
    // The cases run on one picture, so each filter starts from the result of the ones before and
    // every accepted command adds one history step.
    int steps = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        std::string seenClass;
        // -2 differs from both -1 and every real mode, so a non-twill dialog leaves an obvious
        // marker.
        int seenMode = -2;
        // The runner stands in for showing the dialog; returning true reports it as accepted.
        edit::setDialogRunner([&](QDialog& d) {
            // The runtime class name checks that the command id opened the expected dialog class.
            seenClass = d.metaObject()->className();
            if (auto* twill = dynamic_cast<CTwillDlg*>(&d))
                seenMode = twill->mode;
            // As OK would: the opening state read back, then the user's choices.
            auto& preview = dynamic_cast<dialogs::PreviewDialog&>(d);
            preview.Initialize();
            preview.UpdateData(true);
            // The answer overwrites the members after UpdateData, so the command sees exactly the
            // case's values.
            c.answer(d);
            return true;
        });
        const QByteArray want = expected(c.method);
        // The filter must change the picture; otherwise, matching pixels after the command would
        // not prove that it ran.
        ASSERT_NE(want, pixels());

        ASSERT_TRUE(send(c.id));

        EXPECT_EQ(seenClass, c.dialogClass);
        // Only the twill cases give a mode; the rest are -1 and skip this check.
        if (c.mode >= 0) {
            EXPECT_EQ(seenMode, c.mode);
        }
        EXPECT_EQ(pixels(), want);
        ++steps;
        // History indices start at 0, so after the first command historyNewest is 0.
        EXPECT_EQ(doc->historyNewest, steps - 1);
        EXPECT_EQ(lastRow(), QString::fromUtf8(c.label));
        EXPECT_EQ(frame->statusText()->text(), QString::fromUtf8(c.label));
        EXPECT_EQ(frame->progressBar()->maximum(), c.progressPerRow * 36);
        // After the command, input must be unblocked and no override cursor left behind.
        EXPECT_FALSE(platform::InputBlocker::isBlocked());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

TEST_F(CellMosaicCommandsTest, CancelAndAMissingPictureChangeNothing)
{
    // Counts how many times a dialog is shown; returning false answers each one as cancelled.
    int runs = 0;
    edit::setDialogRunner([&](QDialog&) {
        ++runs;
        return false;
    });
    const int ids[] = {ID_FILTER_CHOCOLATE_BAR, ID_FILTER_BEAD, ID_FILTER_CIRCLE, ID_FILTER_CYLINDER,
                       ID_FILTER_CRYSTAL, ID_FILTER_TWILL, ID_FILTER_WEAVE, ID_FILTER_GLASS, ID_FILTER_PYRAMID};
    // With no picture open, each command is disabled, send fails and no dialog is shown, which the
    // count of 0 below confirms.
    for (int id : ids) {
        EXPECT_FALSE(enabled(id)) << id;
        EXPECT_FALSE(send(id)) << id;
    }
    EXPECT_EQ(runs, 0);

    openPicture(40, 30);
    const QByteArray before = pixels();
    for (int id : ids) {
        EXPECT_TRUE(enabled(id)) << id;
        // The result is not checked here, because cancelling is what is under test.
        send(id);
    }
    // All nine commands showed their dialog exactly once.
    EXPECT_EQ(runs, 9);
    EXPECT_EQ(pixels(), before);
    // -1 means no history step was recorded, and the list stays empty.
    EXPECT_EQ(doc->historyNewest, -1);
    EXPECT_EQ(frame->GetListCount(), 0);
}

TEST_F(CellMosaicCommandsTest, EachDialogShownAndAnsweredThroughItsControls)
{
    struct Shown {
        const char* what;
        int id;
        std::vector<std::pair<int, int>> sliders;   // slider, position
        int radio;                                 // 0: as opened
        std::function<void(CQvImage&)> method;
    };
    // Values the cases do not set keep the dialog's opening defaults: light 100 becomes 100.0,
    // cylinder shade 50 becomes 5.0, and twill shade 100 under the second stitch becomes 100 /
    // 255. For the chocolate case, the opening depth 10 arrives as 3 because a 6-pixel length
    // limits the depth to half of it, and the feed stays 1.
    const Shown cases[] = {
        {"glass", ID_FILTER_GLASS, {{IDC_SLIDER1, 4}, {IDC_SLIDER2, 6}}, IDC_GL_HEXAGON,
         [](CQvImage& p) { p.GlassEffect3(4, 6); }},
        {"crystal", ID_FILTER_CRYSTAL, {{IDC_SLIDER1, 5}, {IDC_SLIDER3, 30}}, IDC_CR_DOWN,
         [](CQvImage& p) { p.CrystalMosaic(5, 100.0, 30 * 0.1); }},
        {"oblique weave", ID_FILTER_TWILL, {{IDC_SLIDER1, 4}}, IDC_TW_STITCH2,
         [](CQvImage& p) { p.DiagonalWeaveMosaic(4, 100.0, 100 * (1 / 255.0), 6); }},
        {"chocolate", ID_FILTER_CHOCOLATE_BAR, {{IDC_SLIDER1, 8}, {IDC_SLIDER2, 6}, {IDC_SLIDER4, -40}}, 0,
         [](CQvImage& p) { p.ChocolateMosaic(8, 6, 3, -40, -40, 1); }},
        {"cylinder", ID_FILTER_CYLINDER, {{IDC_SLIDER1, 9}, {IDC_SLIDER2, 6}, {IDC_SLIDER5, 2}}, IDC_CY_VERTICAL,
         [](CQvImage& p) { p.CylinderMosaicAlt(9, 6, 100.0, 5.0, 0, 2); }},
    };
    // The five cases share this picture, so each filter works on the output of the previous one.
    openPicture(40, 30);
    for (const Shown& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray want = expected(c.method);
        bool answered = false;
        // withModal sends the command and hands each dialog that appears to the callback while it
        // is shown.
        withModal([&] { send(c.id); },
                  [&](QDialog& dialog) {
                      auto* d = dynamic_cast<dialogs::PreviewDialog*>(&dialog);
                      // Non-preview dialogs are ignored, and answered stops a second pass from
                      // setting the controls again.
                      if (!d || answered)
                          return;
                      for (auto [id, pos] : c.sliders)
                          d->item<QSlider>(id)->setValue(pos);
                      if (c.radio)
                          d->item<QAbstractButton>(c.radio)->click();
                      answered = true;
                      // The dialog is answered by clicking the button with id 1 after setting the
                      // sliders and the radio.
                      d->item<QAbstractButton>(1)->click();
                  });
        EXPECT_TRUE(answered);
        EXPECT_EQ(pixels(), want);
        EXPECT_EQ(lastRow().isEmpty(), false);
    }
    // Five accepted commands leave the newest history index at 4.
    EXPECT_EQ(doc->historyNewest, 4);
}
