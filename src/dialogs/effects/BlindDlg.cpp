/*
 * Parameter dialog for six blind effects, chosen by mode. It sets up the frame's variant, then at
 * open the slider ranges and a mode-specific caption and labels. On each repaint it passes the
 * slider values to the matching preview routine. DoDataExchange hands the raw slider positions to
 * the command after OK.
 */
#include "dialogs/effects/BlindDlg.h"

#include "dialogs/effects/BlindPreview.h"
#include "platform/DataExchange.h"
#include "resources/BlindTemplate.h"
#include "resources/Ids.h"

#include <QLabel>
#include <QLineEdit>
#include <QSlider>

namespace {

// Captions as the commands have always shown them: modes 2 to 5 close with a half-width
// parenthesis.
constexpr const char* kCaptions[] = {
    "ブラインド（横方向）", "ブラインド（縦方向）", "ブラインド（左斜め)",
    "ブラインド（右斜め)",  "ブラインド（縦横)",   "ブラインド（両斜め)",
};

} // namespace

CBlindDlg::CBlindDlg(QWidget* parent) : dialogs::PreviewDialog(res::BlindTemplate(), parent)
{
    // Blind previews run without the wait cursor, and the three slider–edit pairs let the frame
    // show each position.
    variant.waitCursor = false;
    variant.sliderEdits = {{res::IDC_SLIDER1, res::IDC_VALUE_EDIT1},
                           {res::IDC_SLIDER2, res::IDC_VALUE_EDIT2},
                           {res::IDC_SLIDER3, res::IDC_VALUE_EDIT3}};
}

CBlindDlg::~CBlindDlg() = default;

bool CBlindDlg::OnInitDialog()
{
    dialogs::PreviewDialog::OnInitDialog();
    // Runs after the frame's setup, so the region always starts at column 0, bottom row 0.
    cropX = 0;
    cropY = 0;
    item<QSlider>(res::IDC_SLIDER1)->setRange(10, 150);
    item<QSlider>(res::IDC_SLIDER2)->setRange(-255, 255);
    item<QSlider>(res::IDC_SLIDER3)->setRange(-255, 255);
    // Set after the frame's data exchange, so every slider opens at 30 whatever the members held;
    // 30 lies inside all three ranges.
    for (int id : {res::IDC_SLIDER1, res::IDC_SLIDER2, res::IDC_SLIDER3})
        item<QSlider>(id)->setValue(30);
    if (mode < 0 || mode > 5)
        return true;   // the template's caption and labels stay
    setWindowTitle(QString::fromUtf8(kCaptions[mode]));
    // Modes 0 to 3 read only the first two sliders, so the third slider, its edit and its label
    // are hidden.
    if (mode <= 3) {
        item<QSlider>(res::IDC_SLIDER3)->hide();
        item<QLineEdit>(res::IDC_VALUE_EDIT3)->hide();
        item<QLabel>(res::IDC_LABEL3)->hide();
        item<QLabel>(res::IDC_LABEL1)->setText(QString::fromUtf8("明暗"));
    } else {
        item<QLabel>(res::IDC_LABEL1)->setText(QString::fromUtf8("明暗１"));
        item<QLabel>(res::IDC_LABEL3)->setText(QString::fromUtf8("明暗２"));
    }
    return true;
}

void CBlindDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.slider(res::IDC_SLIDER1, blindWidth);
    dx.slider(res::IDC_SLIDER2, light1);
    dx.slider(res::IDC_SLIDER3, light2);
}

void CBlindDlg::RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h, preview::Progress*)
{
    const int a = item<QSlider>(res::IDC_SLIDER1)->value();
    // k1 is a tenth of the position: 30 gives 3.0, and the −255..255 range spans −25.5..25.5; the
    // third slider is scaled the same way in modes 4 and 5.
    const double k1 = item<QSlider>(res::IDC_SLIDER2)->value() * 0.1;
    namespace bl = preview::blind;
    switch (mode) {
    case 0:
        bl::PreviewHorizontal(source, target, a, k1, w, h);
        break;
    case 1:
        bl::PreviewVertical(source, target, a, k1, w, h);
        break;
    case 2:
        bl::PreviewLeftDiagonal(source, target, a, k1, w, h);
        break;
    case 3:
        bl::PreviewRightDiagonal(source, target, a, k1, w, h);
        break;
    case 4:
        bl::PreviewCross(source, target, a, k1, item<QSlider>(res::IDC_SLIDER3)->value() * 0.1, w, h);
        break;
    case 5:
        bl::PreviewDiagonalCross(source, target, a, k1, item<QSlider>(res::IDC_SLIDER3)->value() * 0.1, w, h);
        break;
    default:
        break;   // the region stays as copied
    }
}
