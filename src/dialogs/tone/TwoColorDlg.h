#pragma once
// The two-colour dialog (template 187) of 23 commands: the two-colour filter (mode 1), the
// two-colour gradations (2 .. 15), the two-colour prints (16 .. 18) and the fade-outs
// (19 .. 23). The command sets `mode` before DoModal; the mode decides the caption, the
// controls shown, the bias slider's range and start, the profile keys of the colours and
// the preview routine. The whole picture is previewed scaled into a pane fitted to it.
// After OK the command reads the colours, their bytes, `base` and `bias`.
#include "dialogs/PreviewDialog.h"

#include <cstdint>

class QLabel;

class CTwoColorDlg : public dialogs::PreviewDialog {
    Q_OBJECT
public:
    explicit CTwoColorDlg(QWidget* parent = nullptr);
    ~CTwoColorDlg() override;

    // Caption, controls, slider and base by mode; the colours from the profile; the pane
    // moved to (24, 24) and fitted.
    bool OnInitDialog() override;

    // The colour buttons: offer the remembered colour, keep and remember the one chosen.
    void OnColorButton1();
    void OnColorButton2();

    // Slider position × 0.01: 0 .. 1 or 0.5 .. 1.5.
    double bias = 0.0;
    int mode = 0;
    // Colour references (red in the low byte) and their bytes, kept equal.
    uint32_t color1 = 0;
    uint32_t color2 = 0;
    uint8_t red1 = 0, green1 = 0, blue1 = 0;
    uint8_t red2 = 0, green2 = 0, blue2 = 0;
    // 0 white base, 1 black base, −1 neither checked.
    int base = -1;
    int biasPos = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                    preview::Progress* progress) override;
    QColor SwatchColor(int swatchId) const override;

private:
    // Every value change of the bias slider, keyboard moves included, sets `bias`.
    void OnCustomDrawSlider1(int position);
    void SetColor1(uint32_t color);
    void SetColor2(uint32_t color);
    QString ColorKey(int which) const;

    // "the preview is coarser than the print" note of the print modes.
    QLabel* note = nullptr;
};
