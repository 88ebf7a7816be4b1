#pragma once
// The composite-image dialog (template 164 "合成画像の設定"): lists the editing history's
// steps by their labels and lets the user choose the one to lay under the current
// picture. Only a step of the picture's size can be chosen, and OK is enabled only for
// a step other than the shown one. The preview reads the chosen step's snapshot into a
// picture of the dialog's own; the document's picture is never touched.
#include "dialogs/PreviewDialog.h"

#include <memory>

class CQvImage;
class QListWidget;

class CCompositeImageDlg : public dialogs::PreviewDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 164;

    explicit CCompositeImageDlg(QWidget* parent = nullptr);
    ~CCompositeImageDlg() override;

    // Lists the history's rows of the tile-list bar (never its tile lines), selects the
    // shown step and disables OK.
    bool OnInitDialog() override;
    // A row chosen in list box 1199: taken when its step has the picture's size, else
    // refused with a message and the previous choice selected again.
    void OnSelchangeList();

    // Steps of the history (the step numbers the rows carry).
    int chosenStep = -1;
    int initialStep = -1;

    QListWidget* list() const;

protected:
    // Draws the chosen step scaled into pane 1064.
    void DrawBeforePanes() override;

private:
    void SelectStep(int step);

    std::unique_ptr<CQvImage> preview;
    int previewStep = -1;
};
