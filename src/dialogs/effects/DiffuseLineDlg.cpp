/*
 * Line variant of the diffusion dialog. Its slider table drives the base class, DoDataExchange
 * copies the three positions into the public members, and Spread passes the base's values on to
 * the line preview unchanged.
 */
#include "dialogs/effects/DiffuseLineDlg.h"

#include "dialogs/effects/DiffuseLightPreview.h"
#include "platform/DataExchange.h"
#include "resources/DiffuseLightTemplates.h"
#include "resources/Ids.h"

namespace {

// The table order fixes Spread's indexes: v[0] radius, v[1] angle (already negated), v[2]
// threshold. Only the angle row shows "°".
const std::vector<dialogs::DiffuseSlider> kSliders = {
    {res::IDC_SLIDER1, res::IDC_VALUE_EDIT1, 1, 150, 20, false},
    {res::IDC_SLIDER2, res::IDC_VALUE_EDIT2, -90, 90, 0, true},
    {res::IDC_SLIDER3, res::IDC_VALUE_EDIT3, 0, 255, 255, false},
};

} // namespace

CDiffuseLineDlg::CDiffuseLineDlg(QWidget* parent) : dialogs::DiffuseLightDialog(res::DiffuseLineTemplate(), kSliders, parent) {}

CDiffuseLineDlg::~CDiffuseLineDlg() = default;

void CDiffuseLineDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.slider(res::IDC_SLIDER1, radius);
    dx.slider(res::IDC_SLIDER2, angle);
    dx.slider(res::IDC_SLIDER3, threshold);
}

void CDiffuseLineDlg::Spread(const preview::Buffer& source, preview::Buffer& target, const std::vector<int>& v, int w, int h,
                   preview::Progress* progress)
{
    // v always has three entries here, one per slider in kSliders.
    preview::diffuse_light::PreviewLine(source, target, v[0], v[1], v[2], w, h, progress);
}
