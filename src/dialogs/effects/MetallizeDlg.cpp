/*
 * Runs the metal dialog: the gloss slider drives a live preview through the metallic tone curve,
 * grey when mode is 1, and OK stores the raw slider position, not the shown number, in gloss.
 */
#include "dialogs/effects/MetallizeDlg.h"

#include "edge/PreviewRoutines.h"
#include "platform/DataExchange.h"
#include "resources/Ids.h"
#include "resources/MetallizeTemplate.h"

#include <QSlider>

namespace {

constexpr int kGrey = 1;
constexpr int kColour = 0;
constexpr int kLowestGloss = 10;
constexpr int kHighestGloss = 70;
// The tone curve's strength falls as the gloss rises.
constexpr int kStrengthOfNoGloss = 80;

} // namespace

CMetallizeDlg::CMetallizeDlg(QWidget* parent) : dialogs::PreviewDialog(res::MetallizeTemplate(), parent)
{
    variant.sliderEdits = {{res::IDC_SLIDER1, res::IDC_VALUE_EDIT1}};
}

CMetallizeDlg::~CMetallizeDlg() = default;

bool CMetallizeDlg::OnInitDialog()
{
    dialogs::PreviewDialog::OnInitDialog();
    // Set after the base initialisation so they override where it placed the region.
    cropX = 0;
    cropY = 0;
    // Any mode besides 0 and 1 keeps the template's caption.
    if (mode == kGrey)
        setWindowTitle(QString::fromUtf8("金属（グレー）"));
    else if (mode == kColour)
        setWindowTitle(QString::fromUtf8("金属（カラー）"));
    auto* slider = item<QSlider>(res::IDC_SLIDER1);
    slider->setRange(kLowestGloss, kHighestGloss);
    slider->setValue(kLowestGloss);
    return true;
}

void CMetallizeDlg::DoDataExchange(platform::DataExchange& dx) { dx.slider(res::IDC_SLIDER1, gloss); }

QString CMetallizeDlg::SliderText(int, int position) const { return QString::number(position - kLowestGloss); }

void CMetallizeDlg::RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                               preview::Progress*)
{
    // Reads the slider live, since gloss is filled only on OK; position 10 gives strength 70,
    // position 70 gives strength 10.
    const int strength = kStrengthOfNoGloss - item<QSlider>(res::IDC_SLIDER1)->value();
    preview::edge::MetalCurvePreview(source, target, mode == kGrey, strength, w, h);
}
