/*
 * Gives the cross dialog four sliders, a radius, two angles in −90 .. 90 and a threshold, and
 * forwards preview requests to the cross preview.
 */
#include "dialogs/effects/DiffuseCrossDlg.h"

#include "dialogs/effects/DiffuseLightPreview.h"
#include "platform/DataExchange.h"
#include "resources/DiffuseLightTemplates.h"
#include "resources/Ids.h"

namespace {

// The angles start at 45 and −45; the threshold slider shows its value in edit box 5.
const std::vector<dialogs::DiffuseSlider> kSliders = {
    {res::IDC_SLIDER1, res::IDC_VALUE_EDIT1, 1, 150, 20, false},
    {res::IDC_SLIDER2, res::IDC_VALUE_EDIT2, -90, 90, 45, true},
    {res::IDC_SLIDER3, res::IDC_VALUE_EDIT3, -90, 90, -45, true},
    {res::IDC_SLIDER4, res::IDC_VALUE_EDIT5, 0, 255, 255, false},
};

} // namespace

CDiffuseCrossDlg::CDiffuseCrossDlg(QWidget* parent) : dialogs::DiffuseLightDialog(res::DiffuseCrossTemplate(), kSliders, parent) {}

CDiffuseCrossDlg::~CDiffuseCrossDlg() = default;

void CDiffuseCrossDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.slider(res::IDC_SLIDER1, radius);
    dx.slider(res::IDC_SLIDER2, angle1);
    dx.slider(res::IDC_SLIDER3, angle2);
    dx.slider(res::IDC_SLIDER4, threshold);
}

void CDiffuseCrossDlg::Spread(const preview::Buffer& source, preview::Buffer& target, const std::vector<int>& v, int w, int h,
                   preview::Progress* progress)
{
    // Passes v[0] .. v[3], where the slider table lists radius, first angle, second angle and
    // threshold.
    preview::diffuse_light::PreviewCross(source, target, v[0], v[1], v[2], v[3], w, h, progress);
}
