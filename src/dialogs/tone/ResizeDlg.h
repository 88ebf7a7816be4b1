#pragma once
// The resize dialog (template 193 "拡大・縮小"): the new width and height in pixels,
// coupled to the picture's proportions while "アスペクト比を保つ" is checked, and the
// interpolation (0 nearest neighbour, 1 bilinear). The command sets `mode` (0 resize;
// 1 the reduce-only form, which no command uses) and the picture's size in `newWidth`
// and `newHeight`. OK stays disabled until an edit changes.
#include "dialogs/PreviewDialog.h"

class QAbstractButton;
class QLineEdit;

namespace dialogs {

// A size edit's number: of its first 9 characters, as atoi reads them (0 when the text
// does not start with a number).
int typedSize(const QLineEdit& edit);
// typed × numerator / denominator in 64 bits, as decimal text; "0" without a picture
// (a zero denominator) or when the product does not fit.
QString linkedSizeText(int typed, int numerator, int denominator);
// A coupled size edit changed: records its number in `typed` and, while keep-aspect is
// checked, writes typed × otherSide / changedSide into `other`, with `updating` set so that
// the other edit's handler only records.
void coupleSizeEdit(const QLineEdit& changed, int& typed, QLineEdit& other, int& updating,
                    const QAbstractButton* keepAspect, int otherSide, int changedSide);

} // namespace dialogs

class CResizeDlg : public dialogs::PreviewDialog {
    Q_OBJECT
public:
    explicit CResizeDlg(QWidget* parent = nullptr);
    ~CResizeDlg() override;

    // Caption by mode, bilinear selected, keep-aspect checked, OK disabled.
    bool OnInitDialog() override;
    // A size edit changed: records its number, writes the proportional other size while
    // keep-aspect is checked, and enables OK as the mode allows.
    void OnChangeWidth();
    void OnChangeHeight();
    // "アドバイス": explains the two interpolations.
    void OnAdvice();

    int mode = 0;
    int newHeight = 0;
    int newWidth = 0;
    int interpolation = -1;
    QAbstractButton* keepAspect = nullptr;
    // Set while a change handler writes the other edit.
    int updating = 0;
    int typedWidth = 0;
    int typedHeight = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    void EnableOk();
};
