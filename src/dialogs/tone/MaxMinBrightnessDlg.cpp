/*
 * Sets up the maximum or minimum brightness dialog: caption by mode, a radius slider from 1 to 20,
 * and nine cached shape radios. RunPreview takes the index of the first checked radio and passes
 * mode 0 as the maximum flag to MaxMinPreview. DoDataExchange hands the radius and the radio
 * group's index back to the caller.
 */
#include "dialogs/tone/MaxMinBrightnessDlg.h"

#include "dialogs/tone/MaxMinBrightnessPreview.h"
#include "platform/DataExchange.h"
#include "resources/Ids.h"
#include "resources/MaxMinBrightnessTemplate.h"

#include <QAbstractButton>
#include <QSlider>

namespace {

// The order of these ids is the shape number that MaxMinPreview and inShape expect.
constexpr int kShapeRadios[9] = {
    res::IDC_MM_CIRCLE,     res::IDC_MM_SQUARE,  res::IDC_MM_DIAMOND,
    res::IDC_MM_HORIZONTAL, res::IDC_MM_VERTICAL, res::IDC_MM_RISING,
    res::IDC_MM_FALLING,    res::IDC_MM_CROSS,   res::IDC_MM_DIAGONAL_CROSS,
};

} // namespace

CMaxMinBrightnessDlg::CMaxMinBrightnessDlg(QWidget* parent)
    : dialogs::PreviewDialog(res::MaxMinBrightnessTemplate(), parent)
{
    variant.sliderEdits = {{res::IDC_SLIDER1, res::IDC_VALUE_EDIT1}};
}

CMaxMinBrightnessDlg::~CMaxMinBrightnessDlg() = default;

bool CMaxMinBrightnessDlg::OnInitDialog()
{
    dialogs::PreviewDialog::OnInitDialog();
    // Any other mode keeps the template's caption.
    if (mode == 0)
        setWindowTitle(QStringLiteral("明るさの最大値"));
    else if (mode == 1)
        setWindowTitle(QStringLiteral("明るさの最小値"));
    auto* slider = item<QSlider>(res::IDC_SLIDER1);
    slider->setRange(1, 20);
    slider->setValue(10);
    // The radios are cached here for RunPreview; until this runs every entry is null, which the
    // check in RunPreview allows for.
    for (int i = 0; i < 9; ++i)
        radios[i] = item<QAbstractButton>(kShapeRadios[i]);
    radios[0]->setChecked(true);
    return true;
}

void CMaxMinBrightnessDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.slider(res::IDC_SLIDER1, radius);
    // The group is named by its first radio, the circle, so shape receives the checked index
    // counted from it.
    dx.radio(res::IDC_MM_CIRCLE, shape);
}

void CMaxMinBrightnessDlg::RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                                      preview::Progress*)
{
    // With no radio checked the index stays −1, which MaxMinPreview rejects, leaving the region as
    // copied.
    int checked = -1;
    for (int i = 0; i < 9 && checked < 0; ++i)
        if (radios[i] && radios[i]->isChecked())
            checked = i;
    preview::max_min::MaxMinPreview(source, target, mode == 0, item<QSlider>(res::IDC_SLIDER1)->value(), checked,
                                    w, h);
}
