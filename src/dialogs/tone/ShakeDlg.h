#pragma once
// The shake dialog (template 146 "ぶれ"): the horizontal and vertical shift, each
// within half the picture's size either way. No preview.
#include "dialogs/PreviewDialog.h"

class CShakeDlg : public dialogs::PreviewDialog {
    Q_OBJECT
public:
    explicit CShakeDlg(QWidget* parent = nullptr);
    ~CShakeDlg() override;

    // Ranges −(W / 2) .. W / 2 and −(H / 2) .. H / 2, starts W / 10 and H / 10; all 0
    // without a picture.
    bool OnInitDialog() override;

    // Shift to the right (negative: left) and down (negative: up), in pixels.
    int shiftX = 0;
    int shiftY = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};
