/*
 * Sets up the shake dialog with no preview. Its two sliders are tied to their edits, their ranges
 * and starts follow the picture's size once the base dialog has opened, and their values reach
 * shiftX and shiftY after OK.
 */
#include "dialogs/tone/ShakeDlg.h"

#include "platform/DataExchange.h"
#include "resources/Ids.h"
#include "resources/ShakeTemplate.h"

#include <QSlider>

CShakeDlg::CShakeDlg(QWidget* parent) : dialogs::PreviewDialog(res::ShakeTemplate(), parent)
{
    variant.kind = dialogs::PreviewKind::None;
    variant.sliderEdits = {{res::IDC_SLIDER1, res::IDC_VALUE_EDIT1}, {res::IDC_SLIDER2, res::IDC_VALUE_EDIT2}};
}

CShakeDlg::~CShakeDlg() = default;

bool CShakeDlg::OnInitDialog()
{
    dialogs::PreviewDialog::OnInitDialog();
    const int w = PictureWidth();
    const int h = PictureHeight();
    auto* horizontal = item<QSlider>(res::IDC_SLIDER1);
    auto* vertical = item<QSlider>(res::IDC_SLIDER2);
    // For a width of 101 the range is −50..50 and the start is 10, because integer division
    // truncates both.
    horizontal->setRange(-(w / 2), w / 2);
    vertical->setRange(-(h / 2), h / 2);
    horizontal->setValue(w / 10);
    vertical->setValue(h / 10);
    return true;
}

void CShakeDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.slider(res::IDC_SLIDER1, shiftX);
    dx.slider(res::IDC_SLIDER2, shiftY);
}
