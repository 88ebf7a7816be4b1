#pragma once
// How an opened mask file meets the current mask (template 172): "新規に開く" replaces it,
// "明るい方を採用" keeps the larger and "暗い方を採用" the smaller value of each byte.
// `combineMode` is the chosen button (0 to 2) after OK.
#include "platform/DialogTemplate.h"

#include <QDialog>

namespace platform { class DataExchange; }

class COpenMaskDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 172;

    explicit COpenMaskDlg(QWidget* parent = nullptr);
    ~COpenMaskDlg() override;

    // Sets up the controls ("新規に開く" checked) and runs the dialog; 1 for OK, 2 for Cancel.
    int DoModal();
    void OnInitDialog();

    int combineMode = -1;

    template <class T>
    T* item(int id) const { return dialogTemplate.item<T>(id); }

    void accept() override;

private:
    void DoDataExchange(platform::DataExchange& dx);
    bool UpdateData(bool saveAndValidate);

    platform::DialogTemplate dialogTemplate;
    bool initialized = false;
};
