#pragma once
// The mosaic settings dialog (template 209): mosaic and cell sizes with live aspect
// linking and cell counts, colour correction, background transparency, the tile
// selection method with its parameters, and saving and loading ".kzs" settings files.
// The settings command fills the public members, runs DoModal and reads them back on OK;
// the dialog never touches the document.
#include "platform/DialogTemplate.h"

#include <QDialog>
#include <QString>

class QAbstractButton;
class QLineEdit;
class QSlider;
namespace platform { class DataExchange; }
namespace mosaic { struct MosaicSettingsFile; }

class CMosaicSettingsDlg : public QDialog {
    Q_OBJECT
public:
    explicit CMosaicSettingsDlg(QWidget* parent = nullptr);
    ~CMosaicSettingsDlg() override;

    // Sets up the controls from the members (done once, by DoModal or by a test), then
    // runs the dialog; 1 for OK, 2 for Cancel.
    int DoModal();
    void OnInitDialog();

    // ----- members, in declaration order
    int backgroundWidth = 0;
    int backgroundHeight = 0;
    int mosaicWidth = 0;
    int mosaicHeight = 0;
    int tilePictureWidth = 0;
    int tilePictureHeight = 0;
    int cellWidth = 0;
    int cellHeight = 0;
    int keepMosaicAspect = 0;
    int keepCellAspect = 0;
    int correctTiles = 0;
    int correctBackground = 0;
    int selectionType = -1;
    int usableTileCount = 0;
    int tileCorrection = 0;
    int backgroundCorrection = 0;
    int scatter1 = 0;
    int weightBlueBrightness = 0;
    int weightGreenSaturation = 0;
    int weightRedHue = 0;
    int blendBackground = 0;
    int blendPercent = 0;
    int calculationMethod = -1;
    int shapeRecognition = 0;
    int scatter2 = 0;
    int diffusionStrength = 0;
    int diffusionPattern = -1;
    int coefRight = 0;
    int coefBelow = 0;
    int coefBelowRight = 0;
    int coefBelowLeft = 0;

    // ----- handlers
    void OnMosaicWidthChange();
    void OnMosaicHeightChange();
    void OnCellWidthChange();
    void OnCellHeightChange();
    void OnTotalCountChange();
    void UpdateSelectionControls();
    void UpdateWeightLabels();
    void UpdateDiffusionCoefficients();
    void OnCorrectTilesClicked();
    void OnCorrectBackgroundClicked();
    void OnBlendClicked();
    void EchoSliderValue(int sliderId);
    void OnSaveSettings();
    void OnLoadSettings();
    void OnResetDefaults();

    // Members ↔ controls in the exchange order; false (message shown, field focused)
    // when a value is refused.
    bool UpdateData(bool saveAndValidate);

    // The control with this id.
    template <class T>
    T* item(int id) const { return dialogTemplate.item<T>(id); }

public slots:
    void accept() override;

private:
    void DoDataExchange(platform::DataExchange& dx);
    void ConnectHandlers();
    // Sets an edit's text; its change handler runs also when the text stays the same.
    void SetFieldText(int id, const QString& text);
    void RunChangeHandler(int id);
    // The number in an edit field (first 9 characters, as the linking reads them).
    int FieldValue(int id) const;
    bool IsChecked(int id) const;
    void SetChecked(int id, bool on);
    void EnableControl(int id, bool on);
    void CollectSettings(mosaic::MosaicSettingsFile& file) const;
    void ApplySettings(const mosaic::MosaicSettingsFile& file);
    void ShowUseLimit();
    // Column, row and total counts from the size fields (nothing while a cell size is 0).
    void ShowCounts();

    platform::DialogTemplate dialogTemplate;
    bool initialized = false;
    bool mosaicSizeLinking = false;
    bool cellSizeLinking = false;
    bool initializing = false;
};
