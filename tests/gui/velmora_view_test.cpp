// The main view: zoom and scroll sizes when fitting and at actual size, the drawn pane,
// the context menu, the display modes and the mask mouse tools of the composite mode.
#include "app/MainFrame.h"
#include "app/VelmoraView.h"
#include "core/Region.h"
#include "document/VelmoraDoc.h"
#include "image/QvImage.h"
#include "platform/CommandRouter.h"
#include "platform/Profile.h"
#include "resources/Ids.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Runs the event loop until pred holds or two seconds pass.
bool waitFor(const std::function<bool()>& pred)
{
    // Polls in slices of up to 20 ms; calling pred once more after the loop lets a condition that
    // becomes true right at the limit still count.
    QElapsedTimer t;
    t.start();
    while (!pred() && t.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return pred();
}

void settle()
{
    // A fixed five rounds of event processing, not a wait on a condition; it is used after changes
    // whose effects arrive as queued events such as repaints.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// A w × h picture of one colour whose top row (buffer row h - 1) has another colour.
CQvImage* makePicture(int w, int h, QRgb body = qRgb(0, 0, 255), QRgb top = qRgb(255, 0, 0))
{
    auto* img = new CQvImage;
    img->width = w;
    img->height = h;
    img->bytesPerPixel = 3;
    // Allocates the buffer for the width, height and bytes per pixel set just before, so those
    // must be set first.
    img->EnsurePixels();
    for (int r = 0; r < h; ++r)
        for (int x = 0; x < w; ++x) {
            const QRgb c = r == h - 1 ? top : body;
            // Rows are addressed by Stride rather than by w × 3, and each pixel's bytes are
            // written blue, green, red.
            uint8_t* p = img->pixels + size_t(r) * img->Stride() + size_t(x) * 3;
            p[0] = uint8_t(qBlue(c));
            p[1] = uint8_t(qGreen(c));
            p[2] = uint8_t(qRed(c));
        }
    return img;
}

class ViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Each test gets an empty profile in its own temporary directory, so settings such as the
        // fit flag start unset.
        platform::Profile::setFileForTests(dir.filePath("profile.ini"));
        doc = std::make_unique<CVelmoraDoc>(dir.filePath("work"));
        view = std::make_unique<CVelmoraView>(*doc);
        // Commands are routed to the view first and then the document; router queries, executes
        // and menu actions all go through these targets.
        platform::CommandRouter::instance().setTargets({&view->commands, &doc->commands});
        view->resize(400, 400);
        view->show();
        view->OnInitialUpdate();
        settle();
    }
    void TearDown() override
    {
        // The router is emptied before the view and document are destroyed, so it holds no targets
        // that are gone.
        platform::CommandRouter::instance().setTargets({});
        view.reset();
        doc.reset();
        platform::Profile::setFileForTests({});
    }
    // Replaces the shown picture as a command would.
    void show(CQvImage* img)
    {
        // The old picture is deleted before the new pointer is stored, and the zoom is updated
        // before the scroll sizes, in the order a command would use.
        delete doc->viewImage;
        doc->viewImage = img;
        view->UpdateZoom();
        view->UpdateScrollSizes();
        settle();
    }
    // Converted to RGB32 so that pixels compare directly with qRgb values.
    QImage grab() { return view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    QTemporaryDir dir;
    std::unique_ptr<CVelmoraDoc> doc;
    std::unique_ptr<CVelmoraView> view;
};

} // namespace

TEST_F(ViewTest, FitAndActualSizeZoomAndScrollSizes)
{
    struct Case {
        int w, h;
        float fitZoom;
    };
    // The fit zoom is the smaller of 400 / w and 400 / h: 200 × 100 gives 2 and 4, so 2; 100 × 300
    // gives 4 and 1.33, so 1.33; 800 × 600 gives 0.5 and 0.67, so 0.5.
    const Case cases[] = {
        {200, 100, 2.0f},         // smaller than the pane: enlarged (width ratio 2, height ratio 4)
        {100, 300, 400.0f / 300},  // height decides
        {800, 600, 0.5f},         // larger: reduced, the scroll bars go away
        {400, 400, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        show(makePicture(c.w, c.h));
        ASSERT_EQ(view->fitToWindow, 0);
        EXPECT_EQ(view->zoom, 1.0f);
        // At actual size the scroll area is one less than the picture each way, e.g. 199 × 99 for
        // a 200 × 100 picture.
        EXPECT_EQ(view->ScrollTotalSize(), QSize(c.w - 1, c.h - 1));
        // Scroll-bar ranges update through queued events, so the test waits for each maximum to
        // equal the total size minus the viewport, never below 0.
        ASSERT_TRUE(waitFor([&] {
            return view->horizontalScrollBar()->maximum() ==
                       std::max(0, c.w - 1 - view->viewport()->width()) &&
                   view->verticalScrollBar()->maximum() == std::max(0, c.h - 1 - view->viewport()->height());
        }));
        const core::Rect actual = view->GetImageRect();
        // At actual size the drawn rectangle starts at the origin and is the picture clipped to
        // the viewport.
        EXPECT_EQ(actual, (core::Rect{0, 0, std::min(c.w, view->viewport()->width()),
                                      std::min(c.h, view->viewport()->height())}));

        view->OnViewFit();
        EXPECT_EQ(view->fitToWindow, 1);
        // Fitting leaves nothing to scroll.
        EXPECT_EQ(view->ScrollTotalSize(), QSize(0, 0));
        // Once the scroll bars have gone and the resize has settled, the whole pane counts.
        ASSERT_TRUE(waitFor([&] { return view->viewport()->size() == QSize(400, 400) && view->zoom == c.fitZoom; }))
            << view->zoom;
        EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
        const core::Rect fitted = view->GetImageRect();
        // The fitted rectangle is the picture times the zoom, truncated and capped at 400: 100 ×
        // 300 at 400/300 gives 133 × 400.
        EXPECT_EQ(fitted.width(), std::min(400, int(c.w * double(c.fitZoom))));
        EXPECT_EQ(fitted.height(), std::min(400, int(c.h * double(c.fitZoom))));

        view->OnViewActualSize();
        EXPECT_EQ(view->fitToWindow, 0);
        EXPECT_EQ(view->zoom, 1.0f);
        EXPECT_EQ(view->ScrollTotalSize(), QSize(c.w - 1, c.h - 1));
    }
}

TEST_F(ViewTest, MissingOrEmptyPictureMeansNoPicture)
{
    // Both a null picture and a default-constructed one without pixels count as no picture.
    for (CQvImage* img : {static_cast<CQvImage*>(nullptr), new CQvImage}) {
        show(img);
        // Fit is forced on directly, to check that even the fit path keeps zoom 1 when there is no
        // picture.
        view->fitToWindow = 1;
        view->UpdateZoom();
        view->UpdateScrollSizes();
        EXPECT_EQ(view->zoom, 1.0f);
        EXPECT_EQ(view->ScrollTotalSize(), QSize(0, 0));
        EXPECT_TRUE(view->GetImageRect().isEmpty());
        view->fitToWindow = 0;
        view->UpdateScrollSizes();
        EXPECT_EQ(view->ScrollTotalSize(), QSize(0, 0));
        // Only grey is drawn.
        const QImage shot = grab();
        EXPECT_EQ(shot.pixel(0, 0), qRgb(128, 128, 128));
        EXPECT_EQ(shot.pixel(399, 399), qRgb(128, 128, 128));
    }
}

TEST_F(ViewTest, FitSettingIsWrittenOnlyOnChange)
{
    show(makePicture(20, 10));
    // Asking for actual size when already at actual size writes nothing, so the key stays absent.
    view->OnViewActualSize();   // already at actual size: nothing written
    EXPECT_FALSE(platform::Profile::contains("view", "sFit"));
    view->OnViewFit();
    EXPECT_EQ(platform::Profile::getString("view", "sFit"), "TRUE");
    // A marker that neither command writes, to show that a repeated fit leaves the profile alone.
    platform::Profile::writeString("view", "sFit", "untouched");
    const float zoom = view->zoom;
    view->OnViewFit();          // already fitting
    EXPECT_EQ(platform::Profile::getString("view", "sFit"), "untouched");
    EXPECT_EQ(view->zoom, zoom);
    view->OnViewActualSize();
    EXPECT_EQ(platform::Profile::getString("view", "sFit"), "FALSE");

    // A new document keeps the fit mode but starts at zoom 1 with the capture defaults.
    view->OnViewFit();
    view->captureActive = view->captureRunning = view->captureRangeShown = 1;
    view->capturePrefix = "x";
    view->displayMode = 2;
    // OnInitialUpdate keeps fitToWindow and displayMode but resets the zoom to 1 and the capture
    // fields to the values checked below.
    view->OnInitialUpdate();
    EXPECT_EQ(view->fitToWindow, 1);
    EXPECT_EQ(view->displayMode, 2);
    EXPECT_EQ(view->zoom, 1.0f);
    EXPECT_EQ(view->ScrollTotalSize(), QSize(10, 10));
    EXPECT_EQ(view->captureActive, 0);
    EXPECT_EQ(view->captureRunning, 0);
    EXPECT_EQ(view->captureRangeShown, 0);
    EXPECT_EQ(view->capturePrefix, "pic_");
    EXPECT_EQ(view->captureRect, (core::Rect{0, 0, 300, 240}));
    EXPECT_EQ(view->captureIntervalMs, 1000);
    EXPECT_EQ(view->firstTick, 1);
}

TEST_F(ViewTest, PaneShowsTheTopRowAtTheTop)
{
    // Blue picture whose top row alone is red.
    show(makePicture(40, 30));
    QImage shot = grab();
    // At zoom 1 the 40 × 30 picture fills pane columns 0 to 39 and rows 0 to 29, with pane row 0
    // red because buffer row 29 is the picture's top.
    EXPECT_EQ(shot.pixel(5, 0), qRgb(255, 0, 0));
    EXPECT_EQ(shot.pixel(5, 1), qRgb(0, 0, 255));
    EXPECT_EQ(shot.pixel(39, 29), qRgb(0, 0, 255));
    EXPECT_EQ(shot.pixel(40, 5), qRgb(128, 128, 128));   // beyond the picture: grey
    EXPECT_EQ(shot.pixel(5, 30), qRgb(128, 128, 128));

    // Fitted 40 × 30 into 400 × 400 is zoom 10: the top row is ten pane rows high.
    view->OnViewFit();
    // 400 / 40 = 10 is smaller than 400 / 30, so the fitted picture is 400 × 300 and pane rows
    // from 300 down are grey.
    ASSERT_EQ(view->zoom, 10.0f);
    shot = grab();
    EXPECT_EQ(shot.pixel(200, 0), qRgb(255, 0, 0));
    EXPECT_EQ(shot.pixel(200, 9), qRgb(255, 0, 0));
    EXPECT_EQ(shot.pixel(200, 10), qRgb(0, 0, 255));
    EXPECT_EQ(shot.pixel(399, 299), qRgb(0, 0, 255));
    EXPECT_EQ(shot.pixel(200, 300), qRgb(128, 128, 128));
}

TEST_F(ViewTest, ActualSizeDrawsThePartInViewWhenScrolled)
{
    show(makePicture(1000, 900));
    // 1000 × 900 is larger than the pane, so a vertical range appears once layout has settled.
    ASSERT_TRUE(waitFor([&] { return view->verticalScrollBar()->maximum() > 0; }));
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    settle();
    const QImage shot = grab();
    // The bottom of the picture is in view: the red top row is scrolled away.
    EXPECT_EQ(shot.pixel(5, 0), qRgb(0, 0, 255));
    // Scrolling back to 0 shows that the drawn part follows the scroll value in both directions.
    view->verticalScrollBar()->setValue(0);
    settle();
    EXPECT_EQ(grab().pixel(5, 0), qRgb(255, 0, 0));
}

// A paint that arrives while an editing command runs (its progress drains events) must not
// recompose a changed layer over the pixels the command is writing; the repaint after it does.
TEST_F(ViewTest, APaintDuringAnEditingCommandLeavesThePixelsAndTheOneAfterItRecomposes)
{
    // Both the fitted and the actual-size drawing paths are checked.
    for (const bool fitted : {true, false}) {
        SCOPED_TRACE(fitted ? "fitted" : "actual size");
        CQvImage* pic = makePicture(8, 6, qRgb(10, 20, 30), qRgb(10, 20, 30));
        // Base, overlay and mask layers of the picture's size; a recompose writes pixels from
        // them, so with the base at 200 and an all-base mask every byte becomes 200.
        pic->basePixels = CQvImage::AllocPictureBuffer(8, 6);
        pic->overPixels = CQvImage::AllocPictureBuffer(8, 6);
        pic->maskPixels = CQvImage::AllocPictureBuffer(8, 6);
        const size_t bytes = pic->BufferSize();
        std::fill(pic->basePixels, pic->basePixels + bytes, uint8_t(200));
        std::fill(pic->maskPixels, pic->maskPixels + bytes, uint8_t(0));   // all base
        pic->overDirty = 1;
        show(pic);
        fitted ? view->OnViewFit() : view->OnViewActualSize();
        settle();
        // The first paint above found nothing running and recomposed; the command's own
        // pixels are written after it, with a layer changed again.
        std::fill(pic->pixels, pic->pixels + bytes, uint8_t(77));
        pic->overDirty = 1;

        // While editStepRunning is set, a paint must draw the current pixels as they stand.
        doc->editStepRunning = true;
        view->viewport()->repaint();
        EXPECT_EQ(pic->pixels[0], 77);
        EXPECT_EQ(pic->pixels[bytes - 1], 77);
        // The dirty flag stays set, so the layer change is left for the next paint rather than
        // lost.
        EXPECT_EQ(pic->overDirty, 1);
        EXPECT_EQ(grab().pixel(0, 0), qRgb(77, 77, 77));

        doc->editStepRunning = false;
        view->viewport()->repaint();
        // With the flag cleared the paint recomposes: the pixels become the base's 200 and the
        // dirty flag is cleared.
        EXPECT_EQ(pic->pixels[0], 200);
        EXPECT_EQ(pic->overDirty, 0);
        EXPECT_EQ(grab().pixel(0, 0), qRgb(200, 200, 200));
    }
}

TEST_F(ViewTest, ContextMenuItemsAndTheirEnabling)
{
    // The caller owns the returned menu, hence the unique_ptr.
    std::unique_ptr<QMenu> menu(view->CreateContextMenu());
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 4);
    EXPECT_EQ(actions[0]->text(), QString::fromUtf8("画面にフィット"));
    // Each action's data carries the command id it is routed with.
    EXPECT_EQ(actions[0]->data().toInt(), res::ID_VIEW_FIT);
    EXPECT_EQ(actions[1]->text(), QString::fromUtf8("等倍で表示"));
    EXPECT_EQ(actions[1]->data().toInt(), res::ID_VIEW_ACTUAL_SIZE);
    EXPECT_TRUE(actions[2]->isSeparator());
    EXPECT_EQ(actions[3]->text(), QString::fromUtf8("コマ画像を補正して保存..."));
    EXPECT_EQ(actions[3]->data().toInt(), res::ID_TILE_SAVE_CORRECTED);

    // Without a picture fit and actual size are disabled.
    platform::CommandRouter::instance().refresh();
    EXPECT_FALSE(actions[0]->isEnabled());
    EXPECT_FALSE(actions[1]->isEnabled());

    show(makePicture(20, 10));
    platform::CommandRouter::instance().refresh();
    EXPECT_TRUE(actions[0]->isEnabled());
    EXPECT_TRUE(actions[1]->isEnabled());
    EXPECT_FALSE(actions[0]->isChecked());
    // With fitToWindow at 0 the actual-size item is checked and the fit item is not.
    EXPECT_TRUE(actions[1]->isChecked());

    actions[0]->trigger();   // routed like a menu choice
    EXPECT_EQ(view->fitToWindow, 1);
    EXPECT_TRUE(actions[0]->isChecked());
    EXPECT_FALSE(actions[1]->isChecked());
}

TEST_F(ViewTest, RightClickShowsTheMenuOnlyWithAPictureAndNoCapture)
{
    auto rightClick = [&] {
        QStringList shown;
        // The zero-delay timer runs once the press has been dispatched; it records the open
        // popup's item texts and closes it, so no menu stays open for the next click.
        QTimer::singleShot(0, [&] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                if (auto* m = qobject_cast<QMenu*>(popup))
                    for (QAction* a : m->actions())
                        shown << a->text();
                popup->close();
            }
        });
        const QPointF at(10, 10);
        QMouseEvent press(QEvent::MouseButtonPress, at, view->viewport()->mapToGlobal(at), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &press);
        settle();
        return shown;
    };
    // With no popup open the timer finds nothing and the list stays empty.
    EXPECT_TRUE(rightClick().isEmpty());   // no picture

    show(makePicture(20, 10));
    // A nonzero captureActive suppresses the menu even when there is a picture.
    view->captureActive = 1;
    EXPECT_TRUE(rightClick().isEmpty());   // a timed capture is active

    view->captureActive = 0;
    const QStringList items = rightClick();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0], QString::fromUtf8("画面にフィット"));
}

TEST_F(ViewTest, DisplayModesNeedTheCompositeMode)
{
    auto& router = platform::CommandRouter::instance();
    CQvImage* img = makePicture(20, 10);
    img->maskPixels = CQvImage::AllocPictureBuffer(20, 10);
    std::fill(img->maskPixels, img->maskPixels + img->BufferSize(), uint8_t(60));
    show(img);

    // Outside composite mode the display commands are disabled and refused, and the display mode
    // stays 4, the value the composite command sets below.
    EXPECT_FALSE(router.query(res::ID_DISPLAY_MASK).enabled);
    EXPECT_FALSE(router.execute(res::ID_DISPLAY_MASK));
    EXPECT_EQ(view->displayMode, 4);

    // Setting compositeMode on the document is enough for the display commands to become enabled.
    doc->compositeMode = 1;
    const struct {
        int id, mode;
    } table[] = {{res::ID_DISPLAY_BASE, 1}, {res::ID_DISPLAY_OVERLAY, 2}, {res::ID_DISPLAY_MASK, 3},
                 {res::ID_DISPLAY_COMPOSITE, 4}};
    for (const auto& t : table) {
        EXPECT_TRUE(router.execute(t.id));
        EXPECT_EQ(view->displayMode, t.mode);
        for (const auto& other : table)
            EXPECT_EQ(router.query(other.id).check, other.id == t.id ? 1 : 0);
    }

    router.execute(res::ID_DISPLAY_MASK);
    settle();
    // Mask mode shows each mask byte as a grey level: 60 is drawn as (60, 60, 60).
    EXPECT_EQ(grab().pixel(3, 3), qRgb(60, 60, 60));
    router.execute(res::ID_DISPLAY_BASE);   // no base layer: grey only
    settle();
    EXPECT_EQ(grab().pixel(3, 3), qRgb(128, 128, 128));
    doc->compositeMode = 0;
}

TEST_F(ViewTest, UnhandledViewCommandsDoNothing)
{
    auto& router = platform::CommandRouter::instance();
    // Each of these ids is reported enabled and is accepted by execute, so the router treats them
    // as handled.
    for (int id : {32816, 32845, 32847, 32848, 32852, 32882, 32883}) {
        EXPECT_TRUE(router.query(id).enabled) << id;
        EXPECT_TRUE(router.execute(id)) << id;
    }
}

namespace {

// The main window with its view, for the mouse tools that read the frame's tool type.
class MouseToolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        platform::Profile::setFileForTests(dir.filePath("profile.ini"));
        doc = std::make_unique<CVelmoraDoc>(dir.filePath("work"));
        // The frame creates the view and holds the drawing tool that the mouse handlers read; the
        // view pointer is taken from it.
        frame = std::make_unique<CMainFrame>(*doc);
        frame->resize(1000, 700);
        frame->show();
        view = frame->GetView();
        view->OnInitialUpdate();
        // The picture is assigned directly rather than through a command, then zoom and scroll
        // sizes are updated in the same order as in the view tests.
        doc->viewImage = makePicture(60, 100);
        view->UpdateZoom();
        view->UpdateScrollSizes();
        settle();
        // The viewport must hold the whole 60 × 100 picture, so at zoom 1 with no scrolling a pane
        // point is the same picture point.
        ASSERT_GE(view->viewport()->width(), 60);
        ASSERT_GE(view->viewport()->height(), 100);
    }
    void TearDown() override
    {
        // view is not deleted here: it was obtained from the frame, and only the frame is reset.
        frame.reset();
        doc.reset();
        platform::Profile::setFileForTests({});
    }
    void send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        // The global position is mapped from the viewport so it matches where the local point lies
        // on screen.
        QMouseEvent e(type, QPointF(at), QPointF(view->viewport()->mapToGlobal(at)), button, buttons,
                      Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &e);
    }
    void drag(QPoint from, QPoint to)
    {
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        // A single move between press and release, reporting the left button as held.
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    std::vector<uint8_t> mask() const
    {
        const CQvImage* img = doc->viewImage;
        // An empty vector means no mask was ever allocated, which the tests use to mean nothing
        // was applied.
        if (!img->maskPixels)
            return {};
        return {img->maskPixels, img->maskPixels + img->BufferSize()};
    }

    QTemporaryDir dir;
    std::unique_ptr<CVelmoraDoc> doc;
    std::unique_ptr<CMainFrame> frame;
    CVelmoraView* view = nullptr;
};

} // namespace

TEST_F(MouseToolTest, ToolsApplyTheirMaskOperationWithFlippedRows)
{
    // Drag from pane point (10, 20) to (40, 70) on a 60 × 100 picture at actual size.
    const int h = 100;
    const QPoint s(10, 20), e(40, 70);
    // Indexed by tool number, with no operation for tool 0. The ramp and radial tools receive rows
    // flipped as h - y, e.g. start row 20 becomes 80 and end row 70 becomes 30, while the
    // rectangle and ellipse regions take the pane coordinates unflipped.
    const std::function<void(CQvImage&)> expected[] = {
        nullptr,
        [&](CQvImage& r) { r.SetMaskRampH(s.x(), e.x(), 0, 255); },
        [&](CQvImage& r) { r.SetMaskRampV(h - s.y(), h - e.y(), 0, 255); },
        [&](CQvImage& r) { r.SetMaskRampLine(s.x(), h - s.y(), e.x(), h - e.y(), 0, 255); },
        [&](CQvImage& r) { r.SetMaskRadial(s.x(), h - s.y(), e.x(), h - e.y(), 0, 255); },
        [&](CQvImage& r) { r.SetMaskRegion(core::RectRegion(s.x(), s.y(), e.x(), e.y())); },
        [&](CQvImage& r) { r.SetMaskRegion(core::EllipseRegion(s.x(), s.y(), e.x(), e.y())); },
        [&](CQvImage& r) { r.AddMaskRadial(s.x(), h - s.y(), e.x(), h - e.y(), 0, 255); },
        [&](CQvImage& r) { r.AddMaskRegion(core::RectRegion(s.x(), s.y(), e.x(), e.y())); },
        [&](CQvImage& r) { r.AddMaskRegion(core::EllipseRegion(s.x(), s.y(), e.x(), e.y())); },
    };
    for (int tool = 1; tool <= 9; ++tool) {
        SCOPED_TRACE(tool);
        // Each tool starts from the same mask level 200, so the previous tool's result does not
        // carry over.
        doc->viewImage->SetMaskLevel(200);   // the combining tools keep the smaller value
        std::unique_ptr<CQvImage> ref(makePicture(60, 100));
        ref->SetMaskLevel(200);
        // The reference picture gets the same operation called directly; the drag must leave
        // identical mask bytes.
        expected[tool](*ref);

        frame->drawingTool = tool;
        drag(s, e);
        ASSERT_NE(doc->viewImage->maskPixels, nullptr);
        EXPECT_EQ(mask(), std::vector<uint8_t>(ref->maskPixels, ref->maskPixels + ref->BufferSize()));
        // After the release the drag start is back at (0, 0) and the shown point at (-1, -1), the
        // state with no drag running.
        EXPECT_EQ(view->dragStart, QPoint(0, 0));
        EXPECT_EQ(view->dragShown, QPoint(-1, -1));
    }
}

TEST_F(MouseToolTest, VerticalDragFromRow10To50CallsTheRampWith90And50)
{
    frame->drawingTool = 2;
    drag(QPoint(5, 10), QPoint(5, 50));
    std::unique_ptr<CQvImage> ref(makePicture(60, 100));
    // With h = 100, rows 10 and 50 become 100 - 10 = 90 and 100 - 50 = 50.
    ref->SetMaskRampV(90, 50, 0, 255);
    EXPECT_EQ(mask(), std::vector<uint8_t>(ref->maskPixels, ref->maskPixels + ref->BufferSize()));
}

TEST_F(MouseToolTest, ReleaseWithoutPressAndToolZeroApplyNothing)
{
    frame->drawingTool = 2;
    // A release with no press before it applies nothing, so no mask is allocated.
    send(QEvent::MouseButtonRelease, QPoint(5, 50), Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(mask().empty());

    frame->drawingTool = 0;
    drag(QPoint(5, 10), QPoint(5, 50));
    EXPECT_TRUE(mask().empty());
    // Tool 0 does not even record the press as a drag start.
    EXPECT_EQ(view->dragStart, QPoint(0, 0));
}

TEST_F(MouseToolTest, RubberBandsShowDuringTheDragOnly)
{
    auto shot = [&] { return view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    // The rubber band inverts pixels: blue (0, 0, 255) becomes (255, 255, 0).
    const QRgb blue = qRgb(0, 0, 255), inverted = qRgb(255, 255, 0);

    frame->drawingTool = 2;
    send(QEvent::MouseButtonPress, QPoint(5, 10), Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, QPoint(30, 50), Qt::NoButton, Qt::LeftButton);
    // Vertical tool: the line runs down column 5, inverting the blue picture.
    QImage img = shot();
    // The vertical tool's line stays in the press column 5 although the mouse is at x 30, so
    // column 30 keeps its colour.
    EXPECT_EQ(img.pixel(5, 30), inverted);
    EXPECT_EQ(img.pixel(30, 30), blue);
    send(QEvent::MouseButtonRelease, QPoint(30, 50), Qt::LeftButton, Qt::NoButton);
    settle();
    doc->viewImage->FreeMask();   // show the picture itself again
    // After the release the band is no longer drawn.
    EXPECT_EQ(shot().pixel(5, 30), blue);

    // Rectangle tool: the outline covers columns 10..39 and rows 20..69, as a filled box would.
    frame->drawingTool = 5;
    send(QEvent::MouseButtonPress, QPoint(10, 20), Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, QPoint(40, 70), Qt::NoButton, Qt::LeftButton);
    // dragShown records the last point the band was drawn to.
    EXPECT_EQ(view->dragShown, QPoint(40, 70));
    img = shot();
    // The outline's edges are columns 10 and 39 and row 69; column 40, row 70 and the interior
    // point (25, 40) stay blue.
    EXPECT_EQ(img.pixel(10, 40), inverted);
    EXPECT_EQ(img.pixel(39, 40), inverted);
    EXPECT_EQ(img.pixel(25, 69), inverted);
    EXPECT_EQ(img.pixel(40, 40), blue);
    EXPECT_EQ(img.pixel(25, 70), blue);
    EXPECT_EQ(img.pixel(25, 40), blue);
    send(QEvent::MouseButtonRelease, QPoint(40, 70), Qt::LeftButton, Qt::NoButton);
}

TEST_F(MouseToolTest, PanePointsBecomePicturePointsByZoomAndScroll)
{
    // Picture point = trunc(pane point / zoom) + scroll position; the vertical ramp then
    // takes the rows as h - y.
    struct Case {
        int w, h;
        float zoom;
        QPoint scroll, press, release, start, end;
    };
    // At 2.5, 12/2.5 = 4.8 → 4, 27/2.5 = 10.8 → 10 and 77/2.5 = 30.8 → 30; at 0.4f, 9/0.4 = 22.5 →
    // 22, 7/0.4 = 17.5 → 17, and 30/0.4 falls just below 75, giving 74; at zoom 1 with scroll (37,
    // 53), press (10, 20) gives (47, 73) and release row 90 gives 143.
    const Case cases[] = {
        {60, 100, 2.5f, {0, 0}, {12, 27}, {12, 77}, {4, 10}, {4, 30}},
        {60, 100, 0.4f, {0, 0}, {9, 7}, {9, 30}, {22, 17}, {22, 74}},   // 0.4f is a little above 0.4
        {2000, 1500, 1.0f, {37, 53}, {10, 20}, {10, 90}, {47, 73}, {47, 143}},
    };
    frame->drawingTool = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "zoom " << c.zoom);
        delete doc->viewImage;
        doc->viewImage = makePicture(c.w, c.h);
        view->UpdateScrollSizes();
        settle();
        view->horizontalScrollBar()->setValue(c.scroll.x());
        view->verticalScrollBar()->setValue(c.scroll.y());
        // The scroll position must be taken exactly, not clamped, before the points are checked;
        // the 2000 × 1500 picture is large enough to scroll that far.
        ASSERT_EQ(view->ScrollPosition(), c.scroll);
        // The zoom is set directly after scrolling, with no UpdateZoom call, so the scroll sizes
        // stay as computed above.
        view->zoom = c.zoom;

        send(QEvent::MouseButtonPress, c.press, Qt::LeftButton, Qt::LeftButton);
        EXPECT_EQ(view->dragStart, c.start);
        send(QEvent::MouseMove, c.release, Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(view->dragCurrent, c.end);
        send(QEvent::MouseButtonRelease, c.release, Qt::LeftButton, Qt::NoButton);

        std::unique_ptr<CQvImage> ref(makePicture(c.w, c.h));
        // The ramp rows are flipped as before, h minus each picture row.
        ref->SetMaskRampV(c.h - c.start.y(), c.h - c.end.y(), 0, 255);
        EXPECT_EQ(mask(), std::vector<uint8_t>(ref->maskPixels, ref->maskPixels + ref->BufferSize()));
    }
}
