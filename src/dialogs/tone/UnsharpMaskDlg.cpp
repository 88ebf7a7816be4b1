/*
 * Runs one tool dialog in two modes, an unsharp mask (mode 4) and a flowing blur (mode 5), on two
 * sliders. OnInitDialog sets the caption, labels and ranges for the mode. While the dialog is
 * open, RunPreview and SliderText read the sliders' live positions. DoDataExchange copies the
 * positions into value1 and value2 only when data is exchanged, and OnAmountChanged keeps amount
 * in step with slider 2 on every move.
 */
#include "dialogs/tone/UnsharpMaskDlg.h"

#include "dialogs/tone/KernelPreview.h"
#include "edge/PreviewRoutines.h"
#include "filters/Kernels.h"
#include "platform/DataExchange.h"
#include "resources/Ids.h"
#include "resources/KernelDialogTemplates.h"

#include <QLabel>
#include <QLineEdit>
#include <QSlider>

namespace {

// The flowing blur's angle steps 1 .. 9 by name.
const char* const kAngleNames[] = {"0°", "25°", "45°", "75°", "90°", "115°", "135°", "165°", "180°"};

} // namespace

CUnsharpMaskDlg::CUnsharpMaskDlg(QWidget* parent) : dialogs::PreviewDialog(res::UnsharpMaskTemplate(), parent)
{
    // Pairs each slider with the edit that shows its text, and turns on the base dialog's progress
    // reporting for previews.
    variant.sliderEdits = {{res::IDC_SLIDER1, res::IDC_VALUE_EDIT1}, {res::IDC_SLIDER2, res::IDC_VALUE_EDIT2}};
    variant.progress = true;
    connect(item<QSlider>(res::IDC_SLIDER2), &QSlider::valueChanged, this, &CUnsharpMaskDlg::OnAmountChanged);
}

CUnsharpMaskDlg::~CUnsharpMaskDlg() = default;

bool CUnsharpMaskDlg::OnInitDialog()
{
    dialogs::PreviewDialog::OnInitDialog();
    auto* first = item<QSlider>(res::IDC_SLIDER1);
    auto* second = item<QSlider>(res::IDC_SLIDER2);
    auto* firstLabel = item<QLabel>(res::IDC_LABEL2);
    auto* secondLabel = item<QLabel>(res::IDC_LABEL1);
    switch (mode) {
    case 4:
        setWindowTitle(QStringLiteral("アンシャープマスク"));
        firstLabel->setText(QStringLiteral("半径"));
        first->setRange(1, 5);
        secondLabel->setText(QStringLiteral("適用"));
        second->setRange(1, 40);
        // valueChanged fires only when the value changes, and after setRange the slider may
        // already be at 1, so amount is set directly to 0.1.
        second->setValue(1);
        OnAmountChanged(1);
        break;
    case 5:
        setWindowTitle(QStringLiteral("流れるように"));
        firstLabel->setText(QStringLiteral("角度"));
        first->setRange(1, 9);
        secondLabel->setText(QStringLiteral("強度"));
        second->setRange(1, 5);
        break;
    default:
        // Any other mode keeps the template's own texts and ranges, and amount stays as it is.
        break;   // the template's texts and ranges
    }
    return true;
}

// Turns the position into a factor in tenths, for example 25 gives 2.5. SliderText shows the same
// value as a percent.
void CUnsharpMaskDlg::OnAmountChanged(int position) { amount = float(position) * 0.1f; }

void CUnsharpMaskDlg::DoDataExchange(platform::DataExchange& dx)
{
    // Only this exchange writes value1 and value2. The preview reads the sliders themselves.
    dx.slider(res::IDC_SLIDER1, value1);
    dx.slider(res::IDC_SLIDER2, value2);
}

QString CUnsharpMaskDlg::SliderText(int sliderId, int position) const
{
    // The current edit text is the fallback when no mapping applies, so the shown text then stays
    // as it was.
    const auto* edit = item<QLineEdit>(sliderId == res::IDC_SLIDER1 ? res::IDC_VALUE_EDIT1 : res::IDC_VALUE_EDIT2);
    const QString unchanged = edit ? edit->text() : QString();
    if (sliderId == res::IDC_SLIDER1) {
        if (mode == 4)
            return QString::number(position);
        if (mode == 5)
            return position >= 1 && position <= 9 ? QString::fromUtf8(kAngleNames[position - 1]) : unchanged;
        return unchanged;
    }
    // In mode 4, a slider 2 position of tenths reads as a percent: 15 shows "150%", which matches
    // amount 1.5.
    return mode == 4 ? QString::number(position) + QStringLiteral("0%") : QString::number(position);
}

void CUnsharpMaskDlg::RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                                 preview::Progress* progress)
{
    // Reads the live positions, because value1 and value2 are filled only by data exchange.
    const int first = item<QSlider>(res::IDC_SLIDER1)->value();
    const int second = item<QSlider>(res::IDC_SLIDER2)->value();
    if (mode == 4) {
        const core::SquareKernel k = core::coneKernel(first);
        // A kernel of size 0 skips the preview call.
        if (k.size > 0)
            preview::kernel::UnsharpPreview(source, target, k.weights.data(), k.size, k.divisor, amount, w, h,
                                            progress);
    } else if (mode == 5) {
        // Strength s runs s + 1 convolution passes, so strength 1 gives two.
        const core::SquareKernel k = core::lineKernel(first, edge::RowOrder::TopDown);
        if (k.size > 0)
            preview::edge::ConvolvePassesPreview(source, target, k.weights.data(), k.size, k.divisor, second + 1, w,
                                                 h, progress);
    }
}
