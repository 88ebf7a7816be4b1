#pragma once
// The add-noise dialog (template 144): square blocks of one colour on a regular grid
// ("均等") or at random places ("ランダム"), with a colour swatch, the block size and the
// roughness (grid step or chance divisor) in edits with up-down arrows. The preview paints
// blocks over the region by its own placement; it changes on "表示の更新", a radio click
// or a drag, not while the numbers are typed. The command reads `noiseType`, `noiseSize`,
// `roughness` and the colour bytes after OK.
#include "dialogs/PreviewDialog.h"

#include <cstdint>

class CAddNoiseDlg : public dialogs::PreviewDialog {
    Q_OBJECT
public:
    explicit CAddNoiseDlg(QWidget* parent = nullptr);
    ~CAddNoiseDlg() override;

    // The colour from the profile (key "Noise", white by default), the arrows' ranges,
    // roughness 100, "均等" selected.
    bool OnInitDialog() override;

    // "カラー設定": a chosen colour is kept, written to the profile at once and repainted.
    void OnColor();

    int noiseSize = 1;
    int roughness = 10;
    int noiseType = -1;     // 0 uniform grid, 1 random
    uint32_t color = 0;     // colour reference, red in the low byte
    uint8_t colorRed = 0;
    uint8_t colorGreen = 0;
    uint8_t colorBlue = 0;

protected:
    // Size 1..10, then roughness 10..10000, then the type.
    void DoDataExchange(platform::DataExchange& dx) override;
    void RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                    preview::Progress* progress) override;
    QColor SwatchColor(int swatchId) const override;

private:
    void SetColor(uint32_t ref);
};
