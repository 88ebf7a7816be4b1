#pragma once
// The pile dialog (template 195), shared by the pile, random-tile and brightness-pile
// commands: run length, light/dark step and (for the random tiles) band thickness, with or
// without gloss, previewed 1:1 on the region beside the navigator when a slider is released
// or a gloss option clicked. The command sets `mode` before DoModal (0 to 3 piles, 4 to 7
// random tiles, 8 to 11 brightness piles, each left to right, right to left, top down and
// bottom up) and reads `length`, `lightDark`, `thickness` and `gloss` (0 with gloss, 1
// without) after OK.
#include "dialogs/PreviewDialog.h"

class CPileDlg : public dialogs::PreviewDialog {
    Q_OBJECT
public:
    explicit CPileDlg(QWidget* parent = nullptr);
    ~CPileDlg() override;

    // Caption, labels and visible sliders by mode, the ranges and then the start
    // positions, the region at the picture's lower-left corner, gloss selected.
    bool OnInitDialog() override;

    int mode = 0;
    int length = 0;
    int lightDark = 0;
    int thickness = 0;
    int gloss = -1;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                    preview::Progress* progress) override;
};
