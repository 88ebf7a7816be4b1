// Every dialog of the catalog in every mode, opened over a generated picture, a 1 × 1
// picture, a document without a picture and no document: OK closes it where OK is
// enabled at opening; it paints, shows OK and Cancel on the screen, closes by Cancel,
// leaves the picture as it was and never keeps a placeholder caption. With
// KUORIN_DIALOG_SHOTS naming a folder, each dialog is also saved there as a PNG. The
// sweep also runs on an 800 × 600 screen (tests/CMakeLists.txt).
// Every dialog with a slider: a key on its first slider shows what a release there shows.
#include "dialogs/PaneWidget.h"
#include "platform/DialogTemplate.h"
#include "support/DialogCatalog.h"
#include "support/PreviewDialogDriver.h"

#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QSlider>

#include <gtest/gtest.h>

#include <vector>

using testing_support::PreviewDialogDriver;

namespace {

struct PictureCase {
    const char* name;
    int width, height;
    PreviewDialogDriver::Document document;
};

const PictureCase kPictures[] = {
    {"64x48", 64, 48, PreviewDialogDriver::Document::WithPicture},
    {"1x1", 1, 1, PreviewDialogDriver::Document::WithPicture},
    {"no-picture", 0, 0, PreviewDialogDriver::Document::WithoutPicture},
    {"no-document", 0, 0, PreviewDialogDriver::Document::None},
};

std::vector<uint8_t> bytesOf(const uint8_t* buffer, const CQvImage& pic)
{
    return buffer ? std::vector<uint8_t>(buffer, buffer + pic.BufferSize()) : std::vector<uint8_t>{};
}

// A button's rectangle on the screen lies inside the screen's available area.
void expectOnScreen(const dialogs::PreviewDialog& dlg, int buttonId)
{
    const QWidget* button = dlg.item<QWidget>(buttonId);
    const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
    const QRect area = dlg.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(onScreen)) << "button " << buttonId << " at " << onScreen.x() << "," << onScreen.y()
                                         << " " << onScreen.width() << "×" << onScreen.height() << " off "
                                         << area.width() << "×" << area.height();
}

// The first slider a user can reach, in the template's order.
QSlider* firstSlider(const dialogs::PreviewDialog& dlg)
{
    for (QSlider* s : dlg.findChildren<QSlider*>())
        if (s->isVisibleTo(&dlg) && s->isEnabled())
            return s;
    return nullptr;
}

std::vector<QImage> paneImages(const dialogs::PreviewDialog& dlg)
{
    std::vector<QImage> images;
    for (const dialogs::PaneWidget* p : dlg.findChildren<dialogs::PaneWidget*>())
        images.push_back(p->image());
    return images;
}

} // namespace

TEST(DialogSweep, EveryDialogOpensPaintsAndCancelsInEveryMode)
{
    const QString shots = qEnvironmentVariable("KUORIN_DIALOG_SHOTS");
    if (!shots.isEmpty())
        QDir().mkpath(shots);
    for (const auto& row : testing_support::DialogCatalog()) {
        const std::vector<int> modes = row.modes.empty() ? std::vector<int>{0} : row.modes;
        for (int mode : modes) {
            for (const PictureCase& pc : kPictures) {
                SCOPED_TRACE(testing::Message() << row.className << " mode " << mode << " " << pc.name);
                PreviewDialogDriver driver(pc.width, pc.height, pc.document);
                const CQvImage* pic = driver.picture();
                const std::vector<uint8_t> pixels = pic ? bytesOf(pic->pixels, *pic) : std::vector<uint8_t>{};
                const std::vector<uint8_t> base = pic ? bytesOf(pic->basePixels, *pic) : std::vector<uint8_t>{};

                auto dlg = row.make(mode);
                driver.open(*dlg);
                // OK writes only the dialog's members; a dialog that opens with OK
                // disabled is closed by OK only after an edit, which its own tests cover.
                if (dlg->item<QWidget>(1)->isEnabled()) {
                    driver.click(1);
                    if (dlg->isVisible())
                        ADD_FAILURE() << "OK refused a value the dialog set itself";
                }
                dlg = row.make(mode);
                driver.open(*dlg);  // ...then the real run ends with Cancel.
                const QString caption = dlg->windowTitle();
                EXPECT_NE(caption, QStringLiteral("ﾀﾞｲｱﾛｸﾞ"));
                EXPECT_NE(caption, QStringLiteral("W"));
                EXPECT_FALSE(caption.isEmpty());
                expectOnScreen(*dlg, 1);
                expectOnScreen(*dlg, 2);
                if (!shots.isEmpty())
                    dlg->grab().save(QDir(shots).filePath(
                        QStringLiteral("%1_%2_mode%3_%4.png")
                            .arg(row.templateId)
                            .arg(QString::fromUtf8(row.className))
                            .arg(mode)
                            .arg(QString::fromUtf8(pc.name))));
                EXPECT_EQ(driver.pressCancel(), 2);
                if (pic) {
                    EXPECT_EQ(bytesOf(pic->pixels, *pic), pixels);
                    EXPECT_EQ(bytesOf(pic->basePixels, *pic), base);
                }
                EXPECT_EQ(driver.picture(), pic);
            }
        }
    }
}

TEST(DialogSweep, AKeyOnTheFirstSliderShowsWhatAReleaseAtTheNewValueShows)
{
    for (const auto& row : testing_support::DialogCatalog()) {
        const std::vector<int> modes = row.modes.empty() ? std::vector<int>{0} : row.modes;
        for (int mode : modes) {
            SCOPED_TRACE(testing::Message() << row.className << " mode " << mode);
            PreviewDialogDriver driver(64, 48);
            auto keyed = row.make(mode);
            driver.open(*keyed);
            QSlider* slider = firstSlider(*keyed);
            if (!slider)
                continue;
            const int id = platform::DialogTemplate::idOf(slider);
            const int from = slider->value();
            driver.pressKey(id, Qt::Key_Right);
            if (slider->value() == from)
                driver.pressKey(id, Qt::Key_Left);
            const int to = slider->value();
            ASSERT_NE(to, from) << "slider " << id;
            const std::vector<QImage> shown = paneImages(*keyed);
            EXPECT_EQ(driver.pressCancel(), 2);

            auto released = row.make(mode);
            driver.open(*released);
            driver.releaseSlider(id, to);
            EXPECT_TRUE(paneImages(*released) == shown) << "slider " << id << " moved from " << from << " to " << to;
            EXPECT_EQ(driver.pressCancel(), 2);
        }
    }
}
