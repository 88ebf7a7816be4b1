#pragma once
// The button dialog (template 180): band width and the two light amounts of the raised
// button, previewed on the whole picture scaled into a pane fitted to it. The command
// reads `buttonHeight`, `lightLeftRight` and `lightTopBottom` after OK.
#include "dialogs/PreviewDialog.h"

class CButtonEffectDlg : public dialogs::PreviewDialog {
    Q_OBJECT
public:
    explicit CButtonEffectDlg(QWidget* parent = nullptr);
    ~CButtonEffectDlg() override;

    // Band width 0 .. min(W, H) / 2 starting at min(W, H) / 20, the lights −255 .. 255
    // starting at 128; the pane moved to (15, 15) and fitted.
    bool OnInitDialog() override;

    // Band width in picture pixels.
    int buttonHeight = 0;
    int lightLeftRight = 0;
    int lightTopBottom = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    // The band width scaled as the picture is in the pane, truncated.
    void RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                    preview::Progress* progress) override;
};
