/*
 * Sets up the one-slider tone dialog as contrast, brightness, posterisation or two-level, from a
 * table of caption, label, range and start. OnInitDialog reads mode, so mode must be set before it
 * runs. The preview passes the slider's live value to the matching tone_adjust routine, and after
 * OK the value lands in level.
 */
#include "dialogs/tone/ToneAdjustDlg.h"

#include "dialogs/tone/ToneAdjustPreview.h"
#include "platform/DataExchange.h"
#include "resources/Ids.h"
#include "resources/ToneAdjustTemplate.h"

#include <QLabel>
#include <QSlider>

namespace {

// label is the text put into IDC_TA_LABEL; it is empty for contrast and brightness.
struct ModeSetup {
    int mode;
    const char* caption;
    const char* label;
    int low, high, start;
};

// Posterisation takes 2..10 levels from 4; two-level takes a threshold of 0..255 from 128.
constexpr ModeSetup kModes[] = {
    {1, "コントラスト", "", -100, 100, 0},
    {2, "明るさ", "", -100, 100, 0},
    {3, "ポスタリゼーション", "階調数", 2, 10, 4},
    {4, "二階調", "閾値", 0, 255, 128},
};

} // namespace

CToneAdjustDlg::CToneAdjustDlg(QWidget* parent) : dialogs::PreviewDialog(res::ToneAdjustTemplate(), parent)
{
    // No preview kind is set here, so the base dialog's default applies.
    variant.sliderEdits = {{res::IDC_SLIDER1, res::IDC_VALUE_EDIT1}};
}

CToneAdjustDlg::~CToneAdjustDlg() = default;

bool CToneAdjustDlg::OnInitDialog()
{
    dialogs::PreviewDialog::OnInitDialog();
    // A mode with no row leaves the range, caption and label as the template has them.
    for (const ModeSetup& m : kModes) {
        if (m.mode != mode)
            continue;
        auto* slider = item<QSlider>(res::IDC_SLIDER1);
        slider->setRange(m.low, m.high);
        slider->setValue(m.start);
        setWindowTitle(QString::fromUtf8(m.caption));
        item<QLabel>(res::IDC_TA_LABEL)->setText(QString::fromUtf8(m.label));
    }
    return true;
}

void CToneAdjustDlg::DoDataExchange(platform::DataExchange& dx) { dx.slider(res::IDC_SLIDER1, level); }

void CToneAdjustDlg::RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                                preview::Progress*)
{
    // The live slider value is used because level is filled only at OK.
    const int p = item<QSlider>(res::IDC_SLIDER1)->value();
    namespace ta = preview::tone_adjust;
    switch (mode) {
    case 1:
        ta::Contrast(source, target, p, w, h);
        break;
    case 2:
        ta::Brightness(source, target, p, w, h);
        break;
    case 3:
        ta::Posterize(source, target, p, w, h);
        break;
    case 4:
        ta::TwoLevel(source, target, p, w, h);
        break;
    default:
        break;  // the region stays as copied
    }
}
