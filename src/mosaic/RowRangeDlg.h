#pragma once
// The row range of automatic tile saving (template 217): the first and the last row to
// save, counted from the top. OK is enabled only while 0 <= first <= last <= maxRow.
#include "platform/DialogTemplate.h"

#include <QDialog>
#include <QString>

class QLineEdit;
namespace platform { class DataExchange; }

class CRowRangeDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 217;

    explicit CRowRangeDlg(QWidget* parent = nullptr);
    ~CRowRangeDlg() override;

    // Fills the controls and runs the dialog; 1 for OK, 2 for Cancel.
    int DoModal();
    void OnInitDialog();
    // Either edit changed: OK follows the range check.
    void OnChangeRow();
    void OnOK();

    int maxRow = 0;
    QLineEdit* bottomEdit = nullptr;
    QLineEdit* topEdit = nullptr;
    int bottomRow = 0;
    int topRow = 0;
    QString rangeText;
    QString inputHint;

    template <class T>
    T* item(int id) const { return dialogTemplate.item<T>(id); }

    void accept() override { OnOK(); }

private:
    void DoDataExchange(platform::DataExchange& dx);
    bool UpdateData(bool saveAndValidate);

    platform::DialogTemplate dialogTemplate;
    bool initialized = false;
};
