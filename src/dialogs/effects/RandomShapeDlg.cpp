/*
 * Sets the random-shape dialog's caption by mode, starts its fineness slider midway in the range
 * the command supplies, and scales that fineness from the picture's width to the preview pane's
 * before passing column and row counts to the random-shape preview.
 */
#include "dialogs/effects/RandomShapeDlg.h"

#include "dialogs/PaneWidget.h"
#include "dialogs/effects/RandomShapePreview.h"
#include "platform/DataExchange.h"
#include "resources/Ids.h"
#include "resources/RandomShapeTemplate.h"

#include <QSlider>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

constexpr const char* kCaptions[] = {"ランダムな三角形", "ランダムな四角形"};

// Clamps a 64-bit result into int, so a value beyond the int range becomes the nearest int limit.
int toInt(int64_t v) { return int(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }

} // namespace

CRandomShapeDlg::CRandomShapeDlg(QWidget* parent) : dialogs::PreviewDialog(res::RandomShapeTemplate(), parent)
{
    variant.sliderEdits = {{res::IDC_SLIDER1, res::IDC_VALUE_EDIT1}};
}

CRandomShapeDlg::~CRandomShapeDlg() = default;

bool CRandomShapeDlg::OnInitDialog()
{
    dialogs::PreviewDialog::OnInitDialog();
    if (mode >= 0 && mode <= 1)
        setWindowTitle(QString::fromUtf8(kCaptions[mode]));
    cropX = 0;
    cropY = 0;
    auto* slider = item<QSlider>(res::IDC_SLIDER1);
    slider->setRange(finenessMin, finenessMax);
    // The sum is taken in 64 bits so two large bounds cannot overflow; 10 .. 100 starts at 55.
    slider->setValue(toInt((int64_t(finenessMin) + finenessMax) / 2));
    // The edit shows the position even when setting it changed nothing.
    ShowSliderPosition(res::IDC_SLIDER1);
    return true;
}

void CRandomShapeDlg::DoDataExchange(platform::DataExchange& dx) { dx.slider(res::IDC_SLIDER1, fineness); }

CRandomShapeDlg::GridCounts CRandomShapeDlg::PreviewCounts(int paneWidth, int p) const
{
    if (pictureWidth <= 0)
        return {};
    // Example: a 400-pixel pane, fineness 50 and a 2000 × 1500 picture give 400 × 50 / 2000 = 10
    // columns and 10 × 1500 / 2000 = 7 rows, 7.5 truncated.
    const int64_t columns = int64_t(paneWidth) * p / pictureWidth;
    const int64_t rows = int64_t(toInt(columns)) * pictureHeight / pictureWidth;
    return {toInt(columns), toInt(rows)};
}

void CRandomShapeDlg::RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                                 preview::Progress*)
{
    // Without the picture's width there is no grid to scale (no picture, no preview).
    if (pictureWidth <= 0)
        return;
    const dialogs::PaneWidget* out = pane(res::IDC_PREVIEW_PANE);
    // With no pane the width is 0, which gives 0 columns and 0 rows.
    const GridCounts n = PreviewCounts(out ? out->width() : 0, item<QSlider>(res::IDC_SLIDER1)->value());
    preview::random_shape::PreviewRandomShapes(source, target, mode, n.columns, n.rows, w, h);
}
