#pragma once
// The reduced-image dialog (template 199): the divisor 2 .. 30 by which the reduced-image
// commands shrink the picture, shown as a fraction ("10分の１"). No preview. The command
// sets `mode` (1 woven, 2 translucent, 3 kaleidoscope), which picks the caption.
#include "dialogs/PreviewDialog.h"

class CReducedImageDlg : public dialogs::PreviewDialog {
    Q_OBJECT
public:
    explicit CReducedImageDlg(QWidget* parent = nullptr);
    ~CReducedImageDlg() override;

    // Range 2 .. 30, start 10, caption by mode.
    bool OnInitDialog() override;

    int mode = 0;
    int divisor = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    QString SliderText(int sliderId, int position) const override;
};
