// The neighbourhood and edge commands in the real main window: each id sent through the
// router, its dialog answered by a script (once the painting dialog really shown and
// answered through its controls), the result compared with the filter methods called
// directly on a copy; the older outline and mesh commands with their masked base layer.
#include "app/VelmoraView.h"
#include "commands/EditCommand.h"
#include "core/RecordingHost.h"
#include "dialogs/effects/PaintingDlg.h"
#include "dialogs/tone/AddNoiseDlg.h"
#include "dialogs/tone/JapanesePaperDlg.h"
#include "dialogs/tone/MaxMinBrightnessDlg.h"
#include "dialogs/tone/ShakeDlg.h"
#include "filters/Kernels.h"
#include "image/QvImage.h"
#include "platform/InputBlocker.h"
#include "support/EditCommandFixture.h"

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QSlider>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace {

using testing_support::answer;
using testing_support::bufferBytes;
using Answer = testing_support::DialogScript;
using Method = testing_support::PictureMethod;

// Builds a script that fills the add-noise dialog's fields as an answer would. In the grid case,
// noise(0, 200, 30, 90, 2, 5) is expected to match AddNoiseGrid(200, 30, 90, 5, 5, 2, 2): the
// colour, then the roughness twice, then the size twice.
Answer noise(int type, uint8_t r, uint8_t g, uint8_t b, int size, int roughness)
{
    return answer<CAddNoiseDlg>([=](CAddNoiseDlg& d) {
        d.noiseType = type;
        d.colorRed = r;
        d.colorGreen = g;
        d.colorBlue = b;
        d.noiseSize = size;
        d.roughness = roughness;
    });
}
// Script for the maximum and minimum dialog; the shape is the index the filter methods take, so
// maxMin(1, 7) is compared with MaxFilter(1, 7).
Answer maxMin(int radius, int shape)
{
    return answer<CMaxMinBrightnessDlg>([=](CMaxMinBrightnessDlg& d) {
        d.radius = radius;
        d.shape = shape;
    });
}

// Passes the kernel's weight array by pointer, so the kernel must outlive the call; the
// namespace-scope kernels below do. The n and divisor values go through unchanged.
void convolve(CQvImage& p, const core::SquareKernel& k, int n, int divisor)
{
    p.Convolve(k.weights.data(), n, divisor);
}

// A host that notes the status line's text, once per change, at each row step of a filter.
class StatusProbe : public core::RecordingHost {
public:
    explicit StatusProbe(QLabel* l) : label(l) {}
    // Records the label's text only when it differs from the last one recorded, so many row steps
    // under one status text give a single entry. It then forwards to RecordingHost so the base
    // recording still happens.
    void setProgressPos(int p) override
    {
        if (texts.isEmpty() || texts.back() != label->text())
            texts << label->text();
        core::RecordingHost::setProgressPos(p);
    }
    QLabel* label;
    QStringList texts;
};

// Default picture size; the expected progress ranges in the command cases are multiples of this
// height, e.g. 3 * 22 = 66 for the noise commands.
constexpr int kWidth = 30;
constexpr int kHeight = 22;

class NeighbourhoodCommandsTest : public testing_support::EditCommandFixture {
protected:
    // The fixture gets a name and a mode reader for the maximum and minimum dialog; the cases'
    // mode column gives 0 or 1 for that dialog and -1 for every other.
    NeighbourhoodCommandsTest()
        : EditCommandFixture("kuorin-neighbourhood-commands", &testing_support::modeOf<CMaxMinBrightnessDlg>)
    {
    }

    void openPicture(int w = kWidth, int h = kHeight) { EditCommandFixture::openPicture(w, h); }
    // What the methods make of the shown picture once it is committed, its overlay along.
    QByteArray expected(const Method& method) const { return EditCommandFixture::expected(method, {.overlay = true}); }
};

// Built once and shared by every case and test, so the expected copies and the commands see the
// same weights.
const core::SquareKernel kRing = core::ringKernel();
const core::SquareKernel kCross = core::xKernel();
const core::SquareKernel kColumns = core::columnDifferenceKernel();
const core::SquareKernel kReread = core::rereadKernel();
const core::SquareKernel kCorner = core::cornerKernel();

} // namespace

TEST_F(NeighbourhoodCommandsTest, EveryCommandRunsItsDialogAndMethodsAsOneStep)
{
    const int H = kHeight;
    // One row per command: the id sent, the scripted answer, the methods applied to a copy for the
    // expected pixels, and the history row, status text and progress range expected afterwards.
    struct Case {
        const char* name;
        int id;
        const char* dialog;   // null: no dialog
        int mode;
        Answer answer;
        Method method;
        const char* row;
        const char* status;   // the status line at the end; null: as it was
        int range;            // 0: the bar is left alone
    };
    // The ranges differ per command, e.g. Japanese paper expects 8 * 22 = 176 and the corner
    // outline 12 * 22 = 264; only the bright mesh expects the bar untouched.
    const Case cases[] = {
        {"noise on the grid: the roughness twice as the steps, then the size twice", res::ID_FILTER_ADD_NOISE,
         "CAddNoiseDlg", -1, noise(0, 200, 30, 90, 2, 5),
         [](CQvImage& p) { p.AddNoiseGrid(200, 30, 90, 5, 5, 2, 2); }, "ノイズを加える", "ノイズを加える", 3 * H},
        {"noise at random: the size twice, then the roughness as the chance", res::ID_FILTER_ADD_NOISE,
         "CAddNoiseDlg", -1, noise(1, 10, 250, 0, 3, 4),
         [](CQvImage& p) { p.AddNoiseRandom(10, 250, 0, 3, 3, 4); }, "ノイズを加える", "ノイズを加える", 3 * H},
        {"noise removal", res::ID_FILTER_REMOVE_NOISE, nullptr, -1, {}, [](CQvImage& p) { p.RemoveNoise(); },
         "ノイズを除去", "ノイズを除去", 2 * H},
        {"shake", res::ID_FILTER_SHAKE, "CShakeDlg", -1, answer<CShakeDlg>([](CShakeDlg& d) {
             d.shiftX = 3;
             d.shiftY = -2;
         }),
         [](CQvImage& p) { p.Shake(3, -2); }, "ぶれ", "ぶれ", 2 * H},
        {"maximum over the cross of radius 1", res::ID_FILTER_MAXIMUM, "CMaxMinBrightnessDlg", 0, maxMin(1, 7),
         [](CQvImage& p) { p.MaxFilter(1, 7); }, "明るさの最大値", "明るさの最大値", 2 * H},
        {"minimum over the circle of radius 2", res::ID_FILTER_MINIMUM, "CMaxMinBrightnessDlg", 1, maxMin(2, 0),
         [](CQvImage& p) { p.MinFilter(2, 0); }, "明るさの最小値", "明るさの最小値", 2 * H},
        {"painting", res::ID_FILTER_PAINTING, "CPaintingDlg", -1, answer<CPaintingDlg>([](CPaintingDlg& d) {
             d.radius = 2;
             d.brightness = 17;
         }),
         [](CQvImage& p) { p.RankFilter(2, 17); }, "絵画", "絵画", 2 * H},
        {"Japanese paper: spray, commit, rank filter", res::ID_FILTER_JAPANESE_PAPER, "CJapanesePaperDlg", -1,
         answer<CJapanesePaperDlg>([](CJapanesePaperDlg& d) {
             d.radius = 3;
             d.rank = 24;
             d.roughness = 4;
         }),
         [](CQvImage& p) {
             p.SprayUniform(4);
             p.CommitToBase();
             p.RankFilter(3, 24);
         },
         "和紙", "和紙", 8 * H},
        {"edge on black", res::ID_FILTER_EDGE_BLACK_BASE, nullptr, -1, {}, [](CQvImage& p) { p.EdgeBlackBase(); },
         "エッジ（黒ベース）", "エッジ（黒ベース）", 2 * H},
        {"edge on white", res::ID_FILTER_EDGE_WHITE_BASE, nullptr, -1, {}, [](CQvImage& p) { p.EdgeWhiteBase(); },
         "エッジ（白ベース）", "エッジ（白ベース）", 2 * H},
        {"ring outline", res::ID_FILTER_OUTLINE_RING, nullptr, -1, {}, [](CQvImage& p) { convolve(p, kRing, 7, 1); },
         "輪郭抽出", "輪郭抽出　：　表示を更新しています。", 10 * H},
        {"bright mesh: no texts, no bar", res::ID_FILTER_MESH_BRIGHT, nullptr, -1, {},
         [](CQvImage& p) { convolve(p, kCross, 11, 10); }, "網目", nullptr, 0},
        {"mesh", res::ID_FILTER_MESH, nullptr, -1, {}, [](CQvImage& p) { convolve(p, kCross, 11, 21); }, "網目",
         "網目　：　表示を更新しています。", 10 * H},
        {"column outline: the second convolution stays", res::ID_FILTER_OUTLINE_COLUMNS, nullptr, -1, {},
         [](CQvImage& p) {
             convolve(p, kColumns, 11, 1);
             convolve(p, kReread, 7, 1);
         },
         "輪郭抽出", "輪郭抽出　：　表示を更新しています。", 10 * H},
        {"corner outline without an overlay: the picture's negative", res::ID_FILTER_OUTLINE_CORNERS, nullptr, -1,
         {},
         [](CQvImage& p) {
             convolve(p, kCorner, 7, 1);
             p.CopyOverToBase();
             p.Invert();
         },
         "輪郭抽出", "輪郭抽出　：　表示を更新しています。", 12 * H},
    };
    // Set as the bar's maximum before each send; a command that never sets a range leaves it
    // there, which is what a range of 0 in a case expects.
    constexpr int kUntouchedRange = 12345;
    const QString kBefore = QStringLiteral("前");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reopened for every case so each starts from the same picture and history.
        openPicture();
        const QByteArray before = pixels();
        // Computed before the send, from the picture as shown, so the command cannot affect its
        // own reference.
        const QByteArray want = expected(c.method);
        scriptNext(c.answer);
        frame->SetProgressRange(0, kUntouchedRange);
        frame->SetStatusText(kBefore);
        // Remembered so the checks below can demand exactly one new history step, both newest and
        // current.
        const int newest = doc->historyNewest;

        ASSERT_TRUE(send(c.id));

        if (c.dialog) {
            expectOneDialog(c.dialog, c.mode);
        } else {
            EXPECT_EQ(dialogRuns, 0);
        }
        EXPECT_EQ(pixels(), want);
        // Guards against a method that leaves the test picture unchanged, which would make the
        // equality above pass trivially.
        EXPECT_NE(pixels(), before);
        EXPECT_EQ(doc->historyNewest, newest + 1);
        EXPECT_EQ(doc->historyCurrent, newest + 1);
        EXPECT_TRUE(QFile::exists(doc->GetHistoryFilePath(newest + 1)));
        EXPECT_EQ(rows().back(), QString::fromUtf8(c.row));
        EXPECT_TRUE(frame->IsListItemSelected(rows().size() - 1));
        EXPECT_EQ(frame->statusText()->text(), c.status ? QString::fromUtf8(c.status) : kBefore);
        EXPECT_EQ(frame->progressBar()->maximum(), c.range ? c.range : kUntouchedRange);
        // After the command the base layer must be gone; the older outline and mesh commands need
        // one to run at all, as a later test shows.
        EXPECT_EQ(picture().basePixels, nullptr);
        EXPECT_EQ(frame->GetView()->displayMode, 4);
        expectWindowFree();
    }
}

TEST_F(NeighbourhoodCommandsTest, TheRingKernelTurnsAFlatColourBlack)
{
    openPicture();
    const size_t stride = picture().Stride();
    // Every pixel gets the same three bytes; rows start at stride offsets, so any padding past
    // width * 3 is neither written nor checked.
    for (int r = 0; r < kHeight; ++r)
        for (int x = 0; x < kWidth; ++x) {
            uint8_t* p = picture().pixels + size_t(r) * stride + size_t(x) * 3;
            p[0] = 40;
            p[1] = 120;
            p[2] = 220;
        }
    ASSERT_TRUE(send(res::ID_FILTER_OUTLINE_RING));
    // Each colour byte of every row must be 0; the streamed x / 3 and r name the failing pixel.
    for (int r = 0; r < kHeight; ++r)
        for (int x = 0; x < kWidth * 3; ++x)
            ASSERT_EQ(picture().pixels[size_t(r) * stride + size_t(x)], 0) << x / 3 << "," << r;
}

TEST_F(NeighbourhoodCommandsTest, TheCornerOutlineWithAnOverlayGivesTheOverlaysNegative)
{
    openPicture();
    CQvImage& p = picture();
    // Gives the picture an overlay filled with i * 7 % 256, so neighbouring bytes differ; byte 37,
    // for example, holds 259 % 256 = 3.
    p.overPixels = CQvImage::AllocPictureBuffer(p.width, p.height);
    for (size_t i = 0; i < p.BufferSize(); ++i)
        p.overPixels[i] = uint8_t(i * 7 % 256);
    // Copied before the send, since the command may change or free the overlay.
    const QByteArray over = bufferBytes(p.overPixels, p.BufferSize());
    ASSERT_TRUE(send(res::ID_FILTER_OUTLINE_CORNERS));
    const size_t stride = p.Stride();
    for (int r = 0; r < kHeight; ++r)
        for (int x = 0; x < kWidth * 3; ++x) {
            const size_t at = size_t(r) * stride + size_t(x);
            // Each byte must be the overlay's negative, e.g. an overlay byte of 3 gives 252; the
            // overlay, not the shown picture, is what the corner outline inverts here.
            ASSERT_EQ(p.pixels[at], 255 - uint8_t(over[qsizetype(at)])) << x / 3 << "," << r;
        }
    EXPECT_EQ(rows().back(), QStringLiteral("輪郭抽出"));
}

TEST_F(NeighbourhoodCommandsTest, TheOlderCommandsShowTheirStatusTextsInOrder)
{
    // Seen at the row steps while the base layer is put aside and while the kernel runs,
    // then at the end (the mask's text has no row step of its own).
    const struct {
        int id;
        QStringList during;
        QString after;
    } cases[] = {
        {res::ID_FILTER_MESH, {QStringLiteral("網目　：　編集の準備をしています。"), QStringLiteral("網目")},
         QStringLiteral("網目　：　表示を更新しています。")},
        {res::ID_FILTER_OUTLINE_RING,
         {QStringLiteral("輪郭抽出　：　編集の準備をしています。"), QStringLiteral("輪郭抽出")},
         QStringLiteral("輪郭抽出　：　表示を更新しています。")},
        {res::ID_FILTER_MESH_BRIGHT, {QStringLiteral("前")}, QStringLiteral("前")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        openPicture();
        frame->SetStatusText(QStringLiteral("前"));
        // The probe reads the real status label; the inner block ends the scoped host before the
        // checks, so only the send's row steps are recorded.
        StatusProbe probe(frame->statusText());
        {
            core::ScopedHost scoped(probe);
            ASSERT_TRUE(send(c.id));
        }
        EXPECT_EQ(probe.texts, c.during);
        EXPECT_EQ(frame->statusText()->text(), c.after);
    }
}

TEST_F(NeighbourhoodCommandsTest, LegacyCommandsWithoutABaseLayerChangeNothing)
{
    for (int id : {res::ID_FILTER_OUTLINE_RING, res::ID_FILTER_MESH_BRIGHT, res::ID_FILTER_MESH,
                   res::ID_FILTER_OUTLINE_COLUMNS, res::ID_FILTER_OUTLINE_CORNERS}) {
        SCOPED_TRACE(id);
        openPicture();
        // With the base layer freed, each of these commands must return without touching pixels,
        // history, rows or work files.
        picture().FreeBase();
        const QByteArray before = pixels();
        ASSERT_TRUE(send(id));
        EXPECT_EQ(pixels(), before);
        EXPECT_EQ(doc->historyNewest, -1);
        EXPECT_TRUE(rows().isEmpty());
        EXPECT_TRUE(workFiles().isEmpty());
    }
}

TEST_F(NeighbourhoodCommandsTest, CancelAndAMissingPictureLeaveEverythingAsItWas)
{
    // No picture: the dialog commands are disabled, the older ones return at once.
    for (int id : {res::ID_FILTER_ADD_NOISE, res::ID_FILTER_REMOVE_NOISE, res::ID_FILTER_PAINTING,
                   res::ID_FILTER_JAPANESE_PAPER, res::ID_FILTER_EDGE_WHITE_BASE})
        EXPECT_FALSE(send(id)) << id;
    for (int id : {res::ID_FILTER_OUTLINE_RING, res::ID_FILTER_MESH_BRIGHT, res::ID_FILTER_OUTLINE_CORNERS})
        send(id);
    EXPECT_EQ(dialogRuns, 0);
    EXPECT_EQ(doc->historyNewest, -1);
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_TRUE(workFiles().isEmpty());

    // Cancel in each dialog.
    openPicture();
    // One committed step first, so the cancel checks below compare against a non-empty history
    // (newest 0) and an existing set of work files.
    ASSERT_TRUE(send(res::ID_FILTER_REMOVE_NOISE));
    const QStringList filesBefore = workFiles();
    const QByteArray before = pixels();
    // From here the scripted dialogs answer with cancel.
    answerOk = false;
    for (int id : {res::ID_FILTER_ADD_NOISE, res::ID_FILTER_SHAKE, res::ID_FILTER_MAXIMUM, res::ID_FILTER_MINIMUM,
                   res::ID_FILTER_PAINTING, res::ID_FILTER_JAPANESE_PAPER}) {
        SCOPED_TRACE(id);
        // Reset for every id so each one must run its dialog exactly once.
        dialogRuns = 0;
        send(id);
        EXPECT_EQ(dialogRuns, 1);
        EXPECT_EQ(pixels(), before);
        EXPECT_EQ(doc->historyNewest, 0);
        EXPECT_EQ(rows(), QStringList{QStringLiteral("ノイズを除去")});
        EXPECT_EQ(workFiles(), filesBefore);
        expectWindowFree();
    }
}

TEST_F(NeighbourhoodCommandsTest, ThePaintingDialogShownAndAnsweredThroughItsControls)
{
    // An empty runner lets the real painting dialog be shown; withModal sends the command and
    // hands the modal dialog to the second function.
    edit::setDialogRunner({});
    // A larger picture than the default, 48 × 40.
    openPicture(48, 40);
    const QByteArray want = expected([](CQvImage& p) { p.RankFilter(2, 20); });
    bool answered = false;
    withModal([&] { send(res::ID_FILTER_PAINTING); },
              [&](QDialog& dialog) {
                  auto* d = qobject_cast<CPaintingDlg*>(&dialog);
                  // Any other modal dialog is ignored; the answered flag then stays false and the
                  // assertion after withModal fails.
                  if (!d)
                      return;
                  // Radius 3 → 2 by the arrow key, then the rank released at 20.
                  QSlider* radius = d->item<QSlider>(res::IDC_SLIDER1);
                  radius->setFocus();
                  // Sent synchronously to the focused slider, the same path an arrow key takes, so
                  // the radius drops by one step.
                  QKeyEvent press(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
                  QCoreApplication::sendEvent(radius, &press);
                  d->item<QSlider>(res::IDC_SLIDER2)->setValue(20);
                  answered = true;
                  // Button id 1 closes the dialog accepted; the expected pixels assume
                  // RankFilter(2, 20).
                  d->item<QAbstractButton>(1)->click();
              });
    ASSERT_TRUE(answered);
    EXPECT_EQ(pixels(), want);
    EXPECT_EQ(rows(), QStringList{QStringLiteral("絵画")});
    expectWindowFree();
}
