/*
 * Runs the hue gradation dialog. OnInitDialog sets the caption, the slider ranges and the side row
 * from `mode`. RunPreview reads the live slider positions and sends mode 6 to the hexagon preview
 * and every other mode to the gradient preview. The gradient preview also receives the crop origin
 * and the picture size.
 */
#include "dialogs/tone/HueGradationDlg.h"

#include "dialogs/tone/HueGradationPreview.h"
#include "platform/DataExchange.h"
#include "resources/HueGradationTemplate.h"
#include "resources/Ids.h"

#include <QLabel>
#include <QLineEdit>
#include <QSlider>

namespace {

// The captions are indexed by mode 0..6.
constexpr const char* kCaptions[] = {
    "色相グラデーション（水平）",   "色相グラデーション（垂直）", "色相グラデーション（左斜め）",
    "色相グラデーション（同心円）", "色相グラデーション（回転）", "色相グラデーション（右斜め）",
    "色相グラデーション（正六角形回転）",
};

void setSlider(QSlider* s, int low, int high, int pos)
{
    s->setRange(low, high);
    s->setValue(pos);
}

} // namespace

CHueGradationDlg::CHueGradationDlg(QWidget* parent) : dialogs::PreviewDialog(res::HueGradationTemplate(), parent)
{
    // The gradient is quick enough to run without the wait cursor.
    variant.waitCursor = false;
    variant.sliderEdits = {{res::IDC_SLIDER1, res::IDC_VALUE_EDIT1},
                           {res::IDC_SLIDER2, res::IDC_VALUE_EDIT2},
                           {res::IDC_SLIDER3, res::IDC_VALUE_EDIT3}};
}

CHueGradationDlg::~CHueGradationDlg() = default;

bool CHueGradationDlg::OnInitDialog()
{
    dialogs::PreviewDialog::OnInitDialog();
    // The crop origin passed to the gradient preview starts at 0 at each opening.
    cropX = 0;
    cropY = 0;
    // The hue runs −180..180 from 0, the spacing 1..30 from 10, and the side 5..100 from 20.
    setSlider(item<QSlider>(res::IDC_SLIDER1), -180, 180, 0);
    setSlider(item<QSlider>(res::IDC_SLIDER2), 1, 30, 10);
    setSlider(item<QSlider>(res::IDC_SLIDER3), 5, 100, 20);
    // A mode outside 0..6 keeps the template's caption.
    if (mode >= 0 && mode <= 6)
        setWindowTitle(QString::fromUtf8(kCaptions[mode]));
    // The rotations turn the hue `spacing` times around the colour circle: 1 .. 6.
    if (mode == 4 || mode == 6)
        setSlider(item<QSlider>(res::IDC_SLIDER2), 1, 6, 1);
    // Outside mode 6 the side slider is only hidden, so DoDataExchange still gives `side` its
    // position, 20.
    if (mode != 6) {
        item<QSlider>(res::IDC_SLIDER3)->hide();
        item<QLineEdit>(res::IDC_VALUE_EDIT3)->hide();
        item<QLabel>(res::IDC_HUE_SIDE_LABEL)->setText(QString());
    }
    return true;
}

void CHueGradationDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.slider(res::IDC_SLIDER1, hue);
    dx.slider(res::IDC_SLIDER2, spacing);
    dx.slider(res::IDC_SLIDER3, side);
}

void CHueGradationDlg::RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                                  preview::Progress*)
{
    const int base = item<QSlider>(res::IDC_SLIDER1)->value();
    const int step = item<QSlider>(res::IDC_SLIDER2)->value();
    namespace hg = preview::hue_gradation;
    // The rotation modes 4 and 6 pass five times the spacing; a spacing of 3 becomes 15.
    if (mode == 6)
        hg::PreviewHexagons(source, target, 5 * step, base, item<QSlider>(res::IDC_SLIDER3)->value(), w, h);
    else
        hg::PreviewHueGradient(source, target, mode, mode == 4 ? 5 * step : step, base, cropX, cropY, PictureWidth(),
                               PictureHeight(), w, h);
}
