#pragma once
// The capture settings (template 202): interval, file name prefix, the three stop
// conditions and the capture folder with the free space of its volume. OK is enabled
// only once a folder is chosen; values outside their limits keep the dialog open.
#include "platform/DialogTemplate.h"

#include <QDialog>
#include <QString>

namespace platform { class DataExchange; }

class CCaptureSettingsDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 202;

    explicit CCaptureSettingsDlg(QWidget* parent = nullptr);
    ~CCaptureSettingsDlg() override;

    // Sets up the controls and runs the dialog; 1 for OK, 2 for Cancel.
    int DoModal();
    void OnInitDialog();
    // "参照": asks for the folder, then shows it with its free space.
    void OnBrowse();
    void OnStopOnCountClicked();
    void OnStopOnTimeClicked();
    void OnStopOnDiskClicked();
    // "ディスクドライブの空き容量　・・・＞　<whole GB>GB"; no number when unknown.
    void UpdateFreeSpaceLabel();

    int intervalMs = 0;
    QString prefix;
    int stopOnCount = 0;
    int frameLimit = 0;
    int stopOnTime = 0;
    int timeLimitMinutes = 0;
    int stopOnDiskSpace = 0;
    int diskLimitGB = 0;
    QString folder;
    int folderChosen = 0;

    template <class T>
    T* item(int id) const { return dialogTemplate.item<T>(id); }

    void accept() override;

private:
    void DoDataExchange(platform::DataExchange& dx);
    bool UpdateData(bool saveAndValidate);
    void EnableByCheck(int check, int edit);

    platform::DialogTemplate dialogTemplate;
    bool initialized = false;
};
