// Opening a BMP file as the picture in the real main window: the main view follows the
// opened picture's size, fitted or at actual size, as it does after a new picture.
#include "app/VelmoraView.h"
#include "image/QvImage.h"
#include "resources/Ids.h"
#include "support/BmpBytes.h"
#include "support/MainFrameFixture.h"

#include <QFile>
#include <QScrollBar>

#include <algorithm>

using testing_support::settle;

namespace {

// The two numbers are passed to the main-frame fixture as they stand; the checks below read the
// pane size back from the view rather than assuming it.
class OpenImageViewTest : public testing_support::MainFrameFixture {
protected:
    OpenImageViewTest() : MainFrameFixture(900, 600) {}

    // A w × h 24-bit BMP file of one grey.
    QString writeBmp(int w, int h)
    {
        testing_support::BmpBytes bmp;
        bmp.width = w;
        bmp.height = h;
        // Each BMP row is padded to a multiple of 4 bytes, so a 30-pixel row takes (90 + 3) & ~3 =
        // 92 bytes, and a 30×20 picture gets 1840 bytes, all set to 0x80.
        bmp.pixelData.assign(((size_t(w) * 3 + 3) & ~size_t(3)) * size_t(h), 0x80);
        // The size goes into the file name, so the first and second pictures of a case never share
        // a file; the same size in a later case overwrites the earlier file.
        const QString path = dir.filePath(QStringLiteral("open-%1x%2.bmp").arg(w).arg(h));
        bmp.write(QFile::encodeName(path).toStdString());
        return path;
    }
    bool open(const QString& path)
    {
        // The path is queued as the answer to the open-file question, and then the command is sent
        // through the router; the router's result is returned unchanged.
        prompts.openAnswers = {path};
        return platform::CommandRouter::instance().execute(res::ID_FILE_OPEN_IMAGE);
    }
    CVelmoraView& view() const { return *frame->GetView(); }
};

} // namespace

TEST_F(OpenImageViewTest, TheViewFollowsTheOpenedPicturesSizeFittedOrAtActualSize)
{
    struct Case {
        const char* name;
        bool fit;
        QSize first, opened;
    };
    const Case cases[] = {
        {"actual size, larger", false, {20, 10}, {1500, 1100}},
        {"actual size, smaller", false, {1500, 1100}, {30, 20}},
        {"fitted, larger", true, {20, 10}, {1500, 1100}},
        {"fitted, smaller", true, {1500, 1100}, {30, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.fit)
            view().OnViewFit();
        else
            view().OnViewActualSize();
        // A first picture of a different size is opened and settled first, so the second open has
        // to change the view's size and zoom rather than find them already in place.
        ASSERT_TRUE(open(writeBmp(c.first.width(), c.first.height())));
        settle();

        ASSERT_TRUE(open(writeBmp(c.opened.width(), c.opened.height())));
        ASSERT_EQ(QSize(doc->viewImage->width, doc->viewImage->height), c.opened);
        const QSize pane = view().viewport()->size();
        if (c.fit) {
            // The fitted zoom is the smaller of the two pane-to-picture ratios, so the tighter
            // side decides. It is worked out in double and then narrowed to float, the type the
            // view's zoom is compared in.
            const float fitted = float(std::min(double(pane.width()) / c.opened.width(),
                                                double(pane.height()) / c.opened.height()));
            EXPECT_EQ(view().zoom, fitted);
            // In fit mode nothing scrolls, so the total scroll size is empty.
            EXPECT_EQ(view().ScrollTotalSize(), QSize(0, 0));
        } else {
            EXPECT_EQ(view().zoom, 1.0f);
            // At actual size the scroll total is the picture size less one on each axis: 1500×1100
            // gives 1499×1099.
            EXPECT_EQ(view().ScrollTotalSize(), c.opened - QSize(1, 1));
            // A picture larger than the pane can be scrolled to its far corner.
            EXPECT_EQ(view().horizontalScrollBar()->maximum() > 0, c.opened.width() > pane.width());
            EXPECT_EQ(view().verticalScrollBar()->maximum() > 0, c.opened.height() > pane.height());
        }
        const core::Rect shown = view().GetImageRect();
        // The shown rectangle is the picture scaled by the zoom, truncated to whole pixels and
        // clipped to the pane on each axis separately.
        EXPECT_EQ(shown.width(), std::min(pane.width(), int(c.opened.width() * double(view().zoom))));
        EXPECT_EQ(shown.height(), std::min(pane.height(), int(c.opened.height() * double(view().zoom))));
    }
}
