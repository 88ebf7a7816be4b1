/*
 * Gives the cloud dialog two sliders, radius 1 .. 150 at 20 and threshold 0 .. 255 at 255, and
 * forwards preview requests to the cloud preview.
 */
#include "dialogs/effects/DiffuseCloudDlg.h"

#include "dialogs/effects/DiffuseLightPreview.h"
#include "platform/DataExchange.h"
#include "resources/DiffuseLightTemplates.h"
#include "resources/Ids.h"

namespace {

const std::vector<dialogs::DiffuseSlider> kSliders = {
    {res::IDC_SLIDER1, res::IDC_VALUE_EDIT1, 1, 150, 20, false},
    {res::IDC_SLIDER2, res::IDC_VALUE_EDIT2, 0, 255, 255, false},
};

} // namespace

CDiffuseCloudDlg::CDiffuseCloudDlg(QWidget* parent) : dialogs::DiffuseLightDialog(res::DiffuseCloudTemplate(), kSliders, parent) {}

CDiffuseCloudDlg::~CDiffuseCloudDlg() = default;

void CDiffuseCloudDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.slider(res::IDC_SLIDER1, radius);
    dx.slider(res::IDC_SLIDER2, threshold);
}

void CDiffuseCloudDlg::Spread(const preview::Buffer& source, preview::Buffer& target, const std::vector<int>& v, int w, int h,
                   preview::Progress* progress)
{
    // Passes v[0] and v[1], where the slider table lists radius, then threshold.
    preview::diffuse_light::PreviewCloud(source, target, v[0], v[1], w, h, progress);
}
