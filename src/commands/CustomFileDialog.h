#pragma once
// The open dialog of mask files: the toolkit's own file dialog (not the desktop's, so the
// panel can sit in it) with the panel of template 171 below it, three read-only boxes
// telling the size of the picture being edited, the size of the selected BMP file and
// whether its colour depth can be read as a mask.
#include "platform/DialogTemplate.h"

#include <QFileDialog>

class CCustomFileDialog : public QFileDialog {
    Q_OBJECT
public:
    // `filter` in the classic "text|pattern|...||" form or Qt's own; an empty default
    // extension adds none.
    CCustomFileDialog(bool open, const QString& defaultExt, const QString& fileName, unsigned flags,
                      const QString& filter, QWidget* parent = nullptr);
    ~CCustomFileDialog() override;

    // The size of the picture being edited, shown by OnInitDialog.
    int pictureWidth = 0;
    int pictureHeight = 0;

    // Writes the picture's size into box 1056 (once).
    void OnInitDialog();
    // Reads the headers of the file now selected and fills boxes 1055 and 1057. Only a
    // regular file of at least the two headers' 54 bytes is read; anything else changes
    // no box. Bit counts without a text leave box 1057 as it was.
    void OnFileNameChange(const QString& path);
    // Runs the dialog; 1 for OK, 2 for Cancel.
    int DoModal();
    // The chosen file (empty when none).
    QString GetPathName() const;

    template <class T>
    T* item(int id) const { return panelTemplate.item<T>(id); }

private:
    platform::DialogTemplate panelTemplate;
    bool initialized = false;
};
