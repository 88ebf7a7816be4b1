/*
 * Sets up the liquid dialog for its three modes from a per-mode table of caption, label and slider
 * ranges. The value edits show each position minus a per-mode offset. The preview turns the gloss
 * position into a tone-curve strength before calling the mode's routine, so the gloss shown, the
 * stored gloss and the strength differ by fixed amounts.
 */
#include "dialogs/effects/LiquidDlg.h"

#include "dialogs/effects/LiquidPreview.h"
#include "platform/DataExchange.h"
#include "resources/Ids.h"
#include "resources/LiquidTemplate.h"

#include <QLabel>
#include <QSlider>

namespace {

// Caption, first label and slider ranges of one mode.
struct ModeSetup {
    const char* caption;
    const char* softnessLabel;
    int softnessLow, softnessHigh;
    int glossLow, glossHigh;
    int softnessShown, glossShown;   // subtracted from the positions in the value edits
};

constexpr ModeSetup kModes[] = {
    {"溶けた金属（グレー）", "やわらかさ", 1, 5, 10, 70, 0, 10},
    {"溶けた金属（カラー）", "やわらかさ", 1, 5, 10, 70, 0, 10},
    {"イラスト", "効果", 31, 150, 30, 70, 30, 30},
};

// Any mode outside 0..2 gives null, and the callers fall back to the template or to offset 0.
const ModeSetup* setupOf(int mode) { return mode >= 0 && mode <= 2 ? &kModes[mode] : nullptr; }

// The tone curve's strength falls as the gloss rises.
constexpr int kStrengthOfNoGloss = 80;

} // namespace

CLiquidDlg::CLiquidDlg(QWidget* parent) : dialogs::PreviewDialog(res::LiquidTemplate(), parent)
{
    variant.sliderEdits = {{res::IDC_SLIDER1, res::IDC_VALUE_EDIT1}, {res::IDC_SLIDER2, res::IDC_VALUE_EDIT2}};
}

CLiquidDlg::~CLiquidDlg() = default;

bool CLiquidDlg::OnInitDialog()
{
    dialogs::PreviewDialog::OnInitDialog();
    // Puts the region back at offset 0, 0 after the base initialisation, on every opening.
    cropX = 0;
    cropY = 0;
    const ModeSetup* m = setupOf(mode);
    // An unknown mode keeps the template's caption, labels and ranges.
    if (!m)
        return true;
    setWindowTitle(QString::fromUtf8(m->caption));
    item<QLabel>(res::IDC_LQ_SOFTNESS_LABEL)->setText(QString::fromUtf8(m->softnessLabel));
    item<QLabel>(res::IDC_LQ_GLOSS_LABEL)->setText(QString::fromUtf8("光沢"));
    // Ranges only: the positions the members gave (0) move up to each minimum.
    item<QSlider>(res::IDC_SLIDER1)->setRange(m->softnessLow, m->softnessHigh);
    item<QSlider>(res::IDC_SLIDER2)->setRange(m->glossLow, m->glossHigh);
    return true;
}

void CLiquidDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.slider(res::IDC_SLIDER1, softness);
    dx.slider(res::IDC_SLIDER2, gloss);
}

// In mode 0 a gloss of 40 shows as 30. In mode 2 an effect of 31 shows as 1. An unknown mode shows
// the raw position.
QString CLiquidDlg::SliderText(int sliderId, int position) const
{
    const ModeSetup* m = setupOf(mode);
    int offset = 0;
    if (m)
        offset = sliderId == res::IDC_SLIDER1 ? m->softnessShown : m->glossShown;
    return QString::number(position - offset);
}

void CLiquidDlg::RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                            preview::Progress*)
{
    const int first = item<QSlider>(res::IDC_SLIDER1)->value();
    // Gloss 30 gives a strength of 50. The gloss range 10..70 maps to a strength of 70..10.
    const int strength = kStrengthOfNoGloss - item<QSlider>(res::IDC_SLIDER2)->value();
    namespace lq = preview::liquid;
    switch (mode) {
    case 0:
    case 1:
        // Both metal modes share one routine; mode 0 passes true, the grey variant.
        lq::PreviewMoltenMetal(source, target, mode == 0, first, strength, w, h);
        break;
    case 2:
        // The illustration takes the strength before the first slider, the reverse of the metal
        // call.
        lq::PreviewIllustration(source, target, strength, first, w, h);
        break;
    default:
        break;   // the region stays as copied
    }
}
