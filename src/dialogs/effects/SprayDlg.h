#pragma once
// The spray dialog (template 175) of twenty-nine commands: sprays, sand paintings, cut and
// block glass, lines and random runs, oil painting, noise, edges and the four glows. The
// command sets `mode` (0 to 28) before DoModal; the mode gives the caption, the labels and
// ranges of the one or two sliders, the drawing colour's profile key (modes 19 to 21) and
// the preview routine run on the region. After OK the command reads `value1`, `value2`
// (two-slider modes) and `drawColor` (colour modes).
#include "dialogs/PreviewDialog.h"

#include <cstdint>

class CSprayDlg : public dialogs::PreviewDialog {
    Q_OBJECT
public:
    explicit CSprayDlg(QWidget* parent = nullptr);
    ~CSprayDlg() override;

    // The mode's caption, labels, ranges and start positions; the colour group and the
    // profile's colour in the colour modes. A mode outside 0..28 keeps the template.
    bool OnInitDialog() override;

    // Offers the mode's remembered colour; the one chosen is kept, remembered and shown.
    void OnColorButton();

    // Drawing colour of modes 19 to 21, a colour reference (red in the low byte).
    uint32_t drawColor = 0xFFFFFF;
    int mode = 0;
    // Slider positions after OK; the hidden second slider stays at 0.
    int value1 = 0;
    int value2 = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                    preview::Progress* progress) override;
    // Slider 1067's value followed by "°" in the angle mode.
    QString SliderText(int sliderId, int position) const override;
    QColor SwatchColor(int swatchId) const override;
};
