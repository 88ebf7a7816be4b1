#pragma once
// The PNG save options (template 169): interlaced writing.
#include "platform/DialogTemplate.h"

#include <QDialog>

namespace platform { class DataExchange; }

class CPngSaveDlg : public QDialog {
    Q_OBJECT
public:
    explicit CPngSaveDlg(QWidget* parent = nullptr);

    // Sets up the controls (once), then runs the dialog; 1 for OK, 2 for Cancel.
    int DoModal();
    bool OnInitDialog();
    bool UpdateData(bool saveAndValidate);

    int interlace = 0;

    template <class T>
    T* item(int id) const { return dialogTemplate.item<T>(id); }

public slots:
    void accept() override;

private:
    void DoDataExchange(platform::DataExchange& dx);

    platform::DialogTemplate dialogTemplate;
    bool initialized = false;
};
