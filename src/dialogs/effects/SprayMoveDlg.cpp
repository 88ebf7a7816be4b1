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
constexpr int kMinScreenHeight = 700;

} // namespace

CSprayMoveDlg::CSprayMoveDlg(QWidget* parent) : dialogs::PreviewDialog(res::SprayMoveTemplate(), parent)
{
    variant.kind = dialogs::PreviewKind::WholePicture;
    variant.sliderEdits = {{res::IDC_SLIDER1, res::IDC_VALUE_EDIT1}};
    auto* list = item<QComboBox>(res::IDC_SM_DIRECTION);
    for (const char* text : kDirections)
        list->addItem(QString::fromUtf8(text));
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
        QSignalBlocker quiet(item<QComboBox>(res::IDC_SM_DIRECTION));
        item<QComboBox>(res::IDC_SM_DIRECTION)->setCurrentIndex(0);
    }
    direction = 0;
    LayOut();
    return true;
}

void CSprayMoveDlg::LayOut()
{
    QScreen* screen = g_pMainFrame ? g_pMainFrame->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, kMinScreenWidth, kMinScreenHeight);
    const int DW = std::max(area.width(), kMinScreenWidth);
    const int DH = std::max(area.height(), kMinScreenHeight);
    move(area.x() + 75, area.y() + 30);
    resize(DW - 150, DH - 60);

    // One row of controls near the bottom, each keeping its size.
    const int y = DH - 130;
    const auto place = [this, y](int id, int x) {
        if (QWidget* w = dialogTemplate.widget(id))
            w->move(x, y);
    };
    const int sliderWidth = dialogTemplate.widget(res::IDC_SLIDER1)->width();
    const int listWidth = dialogTemplate.widget(res::IDC_SM_DIRECTION)->width();
    place(1, DW - 370);
    place(2, DW - 270);
    place(res::IDC_SM_RADIUS_LABEL, DW - 730);
    place(res::IDC_SLIDER1, DW - 700);
    place(res::IDC_VALUE_EDIT1, DW - 685 + sliderWidth);
    place(res::IDC_SM_DIRECTION, DW - 760 - listWidth);
    place(res::IDC_SM_DIRECTION_LABEL, DW - 800 - listWidth);

    // The pane keeps its corner, takes the client size less the controls' room and then
    // the picture's size scaled to fit, never beyond 1:1.
    dialogs::PaneWidget* p = pane(variant.navigatorPane);
    const int cw = width() - 36;
    const int ch = height() - 100;
    int pw = cw, ph = ch;
    const int W = PictureWidth(), H = PictureHeight();
    if (W > 0 && H > 0) {
        const float f = std::min(float(cw) / float(W), float(ch) / float(H));
        if (f < 1.0f) {
            pw = core::truncToInt(double(f) * W);
            ph = core::truncToInt(double(f) * H);
        } else {
            pw = W;
            ph = H;
        }
    }
    p->resize(std::max(pw, 1), std::max(ph, 1));
}

void CSprayMoveDlg::DoDataExchange(platform::DataExchange& dx) { dx.slider(res::IDC_SLIDER1, radius); }

float CSprayMoveDlg::Scale() const
{
    const dialogs::PaneWidget* p = pane(variant.navigatorPane);
    return p ? preview::navigatorScale(p->width(), p->height(), PictureWidth(), PictureHeight()) : 0.0f;
}

void CSprayMoveDlg::RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                               preview::Progress* progress)
{
    if (!sourceCopy)
        sourceCopy = std::make_unique<preview::Buffer>(preview::spray_move::BottomUpCopy(source, w, h));
    const double f = Scale();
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
        painter.drawText(QRect(2, img.height() - 20, img.width() - 2, 20), Qt::AlignLeft | Qt::AlignTop,
                         QString::fromUtf8(kPrompt));
    }
    p->setImage(img);
}

void CSprayMoveDlg::OnLButtonDown(const QPoint& point)
{
    if (direction == kFromPoint)
        BeginCropDrag(point);
}

void CSprayMoveDlg::OnMouseMove(const QPoint&)
{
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
