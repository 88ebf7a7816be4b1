/*
 * Drives the light-source dialog for its three modes from a per-mode table. OnInitDialog sets the
 * caption and labels, loads the mode's colour from the profile, centres the light and derives the
 * slider ranges from the picture size. A press in the navigator starts a crop drag; the release
 * turns the pane point back into picture pixels, rows from the bottom, before the base class ends
 * the drag. RunPreview scales the centre and both positions by the same pane factor and calls the
 * mode's preview. The colour is held both as a colour reference and as three bytes.
 */
#include "dialogs/effects/LightSourceDlg.h"

#include "core/Color.h"
#include "core/Numeric.h"
#include "dialogs/PaneWidget.h"
#include "dialogs/PreviewGeometry.h"
#include "dialogs/effects/LightSourcePreview.h"
#include "platform/DataExchange.h"
#include "resources/Ids.h"
#include "resources/LightSourceTemplate.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>

#include <algorithm>
#include <cmath>

namespace {

// Texts and profile key of one mode.
struct ModeSetup {
    const char* caption;
    const char* sizeLabel;     // 1185
    const char* spreadLabel;   // 1184
    const char* group;         // 1204
    const char* key;
};

// Indexed by mode. The frame row has no spread label because its spread controls are hidden.
constexpr ModeSetup kModes[] = {
    {"光源を追加（球体）", "光源の大きさ", "拡散範囲", "光源の色", "Light1_kyu"},
    {"光源を追加（クロスレーザー）", "光源の大きさ", "拡散範囲", "光源の色", "Light1_cross"},
    {"額縁", "額縁の幅", nullptr, "額縁の色", "Light1_gaku"},
};

// Any mode outside 0..2 gives null; callers then keep the template's texts or fall back to mode 0.
const ModeSetup* setupOf(int mode) { return mode >= 0 && mode <= 2 ? &kModes[mode] : nullptr; }

// The colour-reference fallback handed to the profile lookup and to the colour chooser.
constexpr uint32_t kWhite = 0xFFFFFF;

} // namespace

CLightSourceDlg::CLightSourceDlg(QWidget* parent) : dialogs::PreviewDialog(res::LightSourceTemplate(), parent)
{
    // Previews the whole picture scaled into the pane, instead of a 1:1 region.
    variant.kind = dialogs::PreviewKind::WholePicture;
    variant.wholePanePosition = QPoint(30, 30);
    variant.sliderEdits = {{res::IDC_SLIDER1, res::IDC_VALUE_EDIT1}, {res::IDC_SLIDER2, res::IDC_VALUE_EDIT2}};
    // The single swatch is painted from SwatchColor, that is from the three colour bytes.
    variant.swatches = {dialogs::Swatch{res::IDC_COLOR_SWATCH, false}};
    connect(item<QAbstractButton>(res::IDC_LS_COLOR_BUTTON), &QAbstractButton::clicked, this,
            &CLightSourceDlg::OnColorButton);
}

CLightSourceDlg::~CLightSourceDlg() = default;

bool CLightSourceDlg::OnInitDialog()
{
    dialogs::PreviewDialog::OnInitDialog();
    // For an unknown mode the template's caption and labels stay as they are.
    if (const ModeSetup* m = setupOf(mode)) {
        setWindowTitle(QString::fromUtf8(m->caption));
        item<QLabel>(res::IDC_LABEL2)->setText(QString::fromUtf8(m->sizeLabel));
        if (m->spreadLabel)
            item<QLabel>(res::IDC_LABEL1)->setText(QString::fromUtf8(m->spreadLabel));
        item<QGroupBox>(res::IDC_LABEL3)->setTitle(QString::fromUtf8(m->group));
    }
    SetColor(ProfileColor(ColorKey(), kWhite));
    const int W = PictureWidth();
    const int H = PictureHeight();
    // Integer halves: a 641 × 481 picture gives a centre of 320, 240.
    centerX = W / 2;
    centerY = H / 2;
    auto* sizeSlider = item<QSlider>(res::IDC_SLIDER1);
    auto* spreadSlider = item<QSlider>(res::IDC_SLIDER2);
    // The frame has no halo, so the spread slider, its edit and its label are hidden. A 640 × 480
    // picture gives a width of 0..240 starting at 24.
    if (mode == 2) {
        for (int id : {res::IDC_SLIDER2, res::IDC_VALUE_EDIT2, res::IDC_LABEL1})
            if (QWidget* w = dialogTemplate.widget(id))
                w->hide();
        const int shorter = std::min(W, H);
        sizeSlider->setRange(0, shorter / 2);
        sizeSlider->setValue(shorter / 20);
    } else {
        // The diagonal, truncated. For 640 × 480, d = 800, giving a size of 0..80 at 40 and a
        // spread of 0..800 at 400.
        const int d = core::truncToInt(std::sqrt(double(W) * W + double(H) * H));
        sizeSlider->setRange(0, d / 10);
        spreadSlider->setRange(0, d);
        sizeSlider->setValue(d / 20);
        spreadSlider->setValue(d / 2);
    }
    return true;
}

void CLightSourceDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.slider(res::IDC_SLIDER1, lightSize);
    dx.slider(res::IDC_SLIDER2, spread);
}

QString CLightSourceDlg::ColorKey() const
{
    const ModeSetup* m = setupOf(mode);
    // An unknown mode reads and stores the light sphere's colour.
    return QString::fromUtf8(m ? m->key : kModes[0].key);
}

void CLightSourceDlg::SetColor(uint32_t color)
{
    // Sets all four colour fields together so that they stay equal; the bytes are taken from the
    // reference.
    lightColor = color;
    lightRed = core::colorRefRed(color);
    lightGreen = core::colorRefGreen(color);
    lightBlue = core::colorRefBlue(color);
}

void CLightSourceDlg::OnColorButton()
{
    // Reloads the remembered colour first. If the chooser returns nothing, the dialog shows the
    // profile's colour.
    SetColor(ProfileColor(ColorKey(), kWhite));
    if (const auto chosen = ChooseColor(ColorKey(), kWhite))
        SetColor(*chosen);
}

QColor CLightSourceDlg::SwatchColor(int) const { return QColor(lightRed, lightGreen, lightBlue); }

float CLightSourceDlg::Scale() const
{
    const dialogs::PaneWidget* p = pane(variant.navigatorPane);
    // Gives 0 when there is no navigator pane. OnLButtonUp then leaves the centre alone, and
    // RunPreview scales everything to 0.
    return p ? preview::navigatorScale(p->width(), p->height(), PictureWidth(), PictureHeight()) : 0.0f;
}

void CLightSourceDlg::OnLButtonDown(const QPoint& point)
{
    // Repaints only when the press really started a drag.
    if (BeginCropDrag(point))
        RequestRepaint();
}

void CLightSourceDlg::OnMouseMove(const QPoint&) {}

void CLightSourceDlg::OnLButtonUp(const QPoint& point)
{
    // A release without a drag neither moves the centre nor reaches the base.
    if (!IsDragging())
        return;
    const float f = Scale();
    // A zero scale would divide by zero, so the centre is kept and only the drag ends.
    if (f > 0.0f) {
        const QPoint corner = NavigatorRect().topLeft();
        const double px = point.x() - corner.x();
        const double py = point.y() - corner.y();
        // With f = 0.5, a release 40, 60 from the pane's corner gives column 80 and row H − 120
        // from the bottom.
        centerX = core::truncToInt(px / double(f));
        centerY = PictureHeight() - core::truncToInt(py / double(f));
    }
    // The base still ends the drag after the centre is set.
    dialogs::PreviewDialog::OnLButtonUp(point);
}

void CLightSourceDlg::RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                                 preview::Progress*)
{
    namespace ls = preview::light_source;
    const double f = Scale();
    // Picture-pixel values times the pane scale, truncated. At f = 0.25 a spread of 400 becomes
    // 100.
    const auto scaled = [f](int v) { return core::truncToInt(double(v) * f); };
    const int sizePos = item<QSlider>(res::IDC_SLIDER1)->value();
    const int spreadPos = item<QSlider>(res::IDC_SLIDER2)->value();
    switch (mode) {
    case 0:
        ls::LightSpherePreview(source, target, scaled(centerX), scaled(centerY), scaled(spreadPos), scaled(sizePos),
                               lightRed, lightGreen, lightBlue, w, h);
        break;
    case 1:
        ls::CrossLaserPreview(source, target, scaled(centerX), scaled(centerY), scaled(spreadPos), scaled(sizePos),
                              lightRed, lightGreen, lightBlue, w, h);
        break;
    case 2:
        // The frame uses only the size slider; the centre and spread do not matter here.
        ls::FramePreview(source, target, scaled(sizePos), lightRed, lightGreen, lightBlue, w, h);
        break;
    // An unknown mode draws nothing into the target.
    default:
        break;
    }
}
