#pragma once
// The liquid dialog (template 177) of three commands: molten metal in grey (mode 0), molten
// metal in colour (mode 1) and the illustration (mode 2). Two sliders beside the navigator
// and the 1:1 region: the softness (the effect in mode 2) and the gloss. Each starts at its
// minimum. The command sets `mode` before DoModal and reads `softness` and `gloss` after OK.
#include "dialogs/PreviewDialog.h"

class CLiquidDlg : public dialogs::PreviewDialog {
    Q_OBJECT
public:
    explicit CLiquidDlg(QWidget* parent = nullptr);
    ~CLiquidDlg() override;

    // Caption, labels and slider ranges by mode; another mode keeps the template's.
    bool OnInitDialog() override;

    int mode = 0;
    int softness = 0;
    int gloss = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    // Molten metal or illustration with the strength 80 minus the gloss.
    void RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                    preview::Progress* progress) override;
    // The gloss shows from 0 (its position less 10, or less 30 for the illustration), and so
    // does the illustration's effect (its position less 30).
    QString SliderText(int sliderId, int position) const override;
};
