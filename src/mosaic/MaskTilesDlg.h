#pragma once
// The cell-mask question (template 215): how many cells to paint black, and whether the
// finest cells (filled first) or the coarsest (filled last). The caller sets maxCount,
// initialCount and placeChoice; after OK, sliderCount and placeChoice hold the answer.
#include "platform/DialogTemplate.h"

#include <QDialog>

class QLineEdit;
class QSlider;
namespace platform { class DataExchange; }

class CMaskTilesDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 215;

    explicit CMaskTilesDlg(QWidget* parent = nullptr);
    ~CMaskTilesDlg() override;

    // Sets up the controls and runs the dialog; 1 for OK, 2 for Cancel.
    int DoModal();
    // Slider range 0 to maxCount, slider at initialCount, place radio from placeChoice.
    void OnInitDialog();
    // The read-only edit follows the slider's position.
    void OnCustomDrawCount();

    int maxCount = 0;
    int initialCount = 0;
    int sliderCount = 0;
    int placeChoice = -1;
    QLineEdit* countDisplay = nullptr;
    QSlider* countSlider = nullptr;

    template <class T>
    T* item(int id) const { return dialogTemplate.item<T>(id); }

    void accept() override;

private:
    void DoDataExchange(platform::DataExchange& dx);
    bool UpdateData(bool saveAndValidate);

    platform::DialogTemplate dialogTemplate;
    bool initialized = false;
};
