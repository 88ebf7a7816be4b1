#pragma once
// The About box (template 100): the program's icon, name and version, and OK.
#include "platform/DialogTemplate.h"

#include <QDialog>
#include <QPixmap>

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    // The program's icon: a small mosaic of coloured tiles, drawn at any size.
    static QPixmap ProgramIcon(int size);
    // "Kuorin バージョン <version>".
    static QString VersionText();

    const platform::DialogTemplate& dialogTemplate() const { return tpl; }

private:
    platform::DialogTemplate tpl;
};
