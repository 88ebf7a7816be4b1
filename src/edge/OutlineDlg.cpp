/*
 * Outline dialog on the edge preview frame: it pairs each slider with its value edit, sets the
 * edge controls on opening, and exchanges direction, sensitivity and strength with the controls.
 * Its preview convolves the crop with the top-down kernel.
 */
#include "edge/OutlineDlg.h"

#include "edge/PreviewRoutines.h"
#include "platform/DataExchange.h"
#include "resources/Ids.h"
#include "resources/OutlineTemplate.h"

COutlineDlg::COutlineDlg(QWidget* parent) : EdgePreviewDlg(res::OutlineTemplate(), parent)
{
    variant.sliderEdits = {{res::IDC_SLIDER1, res::IDC_VALUE_EDIT1}, {res::IDC_SLIDER2, res::IDC_VALUE_EDIT3}};
}

COutlineDlg::~COutlineDlg() = default;

bool COutlineDlg::OnInitDialog()
{
    EdgePreviewDlg::OnInitDialog();
    InitEdgeControls();
    return true;
}

void COutlineDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.radio(res::IDC_RADIO_FIRST, direction);
    dx.slider(res::IDC_SLIDER1, sensitivity);
    dx.slider(res::IDC_SLIDER2, strength);
}

void COutlineDlg::RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                             preview::Progress*)
{
    // Without a kernel the target is left untouched.
    if (const auto kernel = PreviewKernel())
        preview::edge::ConvolvePreview(source, target, kernel->data(), kernel->n, kernel->divisor, w, h);
}
