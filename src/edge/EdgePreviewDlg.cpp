/*
 * Turns the dialog's direction radios and two sliders into a top-down directional kernel for the
 * preview, and keeps the strength slider's upper bound equal to the sensitivity. The bound is
 * refitted from two places: the constructor's valueChanged handler for keyboard and channel
 * clicks, and the release override after a thumb drag.
 */
#include "edge/EdgePreviewDlg.h"

#include "resources/Ids.h"

#include <QAbstractButton>
#include <QSlider>

EdgePreviewDlg::EdgePreviewDlg(const res::DialogDef& templateTable, QWidget* parent)
    : dialogs::PreviewDialog(templateTable, parent)
{
    // The strength never stands above the sensitivity: a keyboard or channel-click change
    // of the sensitivity re-ranges the strength at once. A thumb drag does so on release.
    if (QSlider* sensitivity = item<QSlider>(res::IDC_SLIDER1))
        connect(sensitivity, &QSlider::valueChanged, this, [this, sensitivity] {
            // While the thumb is held, the range stays as it is, so dragging does not keep
            // clamping the strength.
            if (!sensitivity->isSliderDown())
                FitStrengthToSensitivity();
        });
}

EdgePreviewDlg::~EdgePreviewDlg() = default;

int EdgePreviewDlg::CheckedDirection() const
{
    // Radios are tested in index order, so if several are checked the lowest index is the one
    // returned.
    for (int i = 0; i < 9; ++i) {
        const auto* radio = item<QAbstractButton>(kDirectionRadios[i]);
        if (radio && radio->isChecked())
            return i;
    }
    return -1;
}

std::optional<edge::DirectionalKernel> EdgePreviewDlg::PreviewKernel() const
{
    const auto* sensitivity = item<QSlider>(res::IDC_SLIDER1);
    const auto* strength = item<QSlider>(res::IDC_SLIDER2);
    if (!sensitivity || !strength)
        return std::nullopt;
    // A −1 from CheckedDirection falls outside 0..8, so the builder returns none and no preview
    // kernel exists.
    return edge::BuildDirectionalKernel(CheckedDirection(), sensitivity->value(), strength->value(),
                                        edge::RowOrder::TopDown);
}

void EdgePreviewDlg::OnReleasedCaptureSlider(int sliderId)
{
    dialogs::PreviewDialog::OnReleasedCaptureSlider(sliderId);
    // The base class handles the release first; only the sensitivity slider changes the strength's
    // range.
    if (sliderId == res::IDC_SLIDER1)
        FitStrengthToSensitivity();
}

void EdgePreviewDlg::InitEdgeControls()
{
    if (auto* sensitivity = item<QSlider>(res::IDC_SLIDER1)) {
        sensitivity->setRange(1, 5);
        sensitivity->setValue(3);
    }
    if (auto* strength = item<QSlider>(res::IDC_SLIDER2)) {
        // The upper bound 3 matches the opening sensitivity of 3.
        strength->setRange(1, 3);
        strength->setValue(2);
    }
    if (auto* upperLeft = item<QAbstractButton>(kDirectionRadios[0]))
        upperLeft->setChecked(true);
}

void EdgePreviewDlg::FitStrengthToSensitivity()
{
    const auto* sensitivity = item<QSlider>(res::IDC_SLIDER1);
    auto* strength = item<QSlider>(res::IDC_SLIDER2);
    if (sensitivity && strength)
        strength->setRange(1, sensitivity->value());
}
