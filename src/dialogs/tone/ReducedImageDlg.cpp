/*
 * Asks for the reduction divisor: a slider from 2 to 30 starting at 10, labelled as a fraction,
 * with the caption taken from kCaptions by mode and no preview.
 */
#include "dialogs/tone/ReducedImageDlg.h"

#include "platform/DataExchange.h"
#include "resources/Ids.h"
#include "resources/ReducedImageTemplate.h"

#include <QSlider>

namespace {

struct ModeCaption {
    int mode;
    const char* caption;
};

// Any other mode keeps the template's "縮小画像".
constexpr ModeCaption kCaptions[] = {
    {1, "縮小画像（織り込む）"},
    {2, "縮小画像（半透明）"},
    {3, "縮小画像（万華鏡）"},
};

} // namespace

CReducedImageDlg::CReducedImageDlg(QWidget* parent) : dialogs::PreviewDialog(res::ReducedImageTemplate(), parent)
{
    // There is no preview region, so no RunPreview is needed.
    variant.kind = dialogs::PreviewKind::None;
    variant.sliderEdits = {{res::IDC_SLIDER1, res::IDC_VALUE_EDIT1}};
}

CReducedImageDlg::~CReducedImageDlg() = default;

bool CReducedImageDlg::OnInitDialog()
{
    dialogs::PreviewDialog::OnInitDialog();
    auto* slider = item<QSlider>(res::IDC_SLIDER1);
    slider->setRange(2, 30);
    slider->setValue(10);
    // The modes in the table are distinct, so at most one caption is set.
    for (const ModeCaption& c : kCaptions)
        if (c.mode == mode)
            setWindowTitle(QString::fromUtf8(c.caption));
    return true;
}

void CReducedImageDlg::DoDataExchange(platform::DataExchange& dx) { dx.slider(res::IDC_SLIDER1, divisor); }

QString CReducedImageDlg::SliderText(int, int position) const
{
    // For example, position 10 is shown as "10分の１".
    return QString::number(position) + QStringLiteral("分の１");
}
