#pragma once
// How an opened mask file meets the current mask (template 172): "新規に開く" replaces it,
// "明るい方を採用" keeps the larger and "暗い方を採用" the smaller value of each byte.
// `combineMode` is the chosen button (0 to 2) after OK; "新規に開く" is offered first.
#include "platform/RadioChoiceDialog.h"

class COpenMaskDlg : public platform::RadioChoiceDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 172;

    explicit COpenMaskDlg(QWidget* parent = nullptr);
    ~COpenMaskDlg() override;

    int combineMode = -1;
};
