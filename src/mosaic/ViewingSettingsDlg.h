#pragma once
// The viewing settings (template 216): a fixed number of runs or an unlimited series,
// the pause after each placed cell and after each finished run, and whether the
// background picture stays visible under the cells not yet placed. Values that cannot
// be read or lie outside their limits are refused and the dialog stays open.
#include "platform/DialogTemplate.h"

#include <QDialog>

class QLineEdit;
namespace platform { class DataExchange; }

class CViewingSettingsDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 216;

    explicit CViewingSettingsDlg(QWidget* parent = nullptr);
    ~CViewingSettingsDlg() override;

    // Sets up the controls and runs the dialog; 1 for OK, 2 for Cancel.
    int DoModal();
    // Fills the controls; the count edit is enabled only for a fixed number of runs.
    void OnInitDialog();
    void OnRepeatCount();      // "回数指定" clicked: the count can be typed
    void OnRepeatUnlimited();  // "無制限" clicked: the count is not used

    QLineEdit* countEdit = nullptr;
    int repeatCount = 0;
    int repeatMode = -1;
    double cellPause = 0.0;
    int endPause = 0;
    int backgroundMode = -1;

    template <class T>
    T* item(int id) const { return dialogTemplate.item<T>(id); }

    void accept() override;

private:
    void DoDataExchange(platform::DataExchange& dx);
    bool UpdateData(bool saveAndValidate);

    platform::DialogTemplate dialogTemplate;
    bool initialized = false;
};
