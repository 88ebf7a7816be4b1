// Opening a BMP file as the picture, making a new one-colour picture and saving the
// picture by its extension, in the real main window: ids through the router, file names
// and option answers by script, the fill dialog answered through the dialog call, files
// read back.
#include "app/VelmoraView.h"
#include "commands/EditCommand.h"
#include "core/ScriptedSaveOptions.h"
#include "image/QvImage.h"
#include "platform/InputBlocker.h"
#include "platform/ResourceString.h"
#include "support/BmpBytes.h"
#include "support/MosaicAppFixture.h"
#include "support/PreviewDialogDriver.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <cstring>
#include <optional>

using Answer = core::ScriptedSaveOptions::Answer;
using testing_support::BmpBytes;

namespace {

// Copies a layer into a byte array for comparison; a null layer gives an empty array instead of
// being read.
QByteArray bytesOf(const uint8_t* buffer, size_t size)
{
    return buffer ? QByteArray(reinterpret_cast<const char*>(buffer), qsizetype(size)) : QByteArray();
}

class ImageFileCommandsTest : public testing_support::MosaicAppFixture {
protected:
    ImageFileCommandsTest() : MosaicAppFixture("kuorin-imagefile") {}

    void SetUp() override
    {
        MosaicAppFixture::SetUp();
        // After the program has installed its own option dialogs.
        scopedOptions.emplace(options);
        // Fill dialogs run by editing commands come here instead of onto the screen; any other
        // dialog gets false.
        edit::setDialogRunner([this](QDialog& d) {
            auto* fill = dynamic_cast<CFillDlg*>(&d);
            if (!fill)
                return false;
            // Records the document's new-image flag as it stands while the dialog is up.
            flagWhenFillRan = doc->newImageFlag;
            // A false answer acts as Cancel.
            if (!fillAnswer)
                return false;
            fill->color = fillColor;
            fill->width = fillWidth;
            fill->height = fillHeight;
            // Otherwise the scripted colour and size are written into the dialog and true acts as
            // OK.
            return true;
        });
    }
    void TearDown() override
    {
        // Undone in reverse order of SetUp, before the base fixture tears the window down.
        edit::setDialogRunner({});
        scopedOptions.reset();
        MosaicAppFixture::TearDown();
    }

    CQvImage& generated(int w, int h)
    {
        // The document holds viewImage by raw pointer, so the old picture is deleted before
        // replacement; tests keep the returned reference and later compare addresses to show the
        // picture object was not swapped.
        delete doc->viewImage;
        doc->viewImage = testing_support::MakeGeneratedPicture(w, h);
        return *doc->viewImage;
    }
    int displayMode() const { return frame->GetView()->displayMode; }
    QString text(int id) const { return platform::LoadQString(id); }
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    // An unopenable file gives an empty array, so it simply fails the header checks.
    QByteArray head(const QString& file, int n) const
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.read(n) : QByteArray();
    }
    // The picture's rows as a top-down RGB image.
    QImage shown(const CQvImage& p) const
    {
        QImage image(p.width, p.height, QImage::Format_RGB888);
        for (int t = 0; t < p.height; ++t)
            for (int x = 0; x < p.width; ++x) {
                // Buffer rows run bottom-up and store blue, green, red, so top row t reads buffer
                // row height - 1 - t; with height 6 the top row comes from buffer row 5.
                const uint8_t* px = p.pixels + size_t(p.height - 1 - t) * p.Stride() + size_t(x) * 3;
                image.setPixel(x, t, qRgb(px[2], px[1], px[0]));
            }
        return image;
    }
    // One history step made by a real editing command.
    void oneStep()
    {
        ASSERT_TRUE(send(res::ID_COLOR_INVERT));
        // historyNewest of -1 is the empty history, so 0 means exactly one step.
        ASSERT_EQ(doc->historyNewest, 0);
    }

    core::ScriptedSaveOptions options;
    // Holds the scope that installs options as the save-option dialogs; emplaced in SetUp and
    // reset in TearDown.
    std::optional<core::ScopedSaveOptions> scopedOptions;
    bool fillAnswer = true;
    uint32_t fillColor = 0x00336699;   // red 0x99, green 0x66, blue 0x33
    int fillWidth = 13;
    int fillHeight = 7;
    // -1 means the fill dialog has not run.
    int flagWhenFillRan = -1;
};

} // namespace

TEST_F(ImageFileCommandsTest, SaveAsChoosesTheFormatByTheExtensionInAnyCase)
{
    CQvImage& p = generated(11, 6);
    const QImage expected = shown(p);
    struct Case {
        const char* typed;
        const char* written;     // null: nothing written
        const char* question;    // the option dialog asked, "" for none
        const char* magic;
    };
    // Upper-case, long, missing and unsupported extensions; TIFF has no single magic, so null
    // there accepts either byte-order header.
    const Case cases[] = {
        {"a.JPG", "a.JPG", "jpeg", "\xFF\xD8"},
        {"b.jpeg", "b.jpeg", "jpeg", "\xFF\xD8"},
        {"c", "c.bmp", "", "BM"},
        {"d.bmp", "d.bmp", "", "BM"},
        {"e.tif", "e.tif", "tiff", nullptr},
        {"f.tiff", "f.tiff", "tiff", nullptr},
        {"g.png", "g.png", "png", "\x89PNG"},
        {"h.gif", nullptr, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        options.asked.clear();
        prompts.calls.clear();
        // Reset to 1 each time so the 4 checked below is shown to come from this command.
        frame->GetView()->displayMode = 1;
        prompts.saveAnswers = {path(c.typed)};
        ASSERT_TRUE(send(res::ID_FILE_SAVE_IMAGE_AS));

        // A written file leaves only the file question; a failure adds the failure message as a
        // second call.
        ASSERT_EQ(prompts.calls.size(), c.written ? 1u : 2u);
        const auto& ask = prompts.calls.front();
        EXPECT_EQ(ask.kind, platform::ScriptedPrompts::Kind::SaveFile);
        EXPECT_EQ(ask.path, QStringLiteral("名称未設定"));
        EXPECT_EQ(ask.defaultSuffix, QStringLiteral("bmp"));
        EXPECT_TRUE(ask.confirmOverwrite);
        EXPECT_EQ(options.asked, (c.question[0] ? std::vector<std::string>{c.question} : std::vector<std::string>{}));
        // The display mode turns to 4 after every attempt here, the failed GIF included.
        EXPECT_EQ(displayMode(), 4);
        if (!c.written) {
            EXPECT_EQ(prompts.messages(), std::vector<QString>{text(res::IDS_FILE_SAVE_FAILED)});
            EXPECT_FALSE(QFileInfo::exists(path(c.typed)));
            continue;
        }
        const QString file = path(c.written);
        ASSERT_TRUE(QFileInfo::exists(file));
        // A name typed without extension gets .bmp appended, and nothing is written under the bare
        // name.
        if (QString::fromUtf8(c.typed) == QStringLiteral("c")) {
            EXPECT_FALSE(QFileInfo::exists(path("c")));
        }
        const QByteArray start = head(file, 4);
        if (c.magic) {
            EXPECT_TRUE(start.startsWith(QByteArray(c.magic))) << start.toHex().toStdString();
        } else {
            EXPECT_TRUE(start == QByteArray("II*\0", 4) || start == QByteArray("MM\0*", 4))
                << start.toHex().toStdString();
        }
        // The lossless formats Qt reads give back the picture exactly; a JPEG its size.
        const QImage back(file);
        // JPEG is lossy, so only its size is compared; a format this Qt build cannot read gives a
        // null image and is skipped.
        if (QString::fromUtf8(c.question) == QStringLiteral("jpeg")) {
            EXPECT_EQ(back.size(), expected.size());
        } else if (!back.isNull()) {
            EXPECT_EQ(back.convertToFormat(QImage::Format_RGB888), expected);
        }
    }
    // A BMP reads back through the picture's own reader too.
    CQvImage reread;
    // LoadBitmapAsBase reads into the base layer, so the base is what is compared with the saved
    // pixels.
    reread.LoadBitmapAsBase(QFile::encodeName(path("c.bmp")).toStdString());
    EXPECT_EQ(bytesOf(reread.basePixels, reread.BufferSize()), bytesOf(p.pixels, p.BufferSize()));
    // Saving never adds a history step.
    EXPECT_EQ(doc->historyNewest, -1);
    EXPECT_FALSE(platform::InputBlocker::isBlocked());
}

TEST_F(ImageFileCommandsTest, APictureJustOpenedOrMadeSavesAsItsBase)
{
    // Opened and new pictures live in their base until a command (or the composed view)
    // gives them pixels; saved at once while the base is shown, that picture is written
    // instead of the save failing.
    const int w = 5, h = 4;
    BmpBytes bmp;
    bmp.width = w;
    bmp.height = h;
    // BMP rows are padded to a multiple of four bytes: width 5 gives 15 data bytes and a stride of
    // 16.
    const size_t stride = (size_t(w) * 3 + 3) & ~size_t(3);
    bmp.pixelData.assign(stride * size_t(h), 0);
    for (size_t i = 0; i < bmp.pixelData.size(); ++i)
        bmp.pixelData[i] = uint8_t(i % stride < size_t(w) * 3 ? i * 11 + 5 : 0);
    bmp.write(QFile::encodeName(path("source.bmp")).toStdString());

    struct Case {
        const char* name;
        int command;
    };
    // The new command takes its picture from the fill dialog's answers; openAnswers only matters
    // to the open command.
    for (const Case& c : {Case{"opened", res::ID_FILE_OPEN_IMAGE}, Case{"new", res::ID_FILE_NEW_IMAGE}}) {
        SCOPED_TRACE(c.name);
        prompts.calls.clear();
        frame->GetView()->displayMode = 1;
        prompts.openAnswers = {path("source.bmp")};
        ASSERT_TRUE(send(c.command));
        CQvImage& p = *doc->viewImage;
        // No working pixels yet, only the base layer, which the saved file must match byte for
        // byte.
        ASSERT_EQ(p.pixels, nullptr);
        const QByteArray base = bytesOf(p.basePixels, p.BufferSize());

        const QString file = path((std::string(c.name) + ".bmp").c_str());
        prompts.saveAnswers = {file};
        ASSERT_TRUE(send(res::ID_FILE_SAVE_IMAGE_AS));
        EXPECT_TRUE(prompts.messages().empty());
        CQvImage reread;
        reread.LoadBitmapAsBase(QFile::encodeName(file).toStdString());
        EXPECT_EQ(bytesOf(reread.basePixels, reread.BufferSize()), base);
    }
}

TEST_F(ImageFileCommandsTest, ACancelledOptionDialogOrFileQuestionWritesNothing)
{
    generated(5, 4);
    // Cancelling the jpeg option dialog stops the write, yet the failure message still appears.
    options.answers = {Answer{.ok = false}};
    prompts.saveAnswers = {path("x.jpg")};
    ASSERT_TRUE(send(res::ID_FILE_SAVE_IMAGE_AS));
    EXPECT_EQ(options.asked, std::vector<std::string>{"jpeg"});
    EXPECT_EQ(prompts.messages(), std::vector<QString>{text(res::IDS_FILE_SAVE_FAILED)});
    EXPECT_FALSE(QFileInfo::exists(path("x.jpg")));

    // Cancel in the file question ends the command at once.
    prompts.calls.clear();
    options.asked.clear();
    // Set to 2 to show a command cancelled at the file question leaves the display mode alone.
    frame->GetView()->displayMode = 2;
    ASSERT_TRUE(send(res::ID_FILE_SAVE_IMAGE_AS));
    EXPECT_TRUE(prompts.messages().empty());
    EXPECT_TRUE(options.asked.empty());
    EXPECT_EQ(displayMode(), 2);
}

TEST_F(ImageFileCommandsTest, SaveAsNeedsAPictureAndNoCompositeMode)
{
    struct Case {
        bool picture;
        int composite;
        bool enabled;
    };
    // Saving is enabled only with a picture and compositeMode 0; a picture in composite mode 1 is
    // greyed.
    for (Case c : {Case{false, 0, false}, Case{true, 1, false}, Case{true, 0, true}}) {
        SCOPED_TRACE(testing::Message() << c.picture << c.composite);
        delete doc->viewImage;
        doc->viewImage = c.picture ? testing_support::MakeGeneratedPicture(3, 3) : nullptr;
        doc->compositeMode = c.composite;
        EXPECT_EQ(enabled(res::ID_FILE_SAVE_IMAGE_AS), c.enabled);
    }
    // Open and new have no enabling rule.
    doc->compositeMode = 1;
    // Open and new stay enabled even in composite mode.
    EXPECT_TRUE(enabled(res::ID_FILE_OPEN_IMAGE));
    EXPECT_TRUE(enabled(res::ID_FILE_NEW_IMAGE));
}

TEST_F(ImageFileCommandsTest, OpenGivesTheFileAsBaseWithAWhiteOverlayAndAHalfMask)
{
    const int w = 6, h = 3;
    BmpBytes bmp;
    bmp.width = w;
    bmp.height = h;
    // Width 6 gives 18 data bytes padded to a stride of 20.
    const size_t stride = (size_t(w) * 3 + 3) & ~size_t(3);
    bmp.pixelData.assign(stride * size_t(h), 0);
    for (size_t i = 0; i < bmp.pixelData.size(); ++i)
        bmp.pixelData[i] = uint8_t(i % stride < size_t(w) * 3 ? i * 7 + 3 : 0);
    const QString file = path("open.bmp");
    bmp.write(QFile::encodeName(file).toStdString());

    frame->GetView()->displayMode = 2;
    prompts.openAnswers = {file};
    ASSERT_TRUE(send(res::ID_FILE_OPEN_IMAGE));
    ASSERT_EQ(prompts.calls.size(), 1u);
    // The exact filter text, including the trailing double bar.
    EXPECT_EQ(prompts.calls[0].filter, QStringLiteral("bmpファイル(*.bmp)|*.bmp|jpgファイル(*.jpg)|*.jpg||"));
    const CQvImage* p = doc->viewImage;
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->width, w);
    ASSERT_EQ(p->height, h);
    EXPECT_EQ(p->pixels, nullptr);
    // Only the w × 3 data bytes of each row are compared: the base copies the file, the overlay is
    // white 255 and the mask a uniform 128.
    for (int r = 0; r < h; ++r)
        for (int i = 0; i < w * 3; ++i) {
            const size_t o = size_t(r) * stride + size_t(i);
            ASSERT_EQ(p->basePixels[o], bmp.pixelData[o]) << r << " " << i;
            ASSERT_EQ(p->overPixels[o], 255);
            ASSERT_EQ(p->maskPixels[o], 128);
        }
    EXPECT_EQ(displayMode(), 2);
    // Opening clears the history entirely, both pointers back to -1, so undo is greyed.
    EXPECT_EQ(doc->historyNewest, -1);
    EXPECT_EQ(doc->historyCurrent, -1);
    EXPECT_FALSE(enabled(res::ID_EDIT_UNDO));
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(ImageFileCommandsTest, AFileThatIsNoTwentyFourBitBmpKeepsThePicture)
{
    CQvImage& p = generated(4, 4);
    const QByteArray before = bytesOf(p.pixels, p.BufferSize());
    oneStep();
    const QByteArray stepped = bytesOf(p.pixels, p.BufferSize());

    BmpBytes palettised;
    palettised.width = 4;
    palettised.height = 2;
    palettised.bitCount = 8;
    // 256 palette entries of four bytes; width 4 × height 2 at one byte each gives 8 bytes of
    // pixel data.
    palettised.palette.assign(256 * 4, 9);
    palettised.pixelData.assign(8, 1);
    palettised.write(QFile::encodeName(path("eight.bmp")).toStdString());
    QFile jpeg(path("photo.jpg"));
    ASSERT_TRUE(jpeg.open(QIODevice::WriteOnly));
    // JPEG signature bytes followed by text, so the file is no bitmap.
    jpeg.write("\xFF\xD8\xFF\xE0 not a bitmap");
    jpeg.close();

    // A palettised BMP, a non-BMP file and a missing file all give the same message.
    for (const char* name : {"eight.bmp", "photo.jpg", "missing.bmp"}) {
        SCOPED_TRACE(name);
        prompts.calls.clear();
        prompts.openAnswers = {path(name)};
        ASSERT_TRUE(send(res::ID_FILE_OPEN_IMAGE));
        EXPECT_EQ(prompts.messages(), std::vector<QString>{text(res::IDS_IMAGE_FILE_OPEN_FAILED)});
        // The same picture object remains, still holding the inverted pixels of its one history
        // step.
        ASSERT_EQ(doc->viewImage, &p);
        EXPECT_EQ(bytesOf(p.pixels, p.BufferSize()), stepped);
        EXPECT_FALSE(platform::InputBlocker::isBlocked());
    }
    // Cancel in the file question changes nothing either.
    prompts.calls.clear();
    ASSERT_TRUE(send(res::ID_FILE_OPEN_IMAGE));
    EXPECT_TRUE(prompts.messages().empty());
    EXPECT_EQ(doc->viewImage, &p);
    // Shows the step changed the pixels, so the comparisons with stepped could not pass on an
    // untouched picture.
    EXPECT_NE(before, stepped);
    EXPECT_EQ(doc->historyNewest, 0);
}

TEST_F(ImageFileCommandsTest, NewPictureIsTheFillColourAtTheDialogsSizeShownAsBase)
{
    generated(4, 4);
    oneStep();
    // Cleared so the 1 recorded by the dialog runner shows the command sets the flag before
    // running the fill dialog.
    doc->newImageFlag = 0;
    ASSERT_TRUE(send(res::ID_FILE_NEW_IMAGE));
    EXPECT_EQ(flagWhenFillRan, 1);
    const CQvImage* p = doc->viewImage;
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->width, fillWidth);
    ASSERT_EQ(p->height, fillHeight);
    EXPECT_EQ(p->pixels, nullptr);
    EXPECT_EQ(p->fileName, "ベタ画像");
    for (int r = 0; r < p->height; ++r)
        for (int x = 0; x < p->width; ++x) {
            const uint8_t* px = p->basePixels + size_t(r) * p->Stride() + size_t(x) * 3;
            // The fill colour 0x00336699 lies in the buffer as blue 0x33, green 0x66, red 0x99.
            ASSERT_EQ(px[0], 0x33);
            ASSERT_EQ(px[1], 0x66);
            ASSERT_EQ(px[2], 0x99);
        }
    EXPECT_EQ(displayMode(), 1);
    // Unlike opening, a new picture starts a history of one step, both pointers at 0, with one
    // list entry.
    EXPECT_EQ(doc->historyNewest, 0);
    EXPECT_EQ(doc->historyCurrent, 0);
    EXPECT_EQ(frame->GetListCount(), 1);

    // The next editing command shows its result as the picture.
    ASSERT_TRUE(send(res::ID_COLOR_INVERT));
    EXPECT_EQ(displayMode(), 4);
    EXPECT_EQ(doc->historyNewest, 1);
    ASSERT_NE(doc->viewImage->pixels, nullptr);
    // The invert worked on the fill from the base: first byte 255 - 0x33 = 0xCC.
    EXPECT_EQ(doc->viewImage->pixels[0], 255 - 0x33);
}

TEST_F(ImageFileCommandsTest, NewPictureCancelledOrTooLargeKeepsThePicture)
{
    CQvImage& p = generated(5, 5);
    const QByteArray before = bytesOf(p.pixels, p.BufferSize());
    struct Case {
        bool answer;
        int w, h;
        bool memoryMessage;
    };
    // The first case cancels the dialog; the second answers OK with 30000 × 30000, 2.7 billion
    // bytes at three per pixel, and gets the memory message instead.
    for (Case c : {Case{false, 20, 20, false}, Case{true, 30000, 30000, true}}) {
        SCOPED_TRACE(c.w);
        prompts.calls.clear();
        frame->GetView()->displayMode = 3;
        fillAnswer = c.answer;
        fillWidth = c.w;
        fillHeight = c.h;
        ASSERT_TRUE(send(res::ID_FILE_NEW_IMAGE));
        ASSERT_EQ(doc->viewImage, &p);
        EXPECT_EQ(bytesOf(p.pixels, p.BufferSize()), before);
        // The display mode set to 3 beforehand stays, so neither case reaches the display change.
        EXPECT_EQ(displayMode(), 3);
        EXPECT_EQ(prompts.messages(),
                  c.memoryMessage ? std::vector<QString>{QStringLiteral("メモリが不足しているため、処理を実行できませんでした。")}
                                  : std::vector<QString>{});
    }
}
