/*
 * Glass-effect dialog on the shared preview dialog. The constructor pairs the two sliders with
 * their edits. OnInitDialog sets both sliders to 3..30 at 10 and checks the triangle.
 * DoDataExchange moves slider 1 to width, slider 2 to length and the radio group to shape.
 * RunPreview reads the live controls, not the members, to draw the cells.
 */
#include "dialogs/effects/GlassEffectDlg.h"

#include "dialogs/effects/GlassEffectPreview.h"
#include "platform/DataExchange.h"
#include "resources/GlassEffectTemplate.h"
#include "resources/Ids.h"

#include <QAbstractButton>
#include <QSlider>

CGlassEffectDlg::CGlassEffectDlg(QWidget* parent) : dialogs::PreviewDialog(res::GlassEffectTemplate(), parent)
{
    variant.sliderEdits = {{res::IDC_SLIDER1, res::IDC_VALUE_EDIT1}, {res::IDC_SLIDER2, res::IDC_VALUE_EDIT2}};
}

CGlassEffectDlg::~CGlassEffectDlg() = default;

bool CGlassEffectDlg::OnInitDialog()
{
    // The base initialisation runs first, so the ranges, positions and check set below replace
    // whatever it left.
    dialogs::PreviewDialog::OnInitDialog();
    for (int id : {res::IDC_SLIDER1, res::IDC_SLIDER2}) {
        auto* s = item<QSlider>(id);
        s->setRange(3, 30);
        s->setValue(10);
    }
    item<QAbstractButton>(res::IDC_GL_TRIANGLE)->setChecked(true);
    return true;
}

void CGlassEffectDlg::DoDataExchange(platform::DataExchange& dx)
{
    // Slider 2 is the length and slider 1 the width, matching L and W in RunPreview.
    dx.slider(res::IDC_SLIDER2, length);
    dx.slider(res::IDC_SLIDER1, width);
    dx.radio(res::IDC_GL_TRIANGLE, shape);
}

void CGlassEffectDlg::RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                                 preview::Progress*)
{
    namespace ge = preview::glass_effect;
    // W comes from slider 1 and L from slider 2. The frame's progress is ignored, so this preview
    // moves no bar.
    const int W = item<QSlider>(res::IDC_SLIDER1)->value();
    const int L = item<QSlider>(res::IDC_SLIDER2)->value();
    // Each checked shape runs its routine; the group holds at most one.
    if (item<QAbstractButton>(res::IDC_GL_TRIANGLE)->isChecked())
        ge::TrianglePreview(source, target, W, L, w, h);
    if (item<QAbstractButton>(res::IDC_GL_RHOMBUS)->isChecked())
        ge::RhombusPreview(source, target, W, L, w, h);
    if (item<QAbstractButton>(res::IDC_GL_HEXAGON)->isChecked())
        ge::HexagonPreview(source, target, W, L, w, h);
}
