#pragma once
// The question asked after a background picture is opened (template 218): leave it as it
// is, turn it right or left by 90 degrees, or by 180 degrees. `rotation` is the chosen
// button's value (0 to 3) after OK.
#include "platform/DialogTemplate.h"

#include <QDialog>

namespace platform { class DataExchange; }

class CBackgroundRotationDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 218;

    explicit CBackgroundRotationDlg(QWidget* parent = nullptr);
    ~CBackgroundRotationDlg() override;

    // Sets up the controls ("そのまま" checked) and runs the dialog; 1 for OK, 2 for Cancel.
    int DoModal();
    void OnInitDialog();

    int rotation = -1;

    template <class T>
    T* item(int id) const { return dialogTemplate.item<T>(id); }

    void accept() override;

private:
    void DoDataExchange(platform::DataExchange& dx);
    bool UpdateData(bool saveAndValidate);

    platform::DialogTemplate dialogTemplate;
    bool initialized = false;
};
