/*
 * Builds the shared light-diffusion dialog from a table of sliders. The constructor turns on the
 * preview check, the progress bar and the slider-edit pairs. OnInitDialog applies each slider's
 * range and then its start. RunPreview reads the positions back in table order and hands them to
 * the subclass's Spread. A RepaintingProgress wraps the frame's progress so that the bar redraws
 * on each update while the preview runs synchronously.
 */
#include "dialogs/effects/DiffuseLightDialog.h"

#include "resources/Ids.h"

#include <QProgressBar>
#include <QSlider>

#include <memory>
#include <utility>

namespace dialogs {
namespace {

// Forwards each setting to the frame's progress and repaints the bar at once, so that it
// moves while the preview runs without events being taken off the queue.
class RepaintingProgress : public preview::Progress {
public:
    // Keeps a reference to the frame's progress, which must outlive this wrapper; bar may be null,
    // and then only the forwarding happens.
    RepaintingProgress(preview::Progress& to, QProgressBar* bar) : to(to), bar(bar) {}
    void setRange(int low, int high) override
    {
        to.setRange(low, high);
        show();
    }
    void setPos(int pos) override
    {
        to.setPos(pos);
        show();
    }
    int pos() const override { return to.pos(); }

private:
    void show()
    {
        // A hidden bar is not repainted, since it is visible only while the preview box is
        // checked.
        if (bar && bar->isVisible())
            bar->repaint();
    }
    preview::Progress& to;
    QProgressBar* bar;
};

} // namespace

DiffuseLightDialog::DiffuseLightDialog(const res::DialogDef& templateTable, std::vector<DiffuseSlider> sliderTable,
                                       QWidget* parent)
    : PreviewDialog(templateTable, parent), sliders(std::move(sliderTable))
{
    variant.previewCheck = res::IDC_PREVIEW_CHECK;
    variant.previewCheckedAtOpen = false;
    variant.barFollowsCheck = true;
    variant.progress = true;
    variant.enableRoutine = true;
    // Each slider is paired with its value edit, in table order.
    for (const DiffuseSlider& s : sliders)
        variant.sliderEdits.emplace_back(s.slider, s.edit);
}

DiffuseLightDialog::~DiffuseLightDialog() = default;

bool DiffuseLightDialog::OnInitDialog()
{
    PreviewDialog::OnInitDialog();
    // Puts the region back at offset 0, 0 after the base initialisation, on every opening.
    cropX = 0;
    cropY = 0;
    // All ranges are set before any value, because a slider clamps its value to its current range.
    // A start such as −30 set first would be clamped by the default range.
    for (const DiffuseSlider& s : sliders)
        item<QSlider>(s.slider)->setRange(s.low, s.high);
    for (const DiffuseSlider& s : sliders)
        item<QSlider>(s.slider)->setValue(s.start);
    return true;
}

QString DiffuseLightDialog::SliderText(int sliderId, int position) const
{
    // The first entry with this id decides. An angle at −30 reads "−30°"; an unknown id or a
    // non-angle slider gives the bare number.
    for (const DiffuseSlider& s : sliders)
        if (s.slider == sliderId && s.angle)
            return QString::number(position) + QString::fromUtf8("°");
    return QString::number(position);
}

void DiffuseLightDialog::RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                                    preview::Progress* progress)
{
    std::unique_ptr<RepaintingProgress> bar;
    if (progress) {
        // The wrapper exists only when the frame passes a progress. Its range is the row count h,
        // and the spread bumps it once per row.
        bar = std::make_unique<RepaintingProgress>(*progress, item<QProgressBar>(res::IDC_PROGRESS));
        bar->setRange(0, h);
        bar->setPos(0);
    }
    std::vector<int> values;
    for (const DiffuseSlider& s : sliders) {
        const int p = item<QSlider>(s.slider)->value();
        // An angle at 30 is handed over as −30; radius and threshold pass unchanged.
        values.push_back(s.angle ? -p : p);
    }
    // Passes null when there is no progress, so Spread counts no rows.
    Spread(source, target, values, w, h, bar.get());
}

} // namespace dialogs
