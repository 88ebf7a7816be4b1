#pragma once
// The fill dialog (template 132 "塗りつぶし"): the size of a new solid picture.
// The document keeps one for its whole life; no window exists until it is shown.
#include <QDialog>

class QLabel;
class QLineEdit;
class QShowEvent;

class CFillDlg : public QDialog {
    Q_OBJECT
public:
    explicit CFillDlg(QWidget* parent = nullptr);
    ~CFillDlg() override;

    // Enables the size fields by the document's new-picture flag (nonzero: enabled).
    virtual bool OnInitDialog();

    int width = 100;
    int length = 100;

protected:
    void showEvent(QShowEvent* event) override;

    QLineEdit* widthEdit = nullptr;
    QLineEdit* lengthEdit = nullptr;
    QLabel* colorStatic = nullptr;
};
