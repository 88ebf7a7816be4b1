/*
 * Runs the sketch dialog for one of the ten modes. OnInitDialog takes the mode's row from
 * edge::SketchModeOf and uses it to set the caption, the label texts, the slider ranges and which
 * of sliders 3 to 5 are shown. The preview builds its values from the live controls through
 * ControlParams, while DoDataExchange copies the controls into the public fields that params()
 * returns. `mode` must be set before OnInitDialog, because both the set-up and SliderText look it
 * up.
 */
#include "edge/SketchDlg.h"

#include "edge/SketchModes.h"
#include "edge/SketchPreview.h"
#include "platform/DataExchange.h"
#include "resources/Ids.h"
#include "resources/SketchTemplate.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

namespace {

// The range is set first because QSlider clamps a value into its current range, so setting the
// start position first could clip it to the old range.
void setUp(QSlider* slider, const edge::SketchSlider& s)
{
    slider->setRange(s.low, s.high);
    slider->setValue(s.start);
}

} // namespace

CSketchDlg::CSketchDlg(QWidget* parent) : EdgePreviewDlg(res::SketchTemplate(), parent)
{
    // Pairs each slider with the edit that shows its position; sliders 4 and 5 use the brightness
    // and crispness edits.
    variant.sliderEdits = {{res::IDC_SLIDER1, res::IDC_VALUE_EDIT1},
                           {res::IDC_SLIDER2, res::IDC_VALUE_EDIT2},
                           {res::IDC_SLIDER3, res::IDC_VALUE_EDIT3},
                           {res::IDC_SLIDER4, res::IDC_SK_BRIGHTNESS_EDIT},
                           {res::IDC_SLIDER5, res::IDC_SK_CRISPNESS_EDIT}};
}

CSketchDlg::~CSketchDlg() = default;

bool CSketchDlg::OnInitDialog()
{
    EdgePreviewDlg::OnInitDialog();
    // Null for a mode outside 0..9. In that case the template's controls stay as they are, and
    // only the first direction radio is checked, if it exists.
    const edge::SketchMode* m = edge::SketchModeOf(mode);
    if (m) {
        InitEdgeControls();
        setWindowTitle(QString::fromUtf8(m->label));
        if (m->vaguenessLabel)
            item<QLabel>(res::IDC_SK_VAGUENESS_LABEL)->setText(QString::fromUtf8(m->vaguenessLabel));
        if (m->brightnessLabel)
            item<QLabel>(res::IDC_SK_BRIGHTNESS_LABEL)->setText(QString::fromUtf8(m->brightnessLabel));
        // Each row ties one mode slider's set-up, taken from the static mode table, to the slider,
        // edit and label that are shown or hidden together.
        struct Row {
            const edge::SketchSlider& setup;
            int slider, edit, label;
        };
        const Row rows[] = {
            {m->vagueness, res::IDC_SLIDER3, res::IDC_VALUE_EDIT3, res::IDC_SK_VAGUENESS_LABEL},
            {m->brightness, res::IDC_SLIDER4, res::IDC_SK_BRIGHTNESS_EDIT, res::IDC_SK_BRIGHTNESS_LABEL},
            {m->crispness, res::IDC_SLIDER5, res::IDC_SK_CRISPNESS_EDIT, res::IDC_SK_CRISPNESS_LABEL},
        };
        for (const Row& r : rows) {
            if (r.setup.shown) {
                setUp(item<QSlider>(r.slider), r.setup);
            } else {
                // Hidden sliders keep position 0 and report it on OK.
                item<QSlider>(r.slider)->hide();
                item<QLineEdit>(r.edit)->hide();
                item<QLabel>(r.label)->hide();
            }
        }
    } else if (auto* upperLeft = item<QAbstractButton>(kDirectionRadios[0])) {
        upperLeft->setChecked(true);
    }
    // Every shown slider's value is in its edit from the start, as the slider draws.
    for (int id : {res::IDC_SLIDER1, res::IDC_SLIDER2, res::IDC_SLIDER3, res::IDC_SLIDER4, res::IDC_SLIDER5})
        ShowSliderPosition(id);
    return true;
}

edge::SketchParams CSketchDlg::params() const
{
    return {mode, direction, sensitivity, strength, vagueness, brightness, crispness};
}

void CSketchDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.radio(res::IDC_RADIO_FIRST, direction);
    dx.slider(res::IDC_SLIDER1, sensitivity);
    dx.slider(res::IDC_SLIDER2, strength);
    dx.slider(res::IDC_SLIDER3, vagueness);
    dx.slider(res::IDC_SLIDER4, brightness);
    dx.slider(res::IDC_SLIDER5, crispness);
}

edge::SketchParams CSketchDlg::ControlParams() const
{
    // A slider missing from the template reads as 0.
    const auto position = [this](int id) {
        const auto* s = item<QSlider>(id);
        return s ? s->value() : 0;
    };
    // Reads the controls rather than the public fields, so the preview sees positions that
    // DoDataExchange has not yet copied.
    return {mode,
            CheckedDirection(),
            position(res::IDC_SLIDER1),
            position(res::IDC_SLIDER2),
            position(res::IDC_SLIDER3),
            position(res::IDC_SLIDER4),
            position(res::IDC_SLIDER5)};
}

void CSketchDlg::RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                            preview::Progress*)
{
    // The progress is dropped, since SketchPreview reports none.
    preview::edge::SketchPreview(source, target, ControlParams(), w, h);
}

QString CSketchDlg::SliderText(int sliderId, int position) const
{
    const edge::SketchMode* m = edge::SketchModeOf(mode);
    // In the ink modes slider 4 runs 10..70, so its edit reads 0..60; position 30 shows "20".
    if (sliderId == res::IDC_SLIDER4 && m && m->brightnessMinusTen)
        return QString::number(position - 10);
    return EdgePreviewDlg::SliderText(sliderId, position);
}
