#pragma once
// A dialog that asks one question with a group of radio buttons and OK / Cancel: the first
// button is offered, and after OK the chosen button's index (counted from the first) is in
// the field the dialog was given.
#include "platform/DialogTemplate.h"

#include <QDialog>

namespace platform {

class DataExchange;

class RadioChoiceDialog : public QDialog {
    Q_OBJECT
public:
    ~RadioChoiceDialog() override;

    // Sets up the controls (the first button checked) and runs the dialog, with any wait
    // cursor lifted while it is up; 1 for OK, 2 for Cancel.
    int DoModal();
    void OnInitDialog();

    template <class T>
    T* item(int id) const { return dialogTemplate.item<T>(id); }

    void accept() override;

protected:
    // `choice` is the derived dialog's field; it is written only by OK.
    RadioChoiceDialog(const res::DialogDef& def, int firstRadio, int& choice, QWidget* parent);

private:
    void DoDataExchange(DataExchange& dx);
    bool UpdateData(bool saveAndValidate);

    DialogTemplate dialogTemplate;
    int firstRadio;
    int& choice;
    bool initialized = false;
};

} // namespace platform
