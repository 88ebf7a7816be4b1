#pragma once
// The TIFF save options (template 168): no compression or PackBits. Neither radio is
// chosen when it opens.
#include "platform/DialogTemplate.h"

#include <QDialog>

namespace platform { class DataExchange; }

class CTiffSaveDlg : public QDialog {
    Q_OBJECT
public:
    explicit CTiffSaveDlg(QWidget* parent = nullptr);

    // Sets up the controls (once), then runs the dialog; 1 for OK, 2 for Cancel.
    int DoModal();
    bool OnInitDialog();
    bool UpdateData(bool saveAndValidate);
    // -1 none chosen, 0 uncompressed, 1 PackBits.
    int compressionChoice = -1;

    template <class T>
    T* item(int id) const { return dialogTemplate.item<T>(id); }

public slots:
    void accept() override;

private:
    void DoDataExchange(platform::DataExchange& dx);

    platform::DialogTemplate dialogTemplate;
    bool initialized = false;
};
