/*
 * Sets up the single-hue filter dialog: a whole-picture preview pane at (30, 30) and one slider
 * tied to its edit, running −180..180 from 0, whose value is copied to hue after OK.
 */
#include "dialogs/tone/SingleHueFilterDlg.h"

#include "dialogs/tone/SingleHuePreview.h"
#include "platform/DataExchange.h"
#include "resources/Ids.h"
#include "resources/SingleHueFilterTemplate.h"

#include <QSlider>

CSingleHueFilterDlg::CSingleHueFilterDlg(QWidget* parent)
    : dialogs::PreviewDialog(res::SingleHueFilterTemplate(), parent)
{
    variant.kind = dialogs::PreviewKind::WholePicture;
    variant.wholePanePosition = QPoint(30, 30);
    variant.sliderEdits = {{res::IDC_SLIDER1, res::IDC_VALUE_EDIT1}};
}

CSingleHueFilterDlg::~CSingleHueFilterDlg() = default;

bool CSingleHueFilterDlg::OnInitDialog()
{
    dialogs::PreviewDialog::OnInitDialog();
    auto* slider = item<QSlider>(res::IDC_SLIDER1);
    slider->setRange(-180, 180);
    slider->setValue(0);
    return true;
}

void CSingleHueFilterDlg::DoDataExchange(platform::DataExchange& dx) { dx.slider(res::IDC_SLIDER1, hue); }

void CSingleHueFilterDlg::RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                                     preview::Progress*)
{
    // Reads the slider live rather than hue, which is filled only at OK; the routine cuts w and h
    // to what both buffers hold.
    preview::single_hue::PreviewSingleHue(source, target, item<QSlider>(res::IDC_SLIDER1)->value(), w, h);
}
