#pragma once
// The question asked after a background picture is opened (template 218): leave it as it
// is, turn it right or left by 90 degrees, or by 180 degrees. `rotation` is the chosen
// button's value (0 to 3) after OK; "そのまま" is always offered first.
#include "platform/RadioChoiceDialog.h"

class CBackgroundRotationDlg : public platform::RadioChoiceDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 218;

    explicit CBackgroundRotationDlg(QWidget* parent = nullptr);
    ~CBackgroundRotationDlg() override;

    int rotation = -1;
};
