// The JPEG, PNG and TIFF save-option dialogs, and a picture save that asks them: the
// values a user leaves in the dialogs reach the written files.
#include "app/JpegSaveDlg.h"
#include "app/MainFrame.h"
#include "app/PngSaveDlg.h"
#include "app/SaveOptionDialogs.h"
#include "app/TiffSaveDlg.h"
#include "core/RecordingHost.h"
#include "document/VelmoraDoc.h"
#include "image/Ik5.h"
#include "image/QvImage.h"
#include "platform/WaitCursor.h"
#include "resources/Ids.h"

#include "support/ModalDialog.h"
#include "support/TempFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSlider>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

using namespace res;

using testing_support::withDialog;

namespace {

// Checks the JPEG, PNG and TIFF save-option dialogs, first on their own through withDialog, which
// runs the modal call in its first lambda and scripts the dialog in its second while the dialog is
// up. The DialogSave fixture loads the Ik5 libraries, builds a small picture and installs a
// recording host and SaveOptionDialogs. With those in place, SaveImage asks the dialog for its
// options, and the test reads the written file's bytes to find the options the dialog returned.
// Further tests check that the main frame installs the dialogs only for its own lifetime, and that
// the wait cursor is lifted while a dialog is answered.
std::vector<uint8_t> readBytes(const std::string& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Finds a button by id among the dialog's children and clicks it; these tests use id 1 to accept
// and id 2 to dismiss.
void click(QDialog& d, int id) { platform::DialogTemplate::find<QAbstractButton>(&d, id)->click(); }

} // namespace

// Before DoModal, quality and progressive are 0 and the slider shows 75. Moving the slider updates
// the read-only echo, and OK copies both values out.
TEST(SaveOptionDialogs, JpegDialogOpensAtQuality75AndEchoesTheSlider)
{
    CJpegSaveDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Jpeg形式で保存"));
    EXPECT_EQ(dlg.quality, 0);
    EXPECT_EQ(dlg.progressive, 0);
    int result = 0;
    ASSERT_TRUE(withDialog<CJpegSaveDlg>([&] { result = dlg.DoModal(); }, [](CJpegSaveDlg& d) {
        auto* slider = d.item<QSlider>(IDC_JPEG_QUALITY);
        auto* echo = d.item<QLineEdit>(IDC_JPEG_QUALITY_VALUE);
        EXPECT_EQ(slider->minimum(), 0);
        EXPECT_EQ(slider->maximum(), 100);
        EXPECT_EQ(echo->text(), QStringLiteral("75"));
        EXPECT_TRUE(echo->isReadOnly());
        // Alignment is a flag set, so the test checks only the right-alignment bit.
        EXPECT_TRUE(echo->alignment() & Qt::AlignRight);
        EXPECT_EQ(d.item<QAbstractButton>(IDC_SAVE_OPTION_CHECK)->text(), QStringLiteral("プログレッシブ"));
        slider->setValue(100);
        EXPECT_EQ(echo->text(), QStringLiteral("100"));
        // Ticking the check box makes progressive come back as 1 after OK.
        d.item<QAbstractButton>(IDC_SAVE_OPTION_CHECK)->click();
        click(d, 1);
    }));
    // OK gives DoModal the result 1.
    EXPECT_EQ(result, 1);
    EXPECT_EQ(dlg.quality, 100);
    EXPECT_EQ(dlg.progressive, 1);
}

TEST(SaveOptionDialogs, PngAndTiffDialogsReturnTheirChoices)
{
    {
        CPngSaveDlg dlg;
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("PNG形式で保存"));
        int result = 0;
        ASSERT_TRUE(withDialog<CPngSaveDlg>([&] { result = dlg.DoModal(); }, [](CPngSaveDlg& d) {
            EXPECT_FALSE(d.item<QAbstractButton>(IDC_SAVE_OPTION_CHECK)->isChecked());
            EXPECT_EQ(d.item<QAbstractButton>(IDC_SAVE_OPTION_CHECK)->text(), QStringLiteral("インタレース"));
            d.item<QAbstractButton>(IDC_SAVE_OPTION_CHECK)->click();
            click(d, 1);
        }));
        EXPECT_EQ(result, 1);
        EXPECT_EQ(dlg.interlace, 1);
    }
    struct TiffCase {
        int radio;   // 0: none clicked
        int choice;
    };
    // With no radio clicked, compressionChoice keeps its initial -1. The uncompressed radio gives
    // 0 and PackBits gives 1.
    for (TiffCase c : {TiffCase{0, -1}, TiffCase{IDC_TIFF_UNCOMPRESSED, 0}, TiffCase{IDC_TIFF_PACKBITS, 1}}) {
        SCOPED_TRACE(c.radio);
        CTiffSaveDlg dlg;
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("TIFF形式で保存"));
        EXPECT_EQ(dlg.compressionChoice, -1);
        int result = 0;
        ASSERT_TRUE(withDialog<CTiffSaveDlg>([&] { result = dlg.DoModal(); }, [&](CTiffSaveDlg& d) {
            // Neither radio is checked at open, so OK can return -1.
            EXPECT_FALSE(d.item<QAbstractButton>(IDC_TIFF_UNCOMPRESSED)->isChecked()) << "opens with no choice";
            EXPECT_FALSE(d.item<QAbstractButton>(IDC_TIFF_PACKBITS)->isChecked());
            if (c.radio)
                d.item<QAbstractButton>(c.radio)->click();
            click(d, 1);
        }));
        EXPECT_EQ(result, 1);
        EXPECT_EQ(dlg.compressionChoice, c.choice);
    }
}

// Builds a 16×8, three-byte-per-pixel picture with byte i set to i*7 modulo 256, so the content
// varies. The fixture also loads the Ik5 libraries for each test and frees them in TearDown.
class DialogSave : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadIk5LibrariesFrom(KUORIN_BIN_DIR);
        img.width = 16;
        img.height = 8;
        img.bytesPerPixel = 3;
        img.EnsurePixels();
        for (size_t i = 0; i < img.BufferSize(); ++i)
            img.pixels[i] = uint8_t(i * 7);
    }
    void TearDown() override { FreeIk5Libraries(); }

    CQvImage img;
    testing_support::TempFolder dir{"kuorin-dialog-save"};
    core::RecordingHost host;
    // Members are built in declaration order, so scopedHost is made after host and scopedOptions
    // after dialogs. They are destroyed in reverse, so each install is undone before the object it
    // points at is destroyed.
    core::ScopedHost scopedHost{host};
    SaveOptionDialogs dialogs;
    core::ScopedSaveOptions scopedOptions{dialogs};
};

// SaveImage's second argument selects the format; these tests pass 0 for JPEG, 3 for TIFF and 2
// for PNG.
TEST_F(DialogSave, JpegQualityAndProgressiveFromTheDialogReachTheFile)
{
    struct Case {
        const char* name;
        std::function<void(CJpegSaveDlg&)> script;
        int firstQuant;   // luminance table entry 0 of the standard tables at that quality
        bool progressive;
    };
    const Case cases[] = {
        {"untouched: quality 75", [](CJpegSaveDlg&) {}, 8, false},
        {"quality 100, progressive",
         [](CJpegSaveDlg& d) {
             d.item<QSlider>(IDC_JPEG_QUALITY)->setValue(100);
             d.item<QAbstractButton>(IDC_SAVE_OPTION_CHECK)->click();
         },
         1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file("a.jpg");
        bool saved = false;
        ASSERT_TRUE(withDialog<CJpegSaveDlg>([&] { saved = img.SaveImage(path, 0); }, [&](CJpegSaveDlg& d) {
            // The dialog raised during a save has no parent widget.
            EXPECT_EQ(d.parentWidget(), nullptr);
            c.script(d);
            click(d, 1);
        }));
        ASSERT_TRUE(saved);
        const auto bytes = readBytes(path);
        bool sof2 = false;
        int firstQuant = -1;
        // Walks the JPEG segments after the two-byte start marker. Each segment is 0xFF, a marker
        // byte, and a big-endian length that counts the length bytes too. The walk stops at the
        // scan marker 0xDA, where entropy-coded data begins, or at any byte that is not 0xFF.
        for (size_t i = 2; i + 5 < bytes.size() && bytes[i] == 0xFF;) {
            // In a quantisation segment (0xDB), i+4 is the precision and table-id byte, so i+5 is
            // the first entry of the first table.
            if (bytes[i + 1] == 0xDB && firstQuant < 0)
                firstQuant = bytes[i + 5];
            sof2 = sof2 || bytes[i + 1] == 0xC2;
            if (bytes[i + 1] == 0xDA)
                break;
            // A length of 0x0043 moves i forward by 2 + 67 = 69 bytes, to the next marker.
            i += 2 + ((size_t(bytes[i + 2]) << 8) | bytes[i + 3]);
        }
        EXPECT_EQ(firstQuant, c.firstQuant);
        EXPECT_EQ(sof2, c.progressive);
    }
}

TEST_F(DialogSave, TiffPackBitsFromTheDialogReachesTheFile)
{
    const std::string path = dir.file("a.tif");
    bool saved = false;
    ASSERT_TRUE(withDialog<CTiffSaveDlg>([&] { saved = img.SaveImage(path, 3); }, [](CTiffSaveDlg& d) {
        d.item<QAbstractButton>(IDC_TIFF_PACKBITS)->click();
        click(d, 1);
    }));
    ASSERT_TRUE(saved);
    // Little-endian TIFF: the first directory's compression tag (259) holds 32773, PackBits.
    const auto b = readBytes(path);
    ASSERT_GT(b.size(), 8u);
    ASSERT_EQ(b[0], 'I');
    // Bytes 4..7 hold the little-endian offset of the first directory, which starts with a
    // two-byte entry count.
    const size_t ifd = size_t(b[4]) | (size_t(b[5]) << 8) | (size_t(b[6]) << 16) | (size_t(b[7]) << 24);
    ASSERT_LT(ifd + 2, b.size());
    const int entries = b[ifd] | (b[ifd + 1] << 8);
    int compression = -1;
    for (int e = 0; e < entries; ++e) {
        // Each entry is 12 bytes: a tag, a type, a count and a value; a short value sits in the
        // low two bytes of the value field at offset 8.
        const size_t at = ifd + 2 + size_t(e) * 12;
        ASSERT_LT(at + 10, b.size());
        if ((b[at] | (b[at + 1] << 8)) == 259)
            compression = b[at + 8] | (b[at + 9] << 8);
    }
    EXPECT_EQ(compression, 32773);
}

// Cancelling the PNG dialog makes SaveImage return false, leaves imageHandle null and leaves the
// existing file's bytes as they were.
TEST_F(DialogSave, CancelledPngDialogLeavesTheFileUntouched)
{
    const std::string path = dir.file("a.png");
    {
        // The temporary stream is closed at the end of this statement, so the old contents are on
        // disk before the save.
        std::ofstream(path) << "old contents";
    }
    bool saved = true;
    ASSERT_TRUE(withDialog<CPngSaveDlg>([&] { saved = img.SaveImage(path, 2); }, [](CPngSaveDlg& d) {
        d.item<QAbstractButton>(IDC_SAVE_OPTION_CHECK)->click();
        click(d, 2);
    }));
    EXPECT_FALSE(saved);
    EXPECT_EQ(img.imageHandle, nullptr);
    const auto bytes = readBytes(path);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "old contents");
}

// While a CMainFrame exists, core::saveOptions() is a SaveOptionDialogs; once the frame is
// destroyed it is not.
TEST(SaveOptionDialogsInstall, MainFrameAsksThroughTheDialogsWhileItLives)
{
    testing_support::TempFolder dir{"kuorin-frame"};
    auto doc = std::make_unique<CVelmoraDoc>(QString::fromStdString(dir.file("work")));
    {
        CMainFrame frame(*doc);
        EXPECT_NE(dynamic_cast<SaveOptionDialogs*>(&core::saveOptions()), nullptr);
    }
    EXPECT_EQ(dynamic_cast<SaveOptionDialogs*>(&core::saveOptions()), nullptr);
}

// The dialogs are asked in the middle of a save under the wait cursor: while one is up the
// normal cursor shows, and the wait cursor is back once it is answered.
TEST(SaveOptionDialogs, AreAnsweredWithoutTheWaitCursor)
{
    // Each row runs one dialog modally and rejects it as soon as it is up.
    const std::vector<std::pair<const char*, std::function<void()>>> rows = {
        {"jpeg", [] { CJpegSaveDlg dlg; withDialog<CJpegSaveDlg>([&] { dlg.DoModal(); }, [](QDialog& d) { d.reject(); }); }},
        {"png", [] { CPngSaveDlg dlg; withDialog<CPngSaveDlg>([&] { dlg.DoModal(); }, [](QDialog& d) { d.reject(); }); }},
        {"tiff", [] { CTiffSaveDlg dlg; withDialog<CTiffSaveDlg>([&] { dlg.DoModal(); }, [](QDialog& d) { d.reject(); }); }},
    };
    for (const auto& [name, run] : rows) {
        SCOPED_TRACE(name);
        // The WaitCursor holds the wait cursor for one iteration; the checks inside the loop run
        // before it goes out of scope.
        platform::WaitCursor wait;
        bool coverWhileUp = true;
        // The zero-delay timer fires from the event loop that runs while the dialog is modal.
        // coverWhileUp starts true, so if the timer never fires the check fails.
        QTimer::singleShot(0, [&] { coverWhileUp = QGuiApplication::overrideCursor() != nullptr; });
        run();
        EXPECT_FALSE(coverWhileUp);
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    // Once each WaitCursor has gone out of scope, no override cursor is left.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
