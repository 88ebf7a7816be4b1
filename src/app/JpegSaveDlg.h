#pragma once
// The JPEG save options (template 167): quality on a slider 0..100, opening at 75, its
// value echoed in a read-only field, and progressive encoding.
#include "platform/DialogTemplate.h"

#include <QDialog>

namespace platform { class DataExchange; }

class CJpegSaveDlg : public QDialog {
    Q_OBJECT
public:
    explicit CJpegSaveDlg(QWidget* parent = nullptr);

    // Sets up the controls (once), then runs the dialog; 1 for OK, 2 for Cancel.
    int DoModal();
    bool OnInitDialog();
    bool UpdateData(bool saveAndValidate);

    int quality = 0;
    int progressive = 0;

    template <class T>
    T* item(int id) const { return dialogTemplate.item<T>(id); }

public slots:
    void accept() override;

private:
    void DoDataExchange(platform::DataExchange& dx);
    // Shows the slider's position in the read-only field.
    void EchoQuality();

    platform::DialogTemplate dialogTemplate;
    bool initialized = false;
};
