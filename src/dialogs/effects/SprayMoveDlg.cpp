/*
 * Runs the spray-move dialog as a whole-picture preview with a direction list and a radius slider,
 * set in one row near the bottom of a window sized to the screen. Each preview converts the radius
 * and the picked centre from picture pixels to pane pixels by the navigator's scale. In the
 * from-point direction a prompt is drawn on the pane, and a click and release in the navigator
 * sets the centre in picture pixels, y counted up from the bottom.
 */
#include "dialogs/effects/SprayMoveDlg.h"

#include "app/MainFrame.h"
#include "core/Numeric.h"
#include "dialogs/PaneWidget.h"
#include "dialogs/PreviewGeometry.h"
#include "dialogs/effects/SprayMovePreview.h"
#include "platform/DataExchange.h"
#include "resources/Ids.h"
#include "resources/SprayMoveTemplate.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QSlider>

#include <algorithm>

const char* const CSprayMoveDlg::kPrompt = "画像をクリックして中心を指定してください。";

namespace {

constexpr const char* kDirections[] = {"右から左へ", "左から右へ", "上から下へ",
                                       "下から上へ", "中心から周辺へ", "指定ポイントから周辺へ"};

// Below these the controls' row would leave the dialog on the left.
constexpr int kMinScreenWidth = 1024;
// The same size serves as the fallback area in LayOut.
constexpr int kMinScreenHeight = 700;
// The least room between the controls and OK, as between the list and the radius label;
// and between two rows.
constexpr int kControlGap = 30;
constexpr int kRowGap = 8;

} // namespace

CSprayMoveDlg::CSprayMoveDlg(QWidget* parent) : dialogs::PreviewDialog(res::SprayMoveTemplate(), parent)
{
    variant.kind = dialogs::PreviewKind::WholePicture;
    variant.sliderEdits = {{res::IDC_SLIDER1, res::IDC_VALUE_EDIT1}};
    auto* list = item<QComboBox>(res::IDC_SM_DIRECTION);
    for (const char* text : kDirections)
        list->addItem(QString::fromUtf8(text));
    // Every list change stores the index in direction and repaints.
    connect(list, &QComboBox::currentIndexChanged, this, [this](int index) {
        direction = index;
        RequestRepaint();
    });
}

CSprayMoveDlg::~CSprayMoveDlg() = default;

bool CSprayMoveDlg::OnInitDialog()
{
    dialogs::PreviewDialog::OnInitDialog();
    centerX = 0;
    centerY = 0;
    auto* slider = item<QSlider>(res::IDC_SLIDER1);
    slider->setRange(2, 300);
    slider->setValue(10);
    {
        // The blocker keeps this reset from reaching the handler above, so direction is set by
        // hand after it.
        QSignalBlocker quiet(item<QComboBox>(res::IDC_SM_DIRECTION));
        item<QComboBox>(res::IDC_SM_DIRECTION)->setCurrentIndex(0);
    }
    direction = 0;
    LayOut();
    return true;
}

void CSprayMoveDlg::LayOut()
{
    // Prefers the main frame's screen, then the primary screen, then a 1024 × 700 area at the
    // origin.
    QScreen* screen = g_pMainFrame ? g_pMainFrame->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    LayOutOn(screen ? screen->availableGeometry() : QRect(0, 0, kMinScreenWidth, kMinScreenHeight));
}

void CSprayMoveDlg::LayOutOn(const QRect& area)
{
    const int DW = area.width();
    const int DH = area.height();
    // Example: a 1920 × 1040 area gives a 1770 × 980 dialog, the row at y 910, the radius label at
    // 1190 and the buttons at 1550 and 1650.
    move(area.x() + 75, area.y() + 30);
    resize(DW - 150, DH - 60);

    // One row of controls near the bottom, each keeping its size; OK and Cancel keep their
    // distance from the right edge.
    const int y = DH - 130;
    const int sliderWidth = dialogTemplate.widget(res::IDC_SLIDER1)->width();
    const int listWidth = dialogTemplate.widget(res::IDC_SM_DIRECTION)->width();
    struct Place {
        int id;
        int x;
    };
    Place controls[] = {
        {res::IDC_SM_DIRECTION_LABEL, DW - 800 - listWidth},
        {res::IDC_SM_DIRECTION, DW - 760 - listWidth},
        {res::IDC_SM_RADIUS_LABEL, DW - 730},
        {res::IDC_SLIDER1, DW - 700},
        {res::IDC_VALUE_EDIT1, DW - 685 + sliderWidth},
    };
    const Place buttons[] = {{1, DW - 370}, {2, DW - 270}};
    int controlsY = y;
    if (DW < kMinScreenWidth || DH < kMinScreenHeight) {
        // A smaller screen would put the row's start off the dialog: the row starts at the
        // pane's left edge instead, and moves up above the buttons when it would reach them.
        const int shift = pane(variant.navigatorPane)->x() - controls[0].x;
        for (Place& c : controls)
            c.x += shift;
        const int controlsRight = controls[4].x + dialogTemplate.widget(res::IDC_VALUE_EDIT1)->width();
        // The row collides when the value edit's right edge comes within 30 pixels of the first
        // button; it then rises by its tallest widget, buttons included, plus 8.
        if (controlsRight + kControlGap > buttons[0].x) {
            int rowHeight = 0;
            for (const Place& c : controls)
                rowHeight = std::max(rowHeight, dialogTemplate.widget(c.id)->height());
            for (const Place& b : buttons)
                rowHeight = std::max(rowHeight, dialogTemplate.widget(b.id)->height());
            controlsY = y - rowHeight - kRowGap;
        }
    }
    for (const Place& c : controls)
        dialogTemplate.widget(c.id)->move(c.x, controlsY);
    for (const Place& b : buttons)
        dialogTemplate.widget(b.id)->move(b.x, y);

    // The pane keeps its corner, takes the client size less the controls' room and then
    // the picture's size scaled to fit, never beyond 1:1.
    dialogs::PaneWidget* p = pane(variant.navigatorPane);
    const int cw = width() - 36;
    // The height the raised row takes comes off the pane's room.
    const int ch = height() - 100 - (y - controlsY);
    int pw = cw, ph = ch;
    const int W = PictureWidth(), H = PictureHeight();
    if (W > 0 && H > 0) {
        // Example: cw 1734, ch 880 and a 4000 × 3000 picture give f near 0.293 and a pane of about
        // 1173 × 880; a 1000 × 600 picture stays 1000 × 600.
        const float f = std::min(float(cw) / float(W), float(ch) / float(H));
        if (f < 1.0f) {
            pw = core::truncToInt(double(f) * W);
            ph = core::truncToInt(double(f) * H);
        } else {
            pw = W;
            ph = H;
        }
    }
    // At least 1 × 1 even when no room is left.
    p->resize(std::max(pw, 1), std::max(ph, 1));
}

void CSprayMoveDlg::DoDataExchange(platform::DataExchange& dx) { dx.slider(res::IDC_SLIDER1, radius); }

float CSprayMoveDlg::Scale() const
{
    const dialogs::PaneWidget* p = pane(variant.navigatorPane);
    // 0 when there is no navigator pane, which makes the scaled radius and centre 0.
    return p ? preview::navigatorScale(p->width(), p->height(), PictureWidth(), PictureHeight()) : 0.0f;
}

void CSprayMoveDlg::RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                               preview::Progress* progress)
{
    // The copy is made on the first preview and reused by every later preview while it is held.
    if (!sourceCopy)
        sourceCopy = std::make_unique<preview::Buffer>(preview::spray_move::BottomUpCopy(source, w, h));
    const double f = Scale();
    // Truncates: radius 15 at scale 0.5 becomes 7.
    const auto scaled = [f](int v) { return core::truncToInt(double(v) * f); };
    preview::spray_move::SprayMovePreview(*sourceCopy, target, direction,
                                          scaled(item<QSlider>(res::IDC_SLIDER1)->value()), scaled(centerX),
                                          scaled(centerY), w, h, progress);
}

void CSprayMoveDlg::DrawAfterPanes()
{
    if (direction != kFromPoint)
        return;
    dialogs::PaneWidget* p = pane(variant.navigatorPane);
    if (!p)
        return;
    QImage img = p->image();
    if (img.isNull())
        return;
    {
        QPainter painter(&img);
        painter.setBackgroundMode(Qt::OpaqueMode);
        painter.setBackground(Qt::white);
        painter.setPen(Qt::black);
        painter.setFont(font());
        // The prompt sits on an opaque white band in the image's bottom 20 pixels, so it stays
        // readable over any picture.
        painter.drawText(QRect(2, img.height() - 20, img.width() - 2, 20), Qt::AlignLeft | Qt::AlignTop,
                         QString::fromUtf8(kPrompt));
    }
    p->setImage(img);
}

void CSprayMoveDlg::OnLButtonDown(const QPoint& point)
{
    // A click starts a pick only in the from-point direction.
    if (direction == kFromPoint)
        BeginCropDrag(point);
}

void CSprayMoveDlg::OnMouseMove(const QPoint&)
{
    // Repaints on each move while a pick is under way.
    if (direction == kFromPoint && IsDragging())
        RequestRepaint();
}

void CSprayMoveDlg::OnLButtonUp(const QPoint& point)
{
    if (!IsDragging())
        return;
    if (direction == kFromPoint) {
        const QRect r = NavigatorRect();
        const int W = PictureWidth(), H = PictureHeight();
        if (W > 0 && H > 0) {
            // The same fit factor as the pane's; example: a 400 × 300 navigator at (10, 10) over
            // an 800 × 600 picture gives f 0.5, and a release at (110, 60) sets centerX 200 and
            // centerY 600 − 100 = 500.
            const float f = std::min(float(r.width()) / float(W), float(r.height()) / float(H));
            if (f > 0.0f) {
                centerX = core::truncToInt(double(point.x() - r.left()) / double(f));
                centerY = H - core::truncToInt(double(point.y() - r.top()) / double(f));
            }
        }
    }
    // Ends the pick and repaints.
    dialogs::PreviewDialog::OnLButtonUp(point);
}
