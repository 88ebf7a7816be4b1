// The light, metal and liquid commands in the real main window: each id sent through the
// router, its dialog answered by a script, the result compared with the method (or the
// molten-metal chain) called directly with the values the command hands on; both of its
// own dialogs also really shown and answered through their controls.
#include "app/VelmoraView.h"
#include "commands/EditCommand.h"
#include "core/RecordingHost.h"
#include "dialogs/effects/DiffuseCloudDlg.h"
#include "dialogs/effects/DiffuseCrossDlg.h"
#include "dialogs/effects/DiffuseLineDlg.h"
#include "dialogs/effects/DiffuseSnowDlg.h"
#include "dialogs/effects/LightSourceDlg.h"
#include "dialogs/effects/LiquidDlg.h"
#include "dialogs/effects/MetallizeDlg.h"
#include "filters/Kernels.h"
#include "image/QvImage.h"
#include "platform/InputBlocker.h"
#include "support/EditCommandFixture.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QSlider>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace {

using testing_support::answer;
using testing_support::bufferBytes;
using Answer = testing_support::DialogScript;
using Method = testing_support::PictureMethod;

// The light source dialog answered with a centre, a spread, a size and a colour.
Answer light(int cx, int cy, int spread, int size, uint8_t r, uint8_t g, uint8_t b)
{
    // Each value is written straight into the dialog member of the same name, so these are the
    // values the command reads once the dialog is accepted.
    return answer<CLightSourceDlg>([=](CLightSourceDlg& d) {
        d.centerX = cx;
        d.centerY = cy;
        d.spread = spread;
        d.lightSize = size;
        d.lightRed = r;
        d.lightGreen = g;
        d.lightBlue = b;
    });
}
// Only the gloss is set; the cases below expect the command to hand on 80 minus it, so gloss 10
// gives strength 70 and gloss 70 gives 10.
Answer metallize(int gloss)
{
    return answer<CMetallizeDlg>([=](CMetallizeDlg& d) { d.gloss = gloss; });
}
// The softness is the number of smoothing passes for the molten commands and the effect for the
// illustration; the gloss again becomes 80 minus it.
Answer liquid(int softness, int gloss)
{
    return answer<CLiquidDlg>([=](CLiquidDlg& d) {
        d.softness = softness;
        d.gloss = gloss;
    });
}

// Degrees as the commands hand them on: π first, then 1/180.
double rad(int degrees) { return double(degrees) * 3.14159265358979 * 0.005555555555555556; }

// The molten-metal chain: the picture smoothed s times on the overlay by the 11 × 11 cone
// (divisor 472), taken back as the base, then the tone curve.
Method molten(int s, int strength, bool grey)
{
    // The returned method works on the picture in place; the test compares its bytes with what the
    // command leaves.
    return [=](CQvImage& p) {
        // A cone of radius 5 spans 2 × 5 + 1 = 11 pixels a side.
        const core::SquareKernel cone = core::coneKernel(5);
        // Both asserts pin the kernel to the size and divisor hard-coded in the ConvolveOver call
        // below, so a changed kernel fails here instead of giving a silently different
        // expectation.
        ASSERT_EQ(cone.size, 11);
        ASSERT_EQ(cone.divisor, 472);
        // The smoothing runs on the overlay, so the pixels are copied there first.
        p.CopyPixelsToOver();
        for (int i = 0; i < s; ++i)
            p.ConvolveOver(cone.weights.data(), 11, 472);
        // The smoothed overlay becomes the base, and freeing it afterwards matches the test's
        // check that base and overlay end empty.
        p.CopyOverToBase();
        p.FreeOver();
        if (grey)
            p.MetalGray(strength);
        else
            p.MetalColor(strength);
    };
}

// On a 40 × 30 picture the light dialog opens centred at (20, 15), and its diagonal √(40² + 30²) =
// 50 gives the spread 25.
constexpr int kWidth = 40;
constexpr int kHeight = 30;

// Every command this test covers; the cancel test sends each one with and without a picture.
const int kAllIds[] = {
    res::ID_FILTER_LIGHT_LINE,     res::ID_FILTER_LIGHT_CROSS,       res::ID_FILTER_LIGHT_SNOW,
    res::ID_FILTER_LIGHT_CLOUD,    res::ID_FILTER_LIGHT_SPHERE,      res::ID_FILTER_CROSS_LASER,
    res::ID_FILTER_PICTURE_FRAME,  res::ID_FILTER_METAL_GRAY,        res::ID_FILTER_METAL_COLOR,
    res::ID_FILTER_LIQUID_METAL_GRAY, res::ID_FILTER_LIQUID_METAL_COLOR, res::ID_FILTER_ILLUSTRATION,
};

class LightMetalCommandsTest : public testing_support::EditCommandFixture {
protected:
    // The fixture is given the three dialog types that carry a mode, so expectOneDialog can check
    // it; the diffuse dialogs are checked with -1.
    LightMetalCommandsTest()
        : EditCommandFixture("kuorin-light-metal", &testing_support::modeOf<CLightSourceDlg, CMetallizeDlg, CLiquidDlg>)
    {
    }

    void openPicture(int w = kWidth, int h = kHeight) { EditCommandFixture::openPicture(w, h); }
    // What a method makes of the shown picture, committed first or not.
    QByteArray expected(const Method& method, bool commit = true) const
    {
        // Chain cases pass commit false because the molten-metal chain does its own copying to and
        // from the base.
        return EditCommandFixture::expected(method, {.commit = commit});
    }
};

} // namespace

TEST_F(LightMetalCommandsTest, EveryCommandRunsItsDialogAndMethodAsOneStep)
{
    // Each progress range is a multiple of the picture height.
    const int H = kHeight;
    // The light source dialog as it opens on a 40 × 30 picture: the centre in the middle,
    // the diagonal 50 giving the spread 25 and the size 2, the colour white.
    const Answer lightDefaults = [](QDialog& d) {
        auto& dlg = dynamic_cast<CLightSourceDlg&>(d);
        // Initialize sets the opening values and UpdateData(true) reads the controls back into the
        // members, so the command sees exactly what an untouched dialog would hand on.
        dlg.Initialize();
        dlg.UpdateData(true);
    };
    struct Case {
        const char* name;
        int id;
        const char* dialog;
        int mode;
        Answer answer;
        Method method;
        const char* label;
        // The expected maximum of the progress bar; for the molten chain it grows with the
        // softness, as in 8 × H for grey softness 5 against 4 × H for softness 1.
        int range;
        bool chain = false;   // the molten-metal chain: no commit, overlay and base freed
    };
    const Case cases[] = {
        {"line at 90 degrees, threshold's low byte", res::ID_FILTER_LIGHT_LINE, "CDiffuseLineDlg", -1,
         answer<CDiffuseLineDlg>([](CDiffuseLineDlg& d) {
             d.radius = 6;
             d.angle = 90;
             // 256 + 150 is expected to reach the method as 150: only the threshold's low byte is
             // handed on.
             d.threshold = 256 + 150;
         }),
         [](CQvImage& p) { p.DiffuseLightLine(6, rad(90), 150); }, "光の拡散（ライン）", 2 * H},
        {"line at -90 degrees", res::ID_FILTER_LIGHT_LINE, "CDiffuseLineDlg", -1,
         answer<CDiffuseLineDlg>([](CDiffuseLineDlg& d) {
             d.radius = 6;
             // A negative angle must stay negative: -90 is expected as -rad(90).
             d.angle = -90;
             d.threshold = 150;
         }),
         [](CQvImage& p) { p.DiffuseLightLine(6, -rad(90), 150); }, "光の拡散（ライン）", 2 * H},
        {"cross", res::ID_FILTER_LIGHT_CROSS, "CDiffuseCrossDlg", -1,
         answer<CDiffuseCrossDlg>([](CDiffuseCrossDlg& d) {
             d.radius = 5;
             d.angle1 = 30;
             d.angle2 = -45;
             // 512 + 140 likewise reaches DiffuseLightCross as 140.
             d.threshold = 512 + 140;
         }),
         [](CQvImage& p) { p.DiffuseLightCross(5, rad(30), rad(-45), 140); }, "光の拡散（クロス）", 2 * H},
        {"snow", res::ID_FILTER_LIGHT_SNOW, "CDiffuseSnowDlg", -1,
         answer<CDiffuseSnowDlg>([](CDiffuseSnowDlg& d) {
             d.radius = 4;
             d.angle1 = 0;
             d.angle2 = 60;
             d.angle3 = 120;
             d.threshold = 160;
         }),
         [](CQvImage& p) { p.DiffuseLightSnow(4, rad(0), rad(60), rad(120), 160); }, "光の拡散（スノー）", 2 * H},
        {"cloud", res::ID_FILTER_LIGHT_CLOUD, "CDiffuseCloudDlg", -1,
         answer<CDiffuseCloudDlg>([](CDiffuseCloudDlg& d) {
             d.radius = 5;
             // 256 + 170 reaches DiffuseLightCloud as 170.
             d.threshold = 256 + 170;
         }),
         [](CQvImage& p) { p.DiffuseLightCloud(5, 170); }, "光の拡散（クラウド）", 2 * H},
        {"sphere light: the spread before the size", res::ID_FILTER_LIGHT_SPHERE, "CLightSourceDlg", 0,
         light(10, 7, 20, 3, 255, 200, 100), [](CQvImage& p) { p.AddLightSphere(10, 7, 20, 3, 255, 200, 100); },
         "光源を追加（球体）", 2 * H},
        {"sphere light with the dialog's opening values", res::ID_FILTER_LIGHT_SPHERE, "CLightSourceDlg", 0,
         lightDefaults, [](CQvImage& p) { p.AddLightSphere(20, 15, 25, 2, 255, 255, 255); }, "光源を追加（球体）",
         2 * H},
        {"cross laser", res::ID_FILTER_CROSS_LASER, "CLightSourceDlg", 1, light(3, 20, 15, 2, 0, 128, 255),
         [](CQvImage& p) { p.AddLightCrossLaser(3, 20, 15, 2, 0, 128, 255); }, "光源を追加（クロスレーザー）",
         2 * H},
        {"frame: the size and colour, not the spread", res::ID_FILTER_PICTURE_FRAME, "CLightSourceDlg", 2,
         light(1, 2, 99, 4, 10, 20, 30), [](CQvImage& p) { p.FrameBorder(4, 10, 20, 30); }, "額縁", 2 * H},
        {"metal grey, gloss 10", res::ID_FILTER_METAL_GRAY, "CMetallizeDlg", 1, metallize(10),
         [](CQvImage& p) { p.MetalGray(70); }, "金属（グレー）", 3 * H},
        {"metal grey, gloss 70", res::ID_FILTER_METAL_GRAY, "CMetallizeDlg", 1, metallize(70),
         [](CQvImage& p) { p.MetalGray(10); }, "金属（グレー）", 3 * H},
        {"metal colour, gloss 10", res::ID_FILTER_METAL_COLOR, "CMetallizeDlg", 0, metallize(10),
         [](CQvImage& p) { p.MetalColor(70); }, "金属（カラー）", 2 * H},
        {"metal colour, gloss 70", res::ID_FILTER_METAL_COLOR, "CMetallizeDlg", 0, metallize(70),
         [](CQvImage& p) { p.MetalColor(10); }, "金属（カラー）", 2 * H},
        {"molten grey, softness 5", res::ID_FILTER_LIQUID_METAL_GRAY, "CLiquidDlg", 0, liquid(5, 10),
         molten(5, 70, true), "溶けた金属（グレー）", 8 * H, true},
        {"molten grey, softness 1", res::ID_FILTER_LIQUID_METAL_GRAY, "CLiquidDlg", 0, liquid(1, 70),
         molten(1, 10, true), "溶けた金属（グレー）", 4 * H, true},
        {"molten colour, softness 5", res::ID_FILTER_LIQUID_METAL_COLOR, "CLiquidDlg", 1, liquid(5, 70),
         molten(5, 10, false), "溶けた金属（カラー）", 7 * H, true},
        {"molten colour, softness 2", res::ID_FILTER_LIQUID_METAL_COLOR, "CLiquidDlg", 1, liquid(2, 40),
         molten(2, 40, false), "溶けた金属（カラー）", 4 * H, true},
        {"illustration, effect 31, gloss 30", res::ID_FILTER_ILLUSTRATION, "CLiquidDlg", 2, liquid(31, 30),
         [](CQvImage& p) { p.Illustration(50, 31); }, "イラスト", 3 * H},
        {"illustration, effect 150, gloss 70", res::ID_FILTER_ILLUSTRATION, "CLiquidDlg", 2, liquid(150, 70),
         [](CQvImage& p) { p.Illustration(10, 150); }, "イラスト", 3 * H},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh picture each case, so one case's result never feeds the next.
        openPicture();
        const QByteArray before = pixels();
        // The expectation is computed on a copy before the command runs, from the same starting
        // pixels.
        const QByteArray want = expected(c.method, !c.chain);
        // The queued script answers the next dialog the command opens.
        scriptNext(c.answer);
        const int newest = doc->historyNewest;

        // send returns false when the command is disabled, as it is without a picture.
        ASSERT_TRUE(send(c.id));

        // Exactly one dialog of this class, opened with this mode.
        expectOneDialog(c.dialog, c.mode);
        EXPECT_EQ(pixels(), want);
        // The command must change the picture, so a command that does nothing cannot match its
        // expectation by chance.
        EXPECT_NE(pixels(), before);
        // The whole command, dialog and filter, is one history step.
        EXPECT_EQ(doc->historyNewest, newest + 1);
        EXPECT_EQ(rows().back(), QString::fromUtf8(c.label));
        EXPECT_EQ(frame->statusText()->text(), QString::fromUtf8(c.label));
        EXPECT_EQ(frame->progressBar()->maximum(), c.range);
        // After the command neither the base nor the overlay may be left allocated.
        EXPECT_TRUE(picture().IsBaseEmpty());
        EXPECT_TRUE(picture().IsOverEmpty());
        EXPECT_EQ(frame->GetView()->displayMode, 4);
        // The window must not be left blocked or busy once the command is done.
        expectWindowFree();
    }
}

TEST_F(LightMetalCommandsTest, CancelAndAMissingPictureChangeNothing)
{
    // No picture: no command is enabled and none opens its dialog.
    for (int id : kAllIds) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(send(id));
    }
    EXPECT_EQ(dialogRuns, 0);

    openPicture();
    // From here every dialog is cancelled.
    answerOk = false;
    const QByteArray before = pixels();
    // The base is snapshotted too, so a command that touched it before the dialog returned would
    // be caught.
    const QByteArray baseBefore = bufferBytes(picture().basePixels, picture().BufferSize());
    for (int id : kAllIds) {
        SCOPED_TRACE(id);
        // The counter is reset per id so each command is seen to open its dialog exactly once.
        dialogRuns = 0;
        send(id);
        EXPECT_EQ(dialogRuns, 1);
        EXPECT_EQ(pixels(), before);
        EXPECT_EQ(bufferBytes(picture().basePixels, picture().BufferSize()), baseBefore);
        EXPECT_TRUE(picture().IsOverEmpty());
        // Nothing is recorded: the history stays at -1, as it was after opening the picture.
        EXPECT_EQ(doc->historyNewest, -1);
        EXPECT_TRUE(rows().isEmpty());
        expectWindowFree();
    }
}

TEST_F(LightMetalCommandsTest, BothDialogsAnsweredThroughTheirControls)
{
    // With the runner cleared the dialogs are really shown and have to be answered through their
    // controls.
    edit::setDialogRunner({});
    // One picture for all three cases, so each expectation starts from the previous case's result
    // and the history grows to 2.
    openPicture(48, 36);
    struct Case {
        int id;
        int slider1, slider2;   // slider 1067 is left alone when 0
        Method method;
        bool chain;
    };
    // Slider values map as in the scripted test: molten grey 2 and 50 give molten(2, 30);
    // illustration 120 and 40 give Illustration(40, 120); metal colour 25 gives 55.
    const Case cases[] = {
        {res::ID_FILTER_LIQUID_METAL_GRAY, 2, 50, molten(2, 30, true), true},
        {res::ID_FILTER_ILLUSTRATION, 120, 40, [](CQvImage& p) { p.Illustration(40, 120); }, false},
        {res::ID_FILTER_METAL_COLOR, 25, 0, [](CQvImage& p) { p.MetalColor(55); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const QByteArray want = expected(c.method, !c.chain);
        bool answered = false;
        // The first function sends the command; the second is called with each modal dialog while
        // it is open.
        withModal([&] { ASSERT_TRUE(send(c.id)); },
                  [&](QDialog& d) {
                      auto* dlg = dynamic_cast<dialogs::PreviewDialog*>(&d);
                      // Any dialog other than a preview dialog is left alone.
                      if (!dlg)
                          return;
                      dlg->item<QSlider>(res::IDC_SLIDER1)->setValue(c.slider1);
                      if (c.slider2)
                          dlg->item<QSlider>(res::IDC_SLIDER2)->setValue(c.slider2);
                      answered = true;
                      // Button id 1 is the OK button.
                      dlg->item<QAbstractButton>(1)->click();
                  });
        // Guards against the command finishing without the preview dialog ever being shown.
        EXPECT_TRUE(answered);
        EXPECT_EQ(pixels(), want);
        expectWindowFree();
    }
    // Three committed steps starting from an empty history leave the newest at 2.
    EXPECT_EQ(doc->historyNewest, 2);
}
