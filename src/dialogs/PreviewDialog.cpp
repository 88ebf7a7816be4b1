/*
 * Runs the parameter dialogs' previews. Controls from the dialog template are wired to handlers,
 * and most of them end in RequestRepaint, which posts one repaint to the event loop. The repaint
 * paints the swatches, then the region or whole-picture preview, then a final hook. For a region
 * preview, the navigator shows the scaled picture with a red frame and the preview pane shows the
 * cropped region. A black memory copy and the pane's pixels are turned into preview buffers for
 * RunPreview. The variant settings choose the preview kind, the controls involved and how
 * dragging, sliders and the progress bar behave.
 */
#include "dialogs/PreviewDialog.h"

#include "core/Color.h"
#include "dialogs/PaneWidget.h"
#include "dialogs/PreviewGeometry.h"
#include "document/VelmoraDoc.h"
#include "image/QvImage.h"
#include "platform/DataExchange.h"
#include "platform/Profile.h"
#include "platform/Prompts.h"
#include "platform/WaitCursor.h"
#include "resources/Ids.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QRadioButton>
#include <QShowEvent>
#include <QSlider>

#include <algorithm>
#include <memory>

namespace dialogs {
namespace {

// These are the button ids of OK and Cancel; DoModal's results 1 and 2 use the same numbers.
constexpr int kOk = 1;
constexpr int kCancel = 2;

// Bar 1186 as a preview routine drives it.
class BarProgress : public preview::Progress {
public:
    // Holds the bar without owning it; RunRoutine creates one only around a single RunPreview
    // call.
    explicit BarProgress(QProgressBar* bar) : bar(bar) {}
    void setRange(int low, int high) override { bar->setRange(low, high); }
    void setPos(int pos) override { bar->setValue(pos); }
    int pos() const override { return bar->value(); }

private:
    QProgressBar* bar;
};

// Qt's inclusive right and bottom edges are avoided by adding the width and height:
// QRect(10,20,30,40) becomes {10,20,40,60}.
core::Rect toCore(const QRect& r) { return core::Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

// The red frame through its four corners, clipped to the image.
void drawFrame(QImage& img, const core::Rect& r)
{
    const QRgb red = qRgb(255, 0, 0);
    auto put = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < img.width() && y < img.height())
            img.setPixel(x, y, red);
    };
    // Both loops include r.right and r.bottom, so the lines pass through the corner points
    // themselves: the frame {2,2,5,4} colours columns 2..5 on rows 2 and 4. put skips points off
    // the image, so a frame partly outside still draws its visible part.
    for (int x = r.left; x <= r.right; ++x) {
        put(x, r.top);
        put(x, r.bottom);
    }
    for (int y = r.top; y <= r.bottom; ++y) {
        put(r.left, y);
        put(r.right, y);
    }
}

QImage blackImage(int w, int h)
{
    // A zero or negative size gives a null image, and the painting code tests for that before
    // drawing into it.
    QImage img(std::max(w, 0), std::max(h, 0), QImage::Format_RGB32);
    img.fill(Qt::black);
    return img;
}

} // namespace

void setRankRangeForRadius(QSlider& rankSlider, int r)
{
    // The window side is 2r+1, so radius 2 gives a 5 × 5 window of 25 pixels, the range 0..24 and
    // the middle rank 12 as the starting value.
    const int side = 2 * r + 1;
    rankSlider.setRange(0, side * side - 1);
    rankSlider.setValue(side * side / 2);
}

preview::Buffer bufferFromImage(const QImage& image)
{
    // Converting once to RGB32 lets each scan line be read as QRgb words, which are split into the
    // buffer's blue, green, red byte order.
    const QImage rgb = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    preview::Buffer b(rgb.width(), rgb.height());
    for (int y = 0; y < b.height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < b.width; ++x) {
            uint8_t* p = b.pixel(x, y);
            p[0] = uint8_t(qBlue(line[x]));
            p[1] = uint8_t(qGreen(line[x]));
            p[2] = uint8_t(qRed(line[x]));
        }
    }
    return b;
}

void copyBufferToImage(const preview::Buffer& buffer, QImage& image)
{
    // Only the overlap of the two sizes is copied; image pixels outside the buffer keep their
    // values.
    if (image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    const int w = std::min(buffer.width, image.width());
    const int h = std::min(buffer.height, image.height());
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = buffer.pixel(x, y);
            line[x] = qRgb(p[2], p[1], p[0]);
        }
    }
}

PreviewDialog::PreviewDialog(const res::DialogDef& templateTable, QWidget* parent) : QDialog(parent)
{
    // The widgets must exist before ConnectControls, because every item() lookup there finds them
    // through the template.
    dialogTemplate.build(this, templateTable);
    ConnectControls();
}

PreviewDialog::~PreviewDialog() = default;

void PreviewDialog::ConnectControls()
{
    // OK goes through the accept override, which validates the data before closing.
    if (auto* ok = item<QAbstractButton>(kOk))
        connect(ok, &QAbstractButton::clicked, this, &QDialog::accept);
    if (auto* cancel = item<QAbstractButton>(kCancel))
        connect(cancel, &QAbstractButton::clicked, this, &QDialog::reject);
    const res::DialogDef* def = dialogTemplate.definition();
    for (const res::ControlDef& c : def->controls) {
        const int id = c.id;
        if (c.kind == res::ControlKind::Slider) {
            auto* slider = item<QSlider>(id);
            if (!slider)
                continue;
            // valueChanged refreshes the slider's edit box on every change, including during
            // drags, without repainting. Keyboard and wheel moves repaint through OnSliderAction,
            // and mouse releases repaint through the event filter.
            connect(slider, &QSlider::valueChanged, this, [this, id] { ShowSliderPosition(id); });
            connect(slider, &QSlider::actionTriggered, this, [this, slider] { OnSliderAction(*slider); });
            slider->installEventFilter(this);
        } else if (c.kind == res::ControlKind::RadioButton) {
            if (auto* radio = item<QAbstractButton>(id))
                connect(radio, &QAbstractButton::clicked, this, [this, id] { OnClickedRadio(id); });
        } else if (c.kind == res::ControlKind::CheckBox) {
            if (auto* box = item<QAbstractButton>(id))
                connect(box, &QAbstractButton::clicked, this, [this, id] {
                    // Only the preview check box has behaviour here; other check boxes are
                    // connected but do nothing.
                    if (id == variant.previewCheck)
                        OnPreviewCheck();
                });
        }
    }
}

int PreviewDialog::DoModal()
{
    Initialize();
    // Initialize runs before exec so that control values are in place when the dialog is shown;
    // showEvent's own call is then skipped by the initialized flag.
    return exec() == QDialog::Accepted ? 1 : 2;
}

void PreviewDialog::Initialize()
{
    // DoModal and the first showEvent both call this, and only the first call runs OnInitDialog.
    if (initialized)
        return;
    initialized = true;
    OnInitDialog();
}

bool PreviewDialog::OnInitDialog()
{
    initialized = true;
    // The member values are pushed into the controls first, before the preview check is set and
    // the bar is shown or hidden.
    UpdateData(false);
    cropX = 0;
    cropY = 0;
    dragging = false;
    if (variant.previewCheck) {
        if (auto* box = item<QAbstractButton>(variant.previewCheck))
            box->setChecked(variant.previewCheckedAtOpen);
        if (variant.barFollowsCheck)
            OnPreviewCheck();
    }
    // Only whole-picture dialogs with a given pane position resize the navigator to the picture's
    // proportions, once, at initialisation.
    if (variant.kind == PreviewKind::WholePicture && variant.wholePanePosition)
        FitWholePane();
    return true;
}

bool PreviewDialog::UpdateData(bool saveAndValidate)
{
    // DoDataExchange is here empty; a false result from a saving exchange keeps the dialog open in
    // accept.
    return platform::updateData(this, saveAndValidate, [this](platform::DataExchange& dx) { DoDataExchange(dx); });
}

void PreviewDialog::accept()
{
    // When saving or validating the controls fails, the dialog stays open.
    if (!UpdateData(true))
        return;
    QDialog::accept();
}

void PreviewDialog::DoDataExchange(platform::DataExchange&) {}

void PreviewDialog::RunPreview(const preview::Buffer&, preview::Buffer&, int, int, preview::Progress*) {}

QString PreviewDialog::SliderText(int, int position) const { return QString::number(position); }

PaneWidget* PreviewDialog::pane(int id) const { return item<PaneWidget>(id); }

// ----- the picture

CQvImage* PreviewDialog::Picture()
{
    if (!g_pVelmoraDoc)
        return nullptr;
    CQvImage* pic = g_pVelmoraDoc->viewImage;
    // Without a document, a view image, pixels or a positive size there is no picture, and every
    // painter then draws only the empty looks.
    if (!pic || !pic->pixels || pic->width <= 0 || pic->height <= 0)
        return nullptr;
    return pic;
}

int PreviewDialog::PictureWidth()
{
    const CQvImage* pic = Picture();
    return pic ? pic->width : 0;
}

int PreviewDialog::PictureHeight()
{
    const CQvImage* pic = Picture();
    return pic ? pic->height : 0;
}

void PreviewDialog::FitWholePane()
{
    PaneWidget* p = pane(variant.navigatorPane);
    CQvImage* pic = Picture();
    if (!p || !pic)
        return;
    // The fitted size is computed from the pane's current size and the picture's size, and the
    // pane is moved to the variant's position.
    const preview::Size s = preview::fittedPane(p->width(), p->height(), pic->width, pic->height);
    p->setGeometry(variant.wholePanePosition->x(), variant.wholePanePosition->y(), s.width, s.height);
}

// ----- repaints

void PreviewDialog::RequestRepaint()
{
    // Requests made before the posted call runs merge into one repaint.
    if (repaintPending)
        return;
    repaintPending = true;
    // Queued, so the repaint runs after the current event (a slider release, a click, a mouse
    // move) has finished.
    QMetaObject::invokeMethod(this, &PreviewDialog::RunPendingRepaint, Qt::QueuedConnection);
}

void PreviewDialog::RunPendingRepaint()
{
    if (!repaintPending)
        return;
    repaintPending = false;
    // A dialog closed before its posted repaint ran shows nothing any more; running the
    // routine then would reseed the shared generator inside the command's random filter,
    // which pumps events between bands.
    if (!isVisible())
        return;
    RunPaintSequence();
}

void PreviewDialog::RunPaintSequence()
{
    // Swatches are painted first and the final hook runs last, around the kind-specific preview.
    DrawBeforePanes();
    CQvImage* pic = Picture();
    switch (variant.kind) {
    case PreviewKind::Region:
    case PreviewKind::RegionWithoutEffect:
    case PreviewKind::ClickMovedRegion:
        PaintRegion(pic);
        break;
    case PreviewKind::WholePicture:
        PaintWhole(pic);
        break;
    case PreviewKind::None:
        break;
    }
    DrawAfterPanes();
}

void PreviewDialog::DrawBeforePanes()
{
    for (const Swatch& s : variant.swatches) {
        PaneWidget* p = pane(s.id);
        if (!p)
            continue;
        QImage img = p->emptyLook();
        if (img.isNull())
            continue;
        const QColor c = SwatchColor(s.id);
        // coversFrame paints over the black frame too. Otherwise a 10 × 6 pane gets an 8 × 4 fill
        // at (1,1) inside the frame, and a pane 2 pixels or less on a side keeps its empty look.
        if (s.coversFrame)
            img.fill(c);
        else if (img.width() > 2 && img.height() > 2) {
            QPainter painter(&img);
            painter.fillRect(1, 1, img.width() - 2, img.height() - 2, c);
        }
        p->setImage(img);
    }
}

void PreviewDialog::DrawAfterPanes() {}

QColor PreviewDialog::SwatchColor(int) const { return Qt::white; }

bool PreviewDialog::PreviewChecked() const
{
    // A dialog without a preview check box always previews.
    if (!variant.previewCheck)
        return true;
    const auto* box = item<QAbstractButton>(variant.previewCheck);
    return box && box->isChecked();
}

void PreviewDialog::PaintRegion(CQvImage* pic)
{
    PaneWidget* nav = pane(variant.navigatorPane);
    PaneWidget* out = pane(variant.previewPane);
    if (!nav || !out)
        return;

    // Navigator: the scaled picture and the red frame around the region.
    QImage navImage = nav->emptyLook();
    if (pic && !navImage.isNull()) {
        // The same scale f is used to draw the picture and to place the red frame, so the frame
        // matches the scaled picture.
        const float f = preview::navigatorScale(nav->width(), nav->height(), pic->width, pic->height);
        {
            QPainter painter(&navImage);
            pic->DrawScaled(painter, f);
        }
        const core::Rect frame =
            preview::cropFrame(f, cropX, cropY, out->width(), out->height(), pic->width, pic->height);
        if (!frame.isEmpty())
            drawFrame(navImage, frame);
    }
    nav->setImage(navImage);

    // Region: into the black memory copy and into the pane, both at their top-left.
    const int pw = out->width();
    const int ph = out->height();
    QImage memory = blackImage(pw, ph);
    QImage paneImage = out->emptyLook();
    core::Rect region;
    if (pic) {
        // The region is computed from the crop offset and the pane size, and stays empty when
        // there is no picture.
        region = preview::previewRegion(cropX, cropY, pw, ph, pic->width, pic->height);
        if (!region.isEmpty() && !memory.isNull()) {
            QPainter m(&memory);
            // The region is drawn at the top-left of both images. The memory copy stays black
            // around it, while the pane keeps its empty look there.
            pic->DrawRegion(m, region.left, region.top, region.right, region.bottom);
            QPainter p(&paneImage);
            pic->DrawRegion(p, region.left, region.top, region.right, region.bottom);
        }
    }
    out->setImage(paneImage);

    // The routine runs only for region kinds with an effect and only when the preview is checked.
    // A plain Region skips it while dragging, so a drag shows the unprocessed region until the
    // release repaints.
    const bool routineRuns = pic && !region.isEmpty() && variant.kind != PreviewKind::RegionWithoutEffect &&
                             (variant.kind == PreviewKind::ClickMovedRegion || !dragging) && PreviewChecked();
    if (!routineRuns)
        return;
    // For example, a 120 × 80 region in a 200 × 150 pane passes 120 × 80, or 200 × 150 when the
    // routine covers the pane.
    const int w = variant.routineCoversPane ? pw : region.width();
    const int h = variant.routineCoversPane ? ph : region.height();
    RunRoutine(memory, paneImage, w, h);
    // Set again so that the pane ends with the processed result; when the routine is skipped, the
    // earlier setImage is what the pane shows.
    out->setImage(paneImage);
}

void PreviewDialog::PaintWhole(CQvImage* pic)
{
    PaneWidget* nav = pane(variant.navigatorPane);
    if (!nav)
        return;
    const int w = nav->width();
    const int h = nav->height();
    QImage paneImage = nav->emptyLook();
    QImage memory = blackImage(w, h);
    if (pic && !memory.isNull()) {
        const float f = preview::navigatorScale(w, h, pic->width, pic->height);
        // The memory copy always gets the scaled picture, but the pane gets it only when
        // pictureInPane is set; otherwise the routine's target starts as the empty look.
        if (variant.pictureInPane) {
            QPainter p(&paneImage);
            pic->DrawScaled(p, f);
        }
        QPainter m(&memory);
        pic->DrawScaled(m, f);
    }
    nav->setImage(paneImage);
    // Dragging and an unchecked preview show the pane without the routine, just as for regions.
    if (!pic || memory.isNull() || dragging || !PreviewChecked())
        return;
    RunRoutine(memory, paneImage, w, h);
    nav->setImage(paneImage);
}

void PreviewDialog::RunRoutine(const QImage& memory, QImage& paneImage, int w, int h)
{
    const preview::Buffer source = bufferFromImage(memory);
    preview::Buffer target = bufferFromImage(paneImage);
    // The wait cursor and the bar adapter live until the function returns, which covers the
    // routine and the copy back.
    std::unique_ptr<platform::WaitCursor> cursor;
    if (variant.waitCursor)
        cursor = std::make_unique<platform::WaitCursor>();
    std::unique_ptr<BarProgress> progress;
    if (variant.progress)
        if (auto* bar = item<QProgressBar>(res::IDC_PROGRESS))
            progress = std::make_unique<BarProgress>(bar);
    // Controls are disabled during the routine and enabled again right after it, around the
    // RunPreview call only.
    if (variant.enableRoutine)
        EnableControls(false);
    RunPreview(source, target, w, h, progress.get());
    if (variant.enableRoutine)
        EnableControls(true);
    // The routine's target buffer goes back into paneImage, which the caller then sets on the
    // pane.
    copyBufferToImage(target, paneImage);
}

// ----- mouse

QRect PreviewDialog::NavigatorRect() const
{
    const PaneWidget* nav = pane(variant.navigatorPane);
    // The geometry is in the dialog's coordinates, which are also those of the mouse events,
    // because panes let presses through to the dialog.
    return nav ? nav->geometry() : QRect();
}

bool PreviewDialog::BeginCropDrag(const QPoint& point)
{
    const core::Rect r = toCore(NavigatorRect());
    // A press counts only inside the navigator, using exclusive right and bottom edges.
    if (point.x() < r.left || point.x() >= r.right || point.y() < r.top || point.y() >= r.bottom)
        return false;
    dragging = true;
    return true;
}

void PreviewDialog::MoveCropTo(const QPoint& point)
{
    const PaneWidget* out = pane(variant.previewPane);
    if (!out)
        return;
    // The crop offset is derived from the pointer, the navigator rectangle, the picture size and
    // the preview pane size, and replaces the previous offset.
    const preview::Crop c = preview::cropFromPointer(point.x(), point.y(), toCore(NavigatorRect()), PictureWidth(),
                                                     PictureHeight(), out->width(), out->height());
    cropX = c.x;
    cropY = c.y;
}

void PreviewDialog::OnLButtonDown(const QPoint& point)
{
    // Only the region kinds start a drag on press; ClickMovedRegion acts on the release instead.
    if (variant.kind == PreviewKind::Region || variant.kind == PreviewKind::RegionWithoutEffect)
        BeginCropDrag(point);
}

void PreviewDialog::OnMouseMove(const QPoint& point)
{
    // Moves without a drag are ignored; each drag move repaints, merged by RequestRepaint.
    if (!dragging)
        return;
    MoveCropTo(point);
    RequestRepaint();
}

void PreviewDialog::OnLButtonUp(const QPoint& point)
{
    // For click-moved regions, a release inside the navigator moves the crop, and the dialog
    // repaints only when the offset actually changed.
    if (variant.kind == PreviewKind::ClickMovedRegion) {
        const core::Rect r = toCore(NavigatorRect());
        if (point.x() < r.left || point.x() >= r.right || point.y() < r.top || point.y() >= r.bottom)
            return;
        const int oldX = cropX;
        const int oldY = cropY;
        MoveCropTo(point);
        if (cropX != oldX || cropY != oldY)
            RequestRepaint();
        return;
    }
    if (!dragging)
        return;
    // dragging is cleared before the repaint so that PaintRegion runs the routine for the final
    // position.
    dragging = false;
    MoveCropTo(point);
    RequestRepaint();
}

void PreviewDialog::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(event->position().toPoint());
    // The event still reaches QDialog after the handler.
    QDialog::mousePressEvent(event);
}

void PreviewDialog::mouseMoveEvent(QMouseEvent* event)
{
    OnMouseMove(event->position().toPoint());
    QDialog::mouseMoveEvent(event);
}

void PreviewDialog::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonUp(event->position().toPoint());
    QDialog::mouseReleaseEvent(event);
}

void PreviewDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous shows, such as a restore by the window system, are ignored. Only the first show
    // initialises, fills the slider edit boxes and requests the first repaint.
    if (event->spontaneous() || shownOnce)
        return;
    shownOnce = true;
    Initialize();
    for (const auto& [slider, edit] : variant.sliderEdits)
        ShowSliderPosition(slider);
    RequestRepaint();
}

void PreviewDialog::hideEvent(QHideEvent* event)
{
    // A hidden dialog drops its drag and its held slider, so a release that happens elsewhere
    // cannot leave them set.
    dragging = false;
    mouseHeldSlider = nullptr;
    QDialog::hideEvent(event);
}

void PreviewDialog::changeEvent(QEvent* event)
{
    // Losing activation likewise drops the drag and the held slider.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        dragging = false;
        mouseHeldSlider = nullptr;
    }
    QDialog::changeEvent(event);
}

// A slider's release after a thumb drag or a groove click.
bool PreviewDialog::eventFilter(QObject* watched, QEvent* event)
{
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool release = event->type() == QEvent::MouseButtonRelease;
    if ((press || release) && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (auto* slider = qobject_cast<QSlider*>(watched)) {
            // A press marks the slider as held by the mouse, which makes OnSliderAction wait. A
            // release clears the mark and posts the repaint hook.
            mouseHeldSlider = press ? slider : nullptr;
            if (release) {
                const int id = platform::DialogTemplate::idOf(slider);
                // After the slider has taken the release and settled its position.
                QMetaObject::invokeMethod(this, [this, id] { OnReleasedCaptureSlider(id); }, Qt::QueuedConnection);
            }
        }
    }
    // The event is not consumed, so the slider still handles the press and release itself.
    return QDialog::eventFilter(watched, event);
}

// Keys and the wheel move a slider without a release, so such a move asks for the repaint a
// release would; a move under the mouse waits for the release.
void PreviewDialog::OnSliderAction(const QSlider& slider)
{
    // Thumb drags and groove presses are repainted by the release seen in eventFilter instead.
    if (slider.isSliderDown() || &slider == mouseHeldSlider)
        return;
    // The action has moved the position; the value follows it after this signal.
    if (slider.sliderPosition() == slider.value())
        return;
    RequestRepaint();
}

// ----- controls

void PreviewDialog::ShowSliderPosition(int sliderId)
{
    const auto* slider = item<QSlider>(sliderId);
    // A hidden slider leaves its edit boxes unchanged.
    if (!slider || slider->isHidden())
        return;
    // Every edit box paired with this slider gets the text SliderText gives for the value, which
    // by default is the plain number.
    for (const auto& [s, edit] : variant.sliderEdits)
        if (s == sliderId)
            if (auto* e = item<QLineEdit>(edit))
                e->setText(SliderText(sliderId, slider->value()));
}

// The release and the radio click go through OnSliderReleased and OnOptionClicked, which by
// default just request a repaint.
void PreviewDialog::OnReleasedCaptureSlider(int) { OnSliderReleased(); }

void PreviewDialog::OnSliderReleased() { RequestRepaint(); }

void PreviewDialog::OnClickedRadio(int) { OnOptionClicked(); }

void PreviewDialog::OnOptionClicked() { RequestRepaint(); }

void PreviewDialog::OnPreviewCheck()
{
    // The bar is handled here only when it follows the check box; otherwise its visibility is left
    // as it is.
    if (!variant.barFollowsCheck)
        return;
    auto* bar = item<QProgressBar>(res::IDC_PROGRESS);
    if (!bar)
        return;
    // Checked: the bar's range is 0 to the preview pane's height (0..150 for a 150-pixel pane), it
    // restarts at 0 and is shown. Unchecked: it is hidden.
    if (PreviewChecked()) {
        const PaneWidget* out = pane(variant.previewPane);
        bar->setRange(0, out ? out->height() : 0);
        bar->setValue(0);
        bar->show();
    } else {
        bar->hide();
    }
}

std::vector<int> PreviewDialog::EnableList() const
{
    // An explicit list from the variant wins; otherwise the default order is Cancel, OK, the
    // preview check, the sliders in increasing id, both panes, and the bar when present.
    if (!variant.enableIds.empty())
        return variant.enableIds;
    std::vector<int> ids{kCancel, kOk};
    if (variant.previewCheck)
        ids.push_back(variant.previewCheck);
    std::vector<int> sliders;
    for (const res::ControlDef& c : dialogTemplate.definition()->controls)
        if (c.kind == res::ControlKind::Slider)
            sliders.push_back(c.id);
    std::sort(sliders.begin(), sliders.end());
    ids.insert(ids.end(), sliders.begin(), sliders.end());
    ids.push_back(variant.previewPane);
    ids.push_back(variant.navigatorPane);
    if (item<QProgressBar>(res::IDC_PROGRESS))
        ids.push_back(res::IDC_PROGRESS);
    return ids;
}

void PreviewDialog::EnableControls(bool enable)
{
    for (int id : EnableList())
        if (QWidget* w = dialogTemplate.widget(id))
            w->setEnabled(enable);
    // The dialog itself is also disabled, which also covers controls that are not in the list.
    setEnabled(enable);
}

// ----- colour choice

uint32_t PreviewDialog::ProfileColor(const QString& key, uint32_t defaultColor)
{
    // The colour is read as an int from the color section of the profile; with no entry the
    // default is returned.
    return uint32_t(platform::Profile::getInt(QStringLiteral("color"), key, int(defaultColor)));
}

std::optional<uint32_t> PreviewDialog::ChooseColor(const QString& key, uint32_t defaultColor)
{
    const uint32_t initial = ProfileColor(key, defaultColor);
    const std::optional<QColor> chosen = platform::prompts().color(
        QColor(core::colorRefRed(initial), core::colorRefGreen(initial), core::colorRefBlue(initial)));
    // Cancelling the prompt stores nothing and requests no repaint.
    if (!chosen)
        return std::nullopt;
    const uint32_t ref = core::makeColorRef(uint8_t(chosen->red()), uint8_t(chosen->green()), uint8_t(chosen->blue()));
    // The chosen colour is packed by core::makeColorRef, stored under the same key and returned
    // after a repaint is requested.
    platform::Profile::writeInt(QStringLiteral("color"), key, int(ref));
    RequestRepaint();
    return ref;
}

} // namespace dialogs
