#pragma once
// Drives a parameter dialog on the preview frame as a user would: a document holding a
// generated picture, slider releases and arrow keys, button clicks, presses and drags in
// the panes, the pending repaints, the panes' images, the previewed region cut from the
// picture, and OK or Cancel under scripted prompts with a private profile.
#include "dialogs/PaneWidget.h"
#include "dialogs/PreviewDialog.h"
#include "dialogs/PreviewGeometry.h"
#include "document/VelmoraDoc.h"
#include "image/QvImage.h"
#include "platform/Profile.h"
#include "platform/ScriptedPrompts.h"
#include "support/TempFolder.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>

#include <memory>
#include <ostream>
#include <vector>

namespace testing_support {

// A picture whose every pixel differs from its neighbours in all three channels, so that
// a region, a flip or a shift of one pixel shows. Column x, buffer row r (0 = bottom).
inline CQvImage* MakeGeneratedPicture(int width, int height)
{
    auto* pic = new CQvImage(width, height, 0, 0, 0);
    pic->EnsurePixels();
    const size_t stride = pic->Stride();
    for (int r = 0; r < height; ++r)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = pic->pixels + size_t(r) * stride + size_t(x) * 3;
            p[0] = uint8_t(x * 5 + r * 3);
            p[1] = uint8_t((x * 11) ^ (r * 7));
            p[2] = uint8_t(40 + x + r * 13);
        }
    return pic;
}

class PreviewDialogDriver {
public:
    enum class Document { WithPicture, WithoutPicture, None };

    // A document holding a generated width × height picture (no picture when either is
    // 0 or `document` says so).
    explicit PreviewDialogDriver(int width = 64, int height = 48, Document document = Document::WithPicture)
        : scoped(prompts)
    {
        platform::Profile::setFileForTests(QString::fromStdString(folder.file("profile.ini")));
        if (document != Document::None) {
            doc = std::make_unique<CVelmoraDoc>(QString::fromStdString(folder.file("work")));
            if (document == Document::WithPicture && width > 0 && height > 0)
                doc->viewImage = MakeGeneratedPicture(width, height);
        }
    }
    ~PreviewDialogDriver()
    {
        doc.reset();
        platform::Profile::setFileForTests(QString());
    }
    PreviewDialogDriver(const PreviewDialogDriver&) = delete;
    PreviewDialogDriver& operator=(const PreviewDialogDriver&) = delete;

    CVelmoraDoc* document() const { return doc.get(); }
    CQvImage* picture() const { return doc ? doc->viewImage : nullptr; }

    // Opens the dialog as DoModal would, but without blocking, and runs its first paint.
    void open(dialogs::PreviewDialog& d)
    {
        dlg = &d;
        d.Initialize();
        d.show();
        runRepaints();
    }
    dialogs::PreviewDialog& dialog() const { return *dlg; }

    // Runs the posted handlers and the pending paint sequence.
    void runRepaints()
    {
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::processEvents();
            if (dlg && !dlg->RepaintPending() && i >= 2)
                break;
        }
    }

    // ----- controls
    QSlider* slider(int id) const { return dlg->item<QSlider>(id); }
    // The thumb dragged to `position` and the mouse released on the slider.
    void releaseSlider(int id, int position)
    {
        QSlider* s = slider(id);
        s->setValue(position);
        const QPointF at(s->width() / 2.0, s->height() / 2.0);
        QMouseEvent release(QEvent::MouseButtonRelease, at, s->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(s, &release);
        runRepaints();
    }
    void pressKey(int id, int key, int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(slider(id), &press);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
            QCoreApplication::sendEvent(slider(id), &release);
        }
        runRepaints();
    }
    // A radio button, check box or push button clicked.
    void click(int id)
    {
        dlg->item<QAbstractButton>(id)->click();
        runRepaints();
    }

    // ----- mouse, at points of a pane (dialog coordinates with the *At forms)
    QPoint inPane(int paneId, const QPoint& p) const { return dlg->pane(paneId)->geometry().topLeft() + p; }
    void pressAt(const QPoint& p) { mouse(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton); }
    void dragAt(const QPoint& p) { mouse(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton); }
    void releaseAt(const QPoint& p) { mouse(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton); }
    void press(int paneId, const QPoint& p) { pressAt(inPane(paneId, p)); }
    void drag(int paneId, const QPoint& p) { dragAt(inPane(paneId, p)); }
    void release(int paneId, const QPoint& p) { releaseAt(inPane(paneId, p)); }

    // ----- what the panes show
    QImage paneImage(int id) const { return dlg->pane(id)->image(); }
    // The w × h pixels at a pane's top-left corner.
    preview::Buffer paneBuffer(int id, int w, int h) const
    {
        return crop(dialogs::bufferFromImage(paneImage(id)), w, h);
    }
    static preview::Buffer crop(const preview::Buffer& b, int w, int h)
    {
        preview::Buffer out(w, h);
        for (int y = 0; y < h && y < b.height; ++y)
            for (int x = 0; x < w && x < b.width; ++x)
                std::copy(b.pixel(x, y), b.pixel(x, y) + 3, out.pixel(x, y));
        return out;
    }

    // The previewed region as the dialog sees it: the picture's rows cut at the crop,
    // row 0 at the top.
    core::Rect region(int previewPaneId = 1063) const
    {
        const dialogs::PaneWidget* p = dlg->pane(previewPaneId);
        const CQvImage* pic = dialogs::PreviewDialog::Picture();
        if (!p || !pic)
            return {};
        return preview::previewRegion(dlg->cropX, dlg->cropY, p->width(), p->height(), pic->width, pic->height);
    }
    preview::Buffer regionBuffer(int previewPaneId = 1063) const
    {
        const core::Rect r = region(previewPaneId);
        const CQvImage* pic = dialogs::PreviewDialog::Picture();
        preview::Buffer out(r.width(), r.height());
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x) {
                const uint8_t* p = pic->pixels + size_t(r.bottom - 1 - y) * pic->Stride() + size_t(r.left + x) * 3;
                std::copy(p, p + 3, out.pixel(x, y));
            }
        return out;
    }
    // The black memory copy of a whole-picture pane: the picture scaled to fit it.
    preview::Buffer scaledCopy(int paneId = 1064) const
    {
        const dialogs::PaneWidget* p = dlg->pane(paneId);
        QImage img(p->width(), p->height(), QImage::Format_RGB32);
        img.fill(Qt::black);
        if (CQvImage* pic = dialogs::PreviewDialog::Picture()) {
            QPainter painter(&img);
            pic->DrawScaled(painter, preview::navigatorScale(p->width(), p->height(), pic->width, pic->height));
        }
        return dialogs::bufferFromImage(img);
    }

    // ----- closing: 1 closed by OK, 2 by Cancel, 0 still open (a value was refused)
    int pressOk() { return close(1); }
    int pressCancel() { return close(2); }

    TempFolder folder{"kuorin-preview"};
    platform::ScriptedPrompts prompts;

private:
    int close(int button)
    {
        dlg->item<QAbstractButton>(button)->click();
        runRepaints();
        if (dlg->isVisible())
            return 0;
        return dlg->result() == QDialog::Accepted ? 1 : 2;
    }
    void mouse(QEvent::Type type, const QPoint& p, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent e(type, QPointF(p), QPointF(dlg->mapToGlobal(p)), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(dlg, &e);
        runRepaints();
    }

    platform::ScopedPrompts scoped;
    std::unique_ptr<CVelmoraDoc> doc;
    dialogs::PreviewDialog* dlg = nullptr;
};

// A slider's range and position.
struct SliderState {
    int low, high, pos;
    bool operator==(const SliderState&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const SliderState& s)
{
    return os << s.pos << " in " << s.low << " .. " << s.high;
}

inline SliderState stateOf(const PreviewDialogDriver& driver, int id)
{
    const QSlider* s = driver.slider(id);
    return {s->minimum(), s->maximum(), s->value()};
}

} // namespace testing_support
