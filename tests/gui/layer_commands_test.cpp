// The mask, overlay and layer test commands in the real main window: sent through the
// router, file questions answered by script, the mask file dialog and the open-mask
// dialog driven through their controls, BMP files made in the test.
#include "app/VelmoraView.h"
#include "commands/CaptureStartDlg.h"
#include "commands/CustomFileDialog.h"
#include "commands/EditCommand.h"
#include "commands/OpenMaskDlg.h"
#include "core/RecordingHost.h"
#include "dialogs/tone/AddNoiseDlg.h"
#include "filters/Kernels.h"
#include "image/QvImage.h"
#include "platform/InputBlocker.h"
#include "platform/OutOfMemory.h"
#include "platform/ResourceString.h"
#include "support/BmpBytes.h"
#include "support/MosaicAppFixture.h"
#include "support/PreviewDialogDriver.h"

#include <QAbstractButton>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

using testing_support::BmpBytes;

namespace {

// Copies `size` bytes of a layer into a byte array for comparison. A null buffer gives an empty
// array, so an absent layer compares equal to other empty results instead of being read.
QByteArray bytesOf(const uint8_t* buffer, size_t size)
{
    return buffer ? QByteArray(reinterpret_cast<const char*>(buffer), qsizetype(size)) : QByteArray();
}

// Picture buffers are refused from the one after the next `succeeding` ones, as by an
// exhausted heap, for the scope's lifetime (at most once).
class RefusedBuffer {
public:
    // Arming happens in the constructor, so the refusal is in force before the command inside the
    // scope is sent. For example, RefusedBuffer(1) lets one buffer through and refuses the second,
    // which lets command one get its mask and then be refused its overlay.
    explicit RefusedBuffer(int succeeding) { CQvImage::FailAllocationAfter(succeeding); }
    // Passing -1 on destruction ends the refusal when the scope closes, so the retry that follows
    // the scope, and later tests, get their buffers.
    ~RefusedBuffer() { CQvImage::FailAllocationAfter(-1); }
    // Copying is deleted so that no second destructor can end the refusal early.
    RefusedBuffer(const RefusedBuffer&) = delete;
    RefusedBuffer& operator=(const RefusedBuffer&) = delete;
};

// Drives the real main window through the router. The four fields at the end script the modal
// dialogs that commands open: a file answer, a button in the open-mask dialog and the noise
// dialog's answer, plus a count of noise dialogs.
class LayerCommandsTest : public testing_support::MosaicAppFixture {
protected:
    LayerCommandsTest() : MosaicAppFixture("kuorin-layers") {}

    void SetUp() override
    {
        // The base fixture is set up first, so the runner installed next is the one in force for
        // every command the test sends.
        MosaicAppFixture::SetUp();
        // The runner's bool stands for the dialog's answer, and false acts as Cancel; the tests
        // cancel a question by clearing its field.
        edit::setDialogRunner([this](QDialog& d) {
            if (auto* files = dynamic_cast<CCustomFileDialog*>(&d)) {
                // An empty path cancels the file dialog. This is how a test cancels the first of
                // the open-mask questions.
                if (fileAnswer.isEmpty())
                    return false;
                files->selectFile(fileAnswer);
                return true;
            }
            // The button named by `combineButton` is clicked before accepting, so the combine mode
            // comes from the test; 0 cancels this second question.
            if (auto* how = dynamic_cast<COpenMaskDlg*>(&d)) {
                if (combineButton == 0)
                    return false;
                how->item<QAbstractButton>(combineButton)->click();
                how->accept();
                return how->result() == QDialog::Accepted;
            }
            // Every noise dialog is counted whatever the answer, so the noise test can see that it
            // was asked both times.
            if (dynamic_cast<CAddNoiseDlg*>(&d)) {
                ++noiseDialogs;
                return noiseAnswer;
            }
            // Any other dialog is answered as cancelled.
            return false;
        });
    }
    void TearDown() override
    {
        // An empty runner replaces the lambda, which holds `this`, so it does not outlive the
        // fixture.
        edit::setDialogRunner({});
        MosaicAppFixture::TearDown();
    }

    // A picture whose base is the generated picture; the overlay, when asked for, its
    // inverse, the mask one half.
    CQvImage& layered(int w, int h, bool withOver)
    {
        // Any earlier picture is deleted first, so tests can call `layered` repeatedly in a loop
        // with no leftover layers.
        delete doc->viewImage;
        doc->viewImage = testing_support::MakeGeneratedPicture(w, h);
        CQvImage& p = *doc->viewImage;
        p.CommitToBase();
        if (withOver) {
            // The overlay starts as a copy of the base and every byte v becomes 255 − v, for
            // example 10 becomes 245. Since 255 is odd, no byte equals its inverse, so the overlay
            // differs from the base at every byte and `over() == base()` proves a real copy.
            p.CopyBaseToOver();
            for (size_t i = 0; i < p.BufferSize(); ++i)
                p.overPixels[i] = uint8_t(255 - p.overPixels[i]);
            p.SetMaskLevel(128);
        }
        return p;
    }
    // Each accessor reads `BufferSize()` bytes of one layer, padding included, and gives an empty
    // array when that layer is absent.
    QByteArray mask() const { return bytesOf(doc->viewImage->maskPixels, doc->viewImage->BufferSize()); }
    QByteArray over() const { return bytesOf(doc->viewImage->overPixels, doc->viewImage->BufferSize()); }
    QByteArray base() const { return bytesOf(doc->viewImage->basePixels, doc->viewImage->BufferSize()); }
    QByteArray pixels() const { return bytesOf(doc->viewImage->pixels, doc->viewImage->BufferSize()); }
    // Every layer's bytes, an absent one empty.
    std::vector<QByteArray> allLayers() const { return {pixels(), base(), over(), mask()}; }
    // Display modes 1 to 4 are compared as plain numbers; each test sets one mode beforehand so
    // that a switch made by the command is visible.
    int displayMode() const { return frame->GetView()->displayMode; }
    // Resource strings are loaded here so expected messages match whatever the window shows for
    // that id.
    QString text(int id) const { return platform::LoadQString(id); }

    // A 24-bit BMP of w × h whose rows are laid out as a picture buffer, values from `value`.
    QString writeMaskFile(const char* name, int w, int h, const std::function<uint8_t(int, int)>& value,
                          uint16_t bitCount = 24)
    {
        BmpBytes bmp;
        bmp.width = w;
        bmp.height = h;
        bmp.bitCount = bitCount;
        // Rows are padded to a multiple of four bytes, as BMP rows are. For example, w = 7 gives
        // 21 bytes rounded to 24, and w = 6 gives 18 rounded to 20, so the file's rows line up
        // byte for byte with a picture buffer of the same size.
        const size_t stride = (size_t(w) * 3 + 3) & ~size_t(3);
        // Zero filling leaves the padding bytes at 0.
        bmp.pixelData.assign(stride * size_t(h), 0);
        // `value` gets the row and the byte index within the row, not the pixel, so each channel
        // of a pixel can differ; bytes past w × 3 stay padding.
        for (int r = 0; r < h; ++r)
            for (size_t i = 0; i < size_t(w) * 3; ++i)
                bmp.pixelData[size_t(r) * stride + i] = value(r, int(i));
        const QString path = dir.filePath(QString::fromUtf8(name));
        // The path is converted with `encodeName` so the writer, which takes a std::string, gets
        // the local 8-bit file name.
        bmp.write(QFile::encodeName(path).toStdString());
        return path;
    }
    // Skips the 54 bytes of the 14-byte file header and the 40-byte info header; a 24-bit file has
    // no palette, so what remains is the padded rows, comparable to `mask()` or `over()`.
    QByteArray fileRows(const QString& path) const
    {
        QFile f(path);
        // If the file cannot be opened, `readAll` yields an empty array and the comparison fails
        // rather than reading anything.
        f.open(QIODevice::ReadOnly);
        return f.readAll().mid(54);
    }

    // Run at the end of a test: commands, even refused or cancelled ones, must leave no undo step,
    // no tile-list entry, no blocked input and no override cursor behind.
    void expectNoStepAndInputFree() const
    {
        EXPECT_EQ(doc->historyNewest, -1);
        EXPECT_EQ(frame->GetListCount(), 0);
        EXPECT_FALSE(platform::InputBlocker::isBlocked());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }

    // This is the path the runner selects in the file dialog; when it is empty, that dialog is
    // cancelled.
    QString fileAnswer;
    // The default answer chooses a new mask, which replaces the current one; 0 cancels the
    // open-mask question.
    int combineButton = res::IDC_OPEN_MASK_NEW;
    // This is the answer given to the noise dialog, which the noise test flips between runs.
    bool noiseAnswer = true;
    int noiseDialogs = 0;
};

} // namespace

TEST_F(LayerCommandsTest, CompositeCommandsAreEnabledOnlyInCompositeModeTheOthersAlways)
{
    // These commands are expected to be enabled only in composite mode.
    const int composite[] = {res::ID_MASK_INVERT, res::ID_COMPOSITE_RESET_VIEW, res::ID_MASK_OPEN, res::ID_MASK_SAVE};
    const int always[] = {res::ID_MASK_LOAD, res::ID_OVERLAY_LOAD, res::ID_OVERLAY_RESET, res::ID_MASK_RAMP_UP,
                          res::ID_MASK_RAMP_DOWN, res::ID_MASK_RAMP_RIGHT, res::ID_MASK_RAMP_LEFT,
                          res::ID_LAYER_RESET, res::ID_TEST_DISC_BLUR, res::ID_TEST_OVER_RGB,
                          res::ID_TEST_OVER_BALANCE, res::ID_TEST_OVER_HSB, res::ID_TEST_OVER_AVERAGE,
                          res::ID_TEST_OVER_DISC_BLUR, res::ID_TEST_NOISE, res::ID_TEST_LIGHTEN_OVER};
    // Modes 0 and 1 are checked in turn, and only the composite commands are expected to follow
    // the mode.
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        doc->compositeMode = mode;
        for (int id : composite)
            EXPECT_EQ(enabled(id), mode == 1) << id;
        for (int id : always)
            EXPECT_TRUE(enabled(id)) << id;
    }
    // Without a picture every one of them does nothing.
    doc->compositeMode = 1;
    // Every file and save prompt has an answer ready, so any command that reached a prompt would
    // leave a call; the empty `calls` list proves none was asked.
    fileAnswer = dir.filePath(QStringLiteral("none.bmp"));
    prompts.openAnswers = {fileAnswer, fileAnswer};
    prompts.saveAnswers = {fileAnswer};
    for (int id : composite)
        send(id);
    for (int id : always)
        send(id);
    EXPECT_EQ(doc->viewImage, nullptr);
    EXPECT_TRUE(prompts.calls.empty());
    EXPECT_EQ(noiseDialogs, 0);
    expectNoStepAndInputFree();
}

TEST_F(LayerCommandsTest, InvertTwiceRestoresTheMaskAndResetGivesOneHalf)
{
    CQvImage& p = layered(17, 9, true);
    doc->compositeMode = 1;
    // A ramp gives a non-uniform mask, so the check that a second invert restores it means
    // something; a uniform 128 would not.
    ASSERT_TRUE(send(res::ID_MASK_RAMP_RIGHT));
    const QByteArray ramp = mask();
    frame->GetView()->displayMode = 1;
    ASSERT_TRUE(send(res::ID_MASK_INVERT));
    EXPECT_EQ(displayMode(), 4);
    // A rightward ramp starts at 0 in the first column, so after the invert byte 0 reads 255.
    EXPECT_EQ(p.maskPixels[0], 255);
    ASSERT_TRUE(send(res::ID_MASK_INVERT));
    EXPECT_EQ(mask(), ramp);

    ASSERT_TRUE(send(res::ID_COMPOSITE_RESET_VIEW));
    // Only the w × 3 picture bytes of each row are checked; the padding is skipped through
    // `Stride()`.
    for (int r = 0; r < p.height; ++r)
        for (int i = 0; i < p.width * 3; ++i)
            ASSERT_EQ(p.maskPixels[size_t(r) * p.Stride() + size_t(i)], 128) << r << " " << i;
    expectNoStepAndInputFree();
}

TEST_F(LayerCommandsTest, RampsRunFromTheFirstToTheLastRowOrColumn)
{
    struct Case {
        int id;
        int w, h;
        std::function<int(int x, int r)> level;
    };
    // A 256-row or 256-column picture gives one level per row or column, so r or x is the exact
    // expected level from 0 to 255.
    const Case cases[] = {
        {res::ID_MASK_RAMP_UP, 5, 256, [](int, int r) { return r; }},
        {res::ID_MASK_RAMP_DOWN, 5, 256, [](int, int r) { return 255 - r; }},
        {res::ID_MASK_RAMP_RIGHT, 256, 3, [](int x, int) { return x; }},
        {res::ID_MASK_RAMP_LEFT, 256, 3, [](int x, int) { return 255 - x; }},
        // Between the ends the level is truncated: 255 × 1 / 2 = 127.
        {res::ID_MASK_RAMP_UP, 2, 3, [](int, int r) { return std::vector<int>{0, 127, 255}[size_t(r)]; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CQvImage& p = layered(c.w, c.h, false);
        // Mode 2 is set beforehand so that the switch to mode 4 after the ramp is visible.
        frame->GetView()->displayMode = 2;
        ASSERT_TRUE(send(c.id));
        EXPECT_EQ(displayMode(), 4);
        for (int r = 0; r < c.h; ++r)
            for (int x = 0; x < c.w; ++x)
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_EQ(p.maskPixels[size_t(r) * p.Stride() + size_t(x) * 3 + size_t(ch)], c.level(x, r))
                        << x << "," << r;
    }
    expectNoStepAndInputFree();
}

TEST_F(LayerCommandsTest, OverlayResetAndCommandOneCopyTheBase)
{
    struct Case {
        int id;
        int mode;
        int maskLevel;   // -1: the mask stays
    };
    // Overlay reset keeps the mask and shows mode 2; command one also sets the mask to 255 and
    // shows mode 4.
    for (const Case c : {Case{res::ID_OVERLAY_RESET, 2, -1}, Case{res::ID_LAYER_RESET, 4, 255}}) {
        SCOPED_TRACE(c.id);
        layered(9, 7, true);
        const QByteArray maskBefore = mask();
        frame->GetView()->displayMode = 1;
        ASSERT_TRUE(send(c.id));
        // The overlay started as the base's inverse, so equality here shows that the command
        // copied the base.
        EXPECT_EQ(over(), base());
        EXPECT_EQ(displayMode(), c.mode);
        if (c.maskLevel < 0)
            EXPECT_EQ(mask(), maskBefore);
        else
            EXPECT_EQ(uint8_t(mask()[0]), c.maskLevel);
    }
    expectNoStepAndInputFree();
}

TEST_F(LayerCommandsTest, ALayerCommandRefusedMemoryLeavesThePictureAndTheProgramGoesOn)
{
    struct Case {
        const char* name;
        int id;
        bool withOver;    // overlay and a mask of level 40, else the base alone
        int succeeding;   // buffers given before one is refused
    };
    // With `succeeding` at 0 the first buffer the command asks for is refused. The last case lets
    // the mask buffer through and refuses the overlay, and still expects every layer as before,
    // including no new mask.
    const Case cases[] = {
        {"reset mask", res::ID_COMPOSITE_RESET_VIEW, true, 0},
        {"ramp over a mask", res::ID_MASK_RAMP_UP, true, 0},
        {"ramp without a mask", res::ID_MASK_RAMP_LEFT, false, 0},
        {"overlay copy made", res::ID_OVERLAY_RESET, false, 0},
        {"command 1, its mask refused", res::ID_LAYER_RESET, true, 0},
        {"command 1, the overlay refused after the mask", res::ID_LAYER_RESET, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQvImage& p = layered(8, 5, c.withOver);
        // Level 40 differs from the 128 of a reset and the 255 of command one, so the retry after
        // the refusal must change the layers.
        if (c.withOver)
            p.SetMaskLevel(40);
        doc->compositeMode = 1;
        frame->GetView()->displayMode = 1;
        const std::vector<QByteArray> before = allLayers();
        // Old calls are cleared so that `messages()` holds only what this command reports.
        prompts.calls.clear();
        {
            RefusedBuffer refused(c.succeeding);
            EXPECT_TRUE(send(c.id));
        }
        // The command is expected to keep the same picture object, not replace or drop it.
        ASSERT_EQ(doc->viewImage, &p);
        EXPECT_EQ(allLayers(), before);
        EXPECT_EQ(prompts.messages(), std::vector<QString>{platform::OutOfMemoryText()});
        EXPECT_EQ(displayMode(), 1);

        // With memory to spare the same command does its work.
        ASSERT_TRUE(send(c.id));
        // The retry runs without a refusal and is expected to change some layer without reporting
        // again.
        EXPECT_NE(allLayers(), before);
        EXPECT_EQ(prompts.messages().size(), 1u);
    }
    expectNoStepAndInputFree();
}

TEST_F(LayerCommandsTest, ARampWithOneEndOnlyKeepsTheMask)
{
    struct Case {
        int id;
        int w, h;
    };
    // A one-row picture for the up ramp and a one-column picture for the left ramp have a single
    // row or column as both ends, and the mask is expected untouched.
    for (const Case c : {Case{res::ID_MASK_RAMP_UP, 5, 1}, Case{res::ID_MASK_RAMP_LEFT, 1, 5}}) {
        SCOPED_TRACE(c.id);
        layered(c.w, c.h, true);
        const QByteArray before = mask();
        ASSERT_TRUE(send(c.id));
        EXPECT_EQ(mask(), before);
    }
}

TEST_F(LayerCommandsTest, LeavingCompositeModeWithoutMemoryToSpare)
{
    // Cancel gives the overlay back as the picture without a new buffer.
    CQvImage& p = layered(8, 5, true);
    doc->compositeMode = 1;
    const QByteArray entered = over();
    {
        RefusedBuffer refused(0);
        // Under refusal, leaving the mode is expected to make the overlay the picture and drop all
        // three layers without any message.
        doc->EndCompositeMode();
    }
    EXPECT_EQ(pixels(), entered);
    EXPECT_FALSE(p.HasBase() || p.HasOver() || p.HasMask());
    EXPECT_TRUE(prompts.messages().empty());

    // OK must compose into a buffer of its own when the picture has none: refused, the
    // layers and the mode stay.
    CQvImage& q = layered(8, 5, true);
    // With its own pixels freed, keeping the composition has to allocate, which the refusal then
    // denies.
    q.FreePixels();
    const std::vector<QByteArray> before = allLayers();
    {
        RefusedBuffer refused(0);
        doc->KeepComposition();
    }
    EXPECT_EQ(allLayers(), before);
    EXPECT_EQ(doc->compositeMode, 1);
    EXPECT_EQ(prompts.messages(), std::vector<QString>{platform::OutOfMemoryText()});

    // Refused from the mode window's OK, the window stays up: it is the only way to end
    // the mode, and Cancel still does.
    CCaptureStartDlg window(frame);
    // The mode window is created here, with the document still in composite mode from above.
    ASSERT_TRUE(window.Create());
    {
        RefusedBuffer refused(0);
        window.OnOK();
    }
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(doc->compositeMode, 1);
    // Cancel still ends the mode after the refused OK, so the window is not left without a way
    // out.
    window.OnCancel();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(doc->compositeMode, 0);
}

TEST_F(LayerCommandsTest, EnterInTheTileListChangesNoLayer)
{
    layered(9, 7, true);
    // One entry is added so that Enter has an item to act on.
    frame->InsertListItem(QStringLiteral("tile.jpg"), -1);
    const QByteArray overBefore = over(), maskBefore = mask();
    frame->tileList()->setFocus();
    // Both the main Return key and the keypad Enter are sent.
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(frame->tileList(), &press);
    }
    EXPECT_EQ(over(), overBefore);
    EXPECT_EQ(mask(), maskBefore);
}

TEST_F(LayerCommandsTest, LoadingALayerWithoutABaseOrFromAnUnreadableFileIsReported)
{
    struct Case {
        const char* name;
        int id;
        bool withBase;
        QString file;   // empty: cancelled
        int message;    // 0: none
        int mode;
    };
    // Values r × 40 + i stay below 256, at most 4 × 40 + 17 = 177, and differ from byte to byte,
    // so a wrong row order or offset would show.
    const QString good = writeMaskFile("good.bmp", 6, 5, [](int r, int i) { return uint8_t(r * 40 + i); });
    // The file holds only the two signature bytes and no headers.
    const QString broken = dir.filePath(QStringLiteral("broken.bmp"));
    QFile b(broken);
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    b.write("BM");
    b.close();
    const Case cases[] = {
        {"mask without a base", res::ID_MASK_LOAD, false, good, res::IDS_NO_BASE_PICTURE, 1},
        {"overlay without a base", res::ID_OVERLAY_LOAD, false, good, res::IDS_NO_BASE_PICTURE, 1},
        {"mask from a cut file", res::ID_MASK_LOAD, true, broken, res::IDS_IMAGE_FILE_OPEN_FAILED, 1},
        {"overlay from a cut file", res::ID_OVERLAY_LOAD, true, broken, res::IDS_IMAGE_FILE_OPEN_FAILED, 1},
        {"mask cancelled", res::ID_MASK_LOAD, true, QString(), 0, 1},
        {"mask read", res::ID_MASK_LOAD, true, good, 0, 3},
        {"overlay read", res::ID_OVERLAY_LOAD, true, good, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQvImage& p = layered(6, 5, true);
        if (!c.withBase)
            p.FreeBase();   // the picture keeps its pixels
        const QByteArray overBefore = over(), maskBefore = mask();
        frame->GetView()->displayMode = 1;
        prompts.calls.clear();
        // An empty answer stands for a cancelled file prompt.
        prompts.openAnswers = {c.file};
        ASSERT_TRUE(send(c.id));
        if (c.message)
            EXPECT_EQ(prompts.messages(), std::vector<QString>{text(c.message)});
        else
            EXPECT_TRUE(prompts.messages().empty());
        EXPECT_EQ(displayMode(), c.mode);
        // Mode 1 means nothing was read; a mask read switches to mode 3 and an overlay read to
        // mode 2.
        const bool read = c.mode != 1;
        const QByteArray& layer = c.id == res::ID_MASK_LOAD ? mask() : over();
        if (read)
            EXPECT_EQ(layer, fileRows(good));
        else {
            EXPECT_EQ(over(), overBefore);
            EXPECT_EQ(mask(), maskBefore);
        }
        // The filter is checked only when the prompt is reached with a file chosen; the cases
        // without a base and the cancelled case are skipped.
        if (c.withBase && !c.file.isEmpty()) {
            ASSERT_FALSE(prompts.calls.empty());
            EXPECT_EQ(prompts.calls.front().filter,
                      QStringLiteral("bmpファイル(*.bmp)|*.bmp|jpgファイル(*.jpg)|*.jpg||"));
        }
    }
    expectNoStepAndInputFree();
}

TEST_F(LayerCommandsTest, OpenedMasksReplaceOrCombineWithTheCurrentOne)
{
    const int w = 7, h = 5;
    // `& 255` keeps each value in byte range while it varies across rows and bytes.
    const QString file = writeMaskFile("mask.bmp", w, h, [](int r, int i) { return uint8_t((r * 61 + i * 17) & 255); });
    // This file is one pixel narrower than the picture, which gives the size-mismatch case below.
    const QString other = writeMaskFile("small.bmp", w - 1, h, [](int, int) { return uint8_t(9); });
    CQvImage& p = layered(w, h, true);
    doc->compositeMode = 1;
    fileAnswer = file;

    // Lighter, then darker with the same file: the file's values everywhere.
    combineButton = res::IDC_OPEN_MASK_LIGHTER;
    ASSERT_TRUE(send(res::ID_MASK_OPEN));
    combineButton = res::IDC_OPEN_MASK_DARKER;
    ASSERT_TRUE(send(res::ID_MASK_OPEN));
    EXPECT_EQ(mask(), fileRows(file));

    // Replacing: after a reset, the file again; the picture is recomposed.
    ASSERT_TRUE(send(res::ID_COMPOSITE_RESET_VIEW));
    combineButton = res::IDC_OPEN_MASK_NEW;
    // Zeroed pixels make it visible whether opening the mask recomposes the picture.
    std::memset(p.pixels, 0, p.BufferSize());
    ASSERT_TRUE(send(res::ID_MASK_OPEN));
    EXPECT_EQ(mask(), fileRows(file));
    QByteArray composed;
    {
        // The reference composition is made under a local recording host, apart from the window's
        // prompts, which are checked empty below.
        core::RecordingHost quiet;
        core::ScopedHost scoped(quiet);
        p.Compose();
        composed = pixels();
    }
    // The pixels are zeroed again before the same open, so equality with `composed` shows that the
    // open itself produced them.
    std::memset(p.pixels, 0, p.BufferSize());
    ASSERT_TRUE(send(res::ID_MASK_OPEN));
    EXPECT_EQ(pixels(), composed);
    EXPECT_TRUE(prompts.messages().empty());

    // Another size: the reader's reason, then the failure; the mask stays.
    const QByteArray before = mask();
    fileAnswer = other;
    // The new and lighter modes are both expected to report the size reason, then the open
    // failure, in that order, and to leave the mask as it was.
    for (int button : {res::IDC_OPEN_MASK_NEW, res::IDC_OPEN_MASK_LIGHTER}) {
        prompts.calls.clear();
        combineButton = button;
        ASSERT_TRUE(send(res::ID_MASK_OPEN));
        EXPECT_EQ(prompts.messages(),
                  (std::vector<QString>{text(res::IDS_BMP_SIZE_DIFFERS), text(res::IDS_FILE_OPEN_FAILED)}));
        EXPECT_EQ(mask(), before);
    }
    // Cancelled at either question: nothing changes.
    prompts.calls.clear();
    // The cleared path cancels the file question; then `combineButton` 0 cancels the question that
    // follows.
    fileAnswer.clear();
    ASSERT_TRUE(send(res::ID_MASK_OPEN));
    fileAnswer = file;
    combineButton = 0;
    ASSERT_TRUE(send(res::ID_MASK_OPEN));
    EXPECT_EQ(mask(), before);
    EXPECT_TRUE(prompts.messages().empty());
    expectNoStepAndInputFree();
}

TEST_F(LayerCommandsTest, OpenMaskDialogsAnsweredWhileTheyAreUp)
{
    // The scripted runner is removed so the real modal dialogs come up and `withModal` answers
    // each one while it is showing.
    edit::setDialogRunner({});
    const QString file = writeMaskFile("up.bmp", 6, 4, [](int r, int i) { return uint8_t(r * 50 + i); });
    layered(6, 4, true);
    doc->compositeMode = 1;
    QStringList seen;
    withModal([&] { send(res::ID_MASK_OPEN); },
              [&](QDialog& d) {
                  if (auto* files = qobject_cast<CCustomFileDialog*>(&d)) {
                      // Records the picture-size line the file dialog shows for the 6 × 4 picture.
                      seen << files->item<QLineEdit>(res::IDC_MASK_FILE_PICTURE_SIZE)->text();
                      files->selectFile(file);
                      static_cast<QDialog*>(files)->accept();   // as the open button does
                  } else if (auto* how = qobject_cast<COpenMaskDlg*>(&d)) {
                      seen << how->windowTitle();
                      EXPECT_TRUE(how->item<QAbstractButton>(res::IDC_OPEN_MASK_NEW)->isChecked());
                      // The new-mask choice is preselected, so clicking button 1 answers with a
                      // replace, and the mask then equals the file.
                      how->item<QAbstractButton>(1)->click();
                  }
              });
    // The file dialog is expected first and the open-mask dialog second.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("現在編集中の画像サイズは    Width = 6 pixels , Length = 4 pixels"),
                                 QStringLiteral("マスクを開く")}));
    EXPECT_EQ(mask(), fileRows(file));
}

TEST_F(LayerCommandsTest, TheFilePanelTellsTheSelectedFilesSizeAndDepth)
{
    CCustomFileDialog dlg(true, QString(), QString(), 0, QStringLiteral("bmpファイル(*.bmp)|*.bmp||"));
    // These are the current picture's sizes that the first read-only box reports.
    dlg.pictureWidth = 640;
    dlg.pictureHeight = 480;
    // `OnInitDialog` is called before `show`, so the boxes are filled as the real dialog would
    // fill them.
    dlg.OnInitDialog();
    dlg.show();
    auto* depth = dlg.item<QLineEdit>(res::IDC_MASK_FILE_DEPTH);
    auto* size = dlg.item<QLineEdit>(res::IDC_MASK_FILE_SELECTED_SIZE);
    EXPECT_EQ(dlg.item<QLineEdit>(res::IDC_MASK_FILE_PICTURE_SIZE)->text(),
              QStringLiteral("現在編集中の画像サイズは    Width = 640 pixels , Length = 480 pixels"));
    EXPECT_TRUE(depth->isReadOnly());
    struct Case {
        uint16_t bits;
        int w, h;
        const char* depthText;   // null: the box keeps the text before
    };
    const Case cases[] = {
        {1, 3, 2, "2色：非対応形式です。"},       {4, 33, 1, "16色：非対応形式です。"},
        {8, 100, 200, "256色：対応形式です。"},   {16, 5, 7, "32000色：非対応形式です。"},
        {24, 640, 480, "24ビット色：対応形式です。"}, {32, 1, 1, "32ビット色：非対応形式です。"},
        {2, 12, 34, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        BmpBytes bmp;
        bmp.width = c.w;
        bmp.height = c.h;
        bmp.bitCount = c.bits;
        const QString path = dir.filePath(QStringLiteral("depth%1.bmp").arg(c.bits));
        bmp.write(QFile::encodeName(path).toStdString());
        const QString depthBefore = depth->text();
        // Emitting `currentChanged` plays the part of selecting the file in the panel.
        emit dlg.currentChanged(path);
        EXPECT_EQ(size->text(), QStringLiteral("選択されている画像サイズは   Width = %1 pixels , Length = %2 pixels")
                                    .arg(c.w)
                                    .arg(c.h));
        EXPECT_EQ(depth->text(), c.depthText ? QString::fromUtf8(c.depthText) : depthBefore);
    }
    // Too short to hold the headers, a folder, nothing there: no box changes.
    const QString shortFile = dir.filePath(QStringLiteral("short.bmp"));
    BmpBytes tiny;
    tiny.width = 9;
    tiny.height = 9;
    // The second argument cuts the written file to 10 bytes, too few for the headers.
    tiny.write(QFile::encodeName(shortFile).toStdString(), 10);
    const QString sizeBefore = size->text(), depthBefore = depth->text();
    for (const QString& path : {shortFile, dir.path(), dir.filePath(QStringLiteral("missing.bmp"))}) {
        emit dlg.currentChanged(path);
        EXPECT_EQ(size->text(), sizeBefore);
        EXPECT_EQ(depth->text(), depthBefore);
    }
}

TEST_F(LayerCommandsTest, SaveMaskWritesTheMaskAsBmpAndReportsAFailedSave)
{
    CQvImage& p = layered(6, 4, true);
    doc->compositeMode = 1;
    // The ramp gives distinct mask bytes, so the read-back comparison is meaningful.
    ASSERT_TRUE(send(res::ID_MASK_RAMP_UP));
    // The name has no extension; with the `bmp` default suffix the file is written as `saved.bmp`,
    // which is where it is read back from.
    const QString named = dir.filePath(QStringLiteral("saved"));
    prompts.saveAnswers = {named};
    ASSERT_TRUE(send(res::ID_MASK_SAVE));
    ASSERT_FALSE(prompts.calls.empty());
    const auto& ask = prompts.calls.front();
    EXPECT_EQ(ask.defaultSuffix, QStringLiteral("bmp"));
    EXPECT_EQ(ask.path, QStringLiteral("名称未設定"));
    EXPECT_TRUE(ask.confirmOverwrite);
    EXPECT_TRUE(prompts.messages().empty());
    // Read back as a mask: the same bytes.
    const QByteArray saved = mask();
    {
        core::RecordingHost quiet;
        core::ScopedHost scoped(quiet);
        // The mask is overwritten with level 3 before loading, so equality afterwards shows that
        // the load restored the saved bytes.
        p.SetMaskLevel(3);
        ASSERT_TRUE(p.LoadMaskBitmap(QFile::encodeName(named + QStringLiteral(".bmp")).toStdString()));
    }
    EXPECT_EQ(mask(), saved);

    prompts.calls.clear();
    // The folder does not exist, so the save is expected to fail and report.
    prompts.saveAnswers = {dir.filePath(QStringLiteral("no/such/folder/m.bmp"))};
    ASSERT_TRUE(send(res::ID_MASK_SAVE));
    EXPECT_EQ(prompts.messages(), std::vector<QString>{text(res::IDS_FILE_SAVE_FAILED)});
    expectNoStepAndInputFree();
}

TEST_F(LayerCommandsTest, OverlayTestsNeedAnOverlayAndDiscBlurWorksOnTheBase)
{
    CQvImage& p = layered(20, 14, false);
    ASSERT_FALSE(p.HasOver());
    const QByteArray before = pixels();
    frame->GetView()->displayMode = 1;
    // Without an overlay, each of these commands is expected to leave the pixels, the missing
    // overlay and the display mode alone.
    for (int id : {res::ID_TEST_OVER_RGB, res::ID_TEST_OVER_BALANCE, res::ID_TEST_OVER_HSB, res::ID_TEST_OVER_AVERAGE,
                   res::ID_TEST_OVER_DISC_BLUR, res::ID_TEST_LIGHTEN_OVER}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(send(id));
        EXPECT_EQ(pixels(), before);
        EXPECT_FALSE(p.HasOver());
        EXPECT_EQ(displayMode(), 1);
    }

    QByteArray expected;
    {
        core::RecordingHost quiet;
        core::ScopedHost scoped(quiet);
        // The reference is a new picture of the same size whose base is copied from `p`, then
        // convolved with the same disc kernel.
        CQvImage copy(p.width, p.height, 0, 0, 0);
        std::memcpy(copy.basePixels, p.basePixels, p.BufferSize());
        const core::SquareKernel disc = core::discKernel();
        copy.Convolve(disc.weights.data(), disc.size, disc.divisor);
        expected = bytesOf(copy.pixels, copy.BufferSize());
    }
    ASSERT_TRUE(send(res::ID_TEST_DISC_BLUR));
    EXPECT_EQ(pixels(), expected);
    // Inequality with the starting pixels shows that the blur changed something, so the equality
    // check above is not trivial.
    EXPECT_NE(pixels(), before);
    expectNoStepAndInputFree();
}

TEST_F(LayerCommandsTest, RaisedOverlayIsShownAloneAndClamped)
{
    CQvImage& p = layered(12, 6, false);
    // The overlay reset makes the overlay a copy of the base, which is the starting point the
    // raise is checked against.
    ASSERT_TRUE(send(res::ID_OVERLAY_RESET));
    frame->GetView()->displayMode = 4;
    ASSERT_TRUE(send(res::ID_TEST_OVER_RGB));
    EXPECT_EQ(displayMode(), 2);
    // Blue, green, red raised by 200, 50 and 100, stopping at 255.
    const int raise[3] = {200, 50, 100};
    for (int r = 0; r < p.height; ++r)
        for (int i = 0; i < p.width * 3; ++i) {
            const size_t at = size_t(r) * p.Stride() + size_t(i);
            ASSERT_EQ(p.overPixels[at], std::min(255, p.basePixels[at] + raise[i % 3])) << r << " " << i;
        }
    expectNoStepAndInputFree();
}

TEST_F(LayerCommandsTest, NoiseIsTheSameWhetherItsDialogIsConfirmedOrCancelled)
{
    CQvImage& p = layered(30, 20, false);
    const QByteArray base = this->base();
    QByteArray first;
    for (bool answer : {true, false}) {
        SCOPED_TRACE(answer);
        noiseAnswer = answer;
        // The pixels are zeroed before each run, so what is compared comes only from the command.
        std::memset(p.pixels, 0, p.BufferSize());
        ASSERT_TRUE(send(res::ID_TEST_NOISE));
        if (first.isEmpty())
            first = pixels();
        EXPECT_EQ(pixels(), first);
        // The base is expected untouched in both runs.
        EXPECT_EQ(this->base(), base);
    }
    EXPECT_EQ(noiseDialogs, 2);
    EXPECT_NE(first, base);
    // Yellow blocks: some pixel is 255, 255, 0 (red, green, blue).
    bool yellow = false;
    for (int r = 0; r < p.height && !yellow; ++r)
        for (int x = 0; x < p.width && !yellow; ++x) {
            const uint8_t* px = p.pixels + size_t(r) * p.Stride() + size_t(x) * 3;
            // Bytes are stored blue, green, red, so yellow reads 0, 255, 255.
            yellow = px[0] == 0 && px[1] == 255 && px[2] == 255;
        }
    EXPECT_TRUE(yellow);
    expectNoStepAndInputFree();
}
