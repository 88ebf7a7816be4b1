/*
 * Snow variant of the diffusion dialog. Five sliders (radius, three angles, threshold) feed the
 * base class. DoDataExchange copies their positions into the members, and Spread hands the base's
 * five values to the snow preview in table order.
 */
#include "dialogs/effects/DiffuseSnowDlg.h"

#include "dialogs/effects/DiffuseLightPreview.h"
#include "platform/DataExchange.h"
#include "resources/DiffuseLightTemplates.h"
#include "resources/Ids.h"

namespace {

// The angles start at −30, 30 and 90, each 60° apart. Sliders 4 and 5 pair with value edits 5 and
// 6. The order fixes v: 0 radius, 1–3 angles (negated), 4 threshold.
const std::vector<dialogs::DiffuseSlider> kSliders = {
    {res::IDC_SLIDER1, res::IDC_VALUE_EDIT1, 1, 150, 20, false},
    {res::IDC_SLIDER2, res::IDC_VALUE_EDIT2, -90, 90, -30, true},
    {res::IDC_SLIDER3, res::IDC_VALUE_EDIT3, -90, 90, 30, true},
    {res::IDC_SLIDER4, res::IDC_VALUE_EDIT5, -90, 90, 90, true},
    {res::IDC_SLIDER5, res::IDC_VALUE_EDIT6, 0, 255, 255, false},
};

} // namespace

CDiffuseSnowDlg::CDiffuseSnowDlg(QWidget* parent) : dialogs::DiffuseLightDialog(res::DiffuseSnowTemplate(), kSliders, parent) {}

CDiffuseSnowDlg::~CDiffuseSnowDlg() = default;

void CDiffuseSnowDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.slider(res::IDC_SLIDER1, radius);
    dx.slider(res::IDC_SLIDER2, angle1);
    dx.slider(res::IDC_SLIDER3, angle2);
    dx.slider(res::IDC_SLIDER4, angle3);
    dx.slider(res::IDC_SLIDER5, threshold);
}

void CDiffuseSnowDlg::Spread(const preview::Buffer& source, preview::Buffer& target, const std::vector<int>& v, int w, int h,
                   preview::Progress* progress)
{
    // Each angle in v is already negated by the base class; v[4] is the threshold.
    preview::diffuse_light::PreviewSnow(source, target, v[0], v[1], v[2], v[3], v[4], w, h, progress);
}
