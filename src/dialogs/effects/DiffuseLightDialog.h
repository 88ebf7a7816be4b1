#pragma once
// The shape shared by the four light-diffusion dialogs: a radius slider, one to three
// angle sliders and a threshold slider beside the navigator and the 1:1 region. Their
// preview can take very long, so it runs only while the "プレビュー" box (unchecked at
// every opening) is checked; the bar beside it counts the region's rows while the
// controls are disabled, and is visible exactly while the box is checked.
#include "dialogs/PreviewDialog.h"

#include <vector>

namespace dialogs {

// A slider of a light-diffusion dialog: its value edit, range and start; angles show "°".
struct DiffuseSlider {
    int slider;
    int edit;
    int low, high, start;
    bool angle;
};

class DiffuseLightDialog : public PreviewDialog {
    Q_OBJECT
public:
    DiffuseLightDialog(const res::DialogDef& templateTable, std::vector<DiffuseSlider> sliders,
                       QWidget* parent = nullptr);
    ~DiffuseLightDialog() override;

    // Ranges and start positions of the sliders.
    bool OnInitDialog() override;

protected:
    QString SliderText(int sliderId, int position) const override;
    // Sets the bar to 0 .. h at position 0 and calls Spread with the sliders' positions in
    // id order, each angle negated (the routine counts rows downward).
    void RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                    preview::Progress* progress) override;
    virtual void Spread(const preview::Buffer& source, preview::Buffer& target, const std::vector<int>& values,
                        int w, int h, preview::Progress* progress) = 0;

    std::vector<DiffuseSlider> sliders;
};

} // namespace dialogs
