/*
 * Runs the capture settings dialog, whose public members the caller fills before DoModal and reads
 * after it. The constructor builds the controls from the template and wires the browse button, the
 * three stop checkboxes, OK and Cancel. The first DoModal loads the members into the controls,
 * fills the free-space label and enables each limit edit by its checkbox and OK by folderChosen.
 * OK runs the overridden accept, which reads and range-checks every control back into the members
 * through the same DoDataExchange list; a failed check keeps the dialog open.
 */
#include "commands/CaptureSettingsDlg.h"

#include "document/VelmoraDoc.h"
#include "platform/DataExchange.h"
#include "platform/Prompts.h"
#include "resources/CaptureTemplates.h"
#include "resources/Ids.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

CCaptureSettingsDlg::CCaptureSettingsDlg(QWidget* parent) : QDialog(parent)
{
    // The template has to be built first, because every item() lookup below finds its control in
    // it.
    dialogTemplate.build(this, res::CaptureSettingsTemplate());
    auto* prefixEdit = item<QLineEdit>(res::IDC_CAPTURE_PREFIX);
    // The 20-character limit matches the maxChars check on the prefix in DoDataExchange.
    prefixEdit->setMaxLength(20);
    // The prefix is part of a file name in the capture folder: no folder separator.
    prefixEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^/]*")), prefixEdit));
    connect(item<QAbstractButton>(res::IDC_CAPTURE_BROWSE), &QAbstractButton::clicked, this, [this] { OnBrowse(); });
    connect(item<QAbstractButton>(res::IDC_CAPTURE_STOP_ON_COUNT), &QAbstractButton::clicked, this,
            [this] { OnStopOnCountClicked(); });
    connect(item<QAbstractButton>(res::IDC_CAPTURE_STOP_ON_TIME), &QAbstractButton::clicked, this,
            [this] { OnStopOnTimeClicked(); });
    connect(item<QAbstractButton>(res::IDC_CAPTURE_STOP_ON_DISK), &QAbstractButton::clicked, this,
            [this] { OnStopOnDiskClicked(); });
    // Item 1 goes to the overridden accept, so OK validates before it closes; item 2 closes at
    // once.
    connect(item<QAbstractButton>(1), &QAbstractButton::clicked, this, &QDialog::accept);
    connect(item<QAbstractButton>(2), &QAbstractButton::clicked, this, &QDialog::reject);
}

CCaptureSettingsDlg::~CCaptureSettingsDlg() = default;

// One list serves both directions: UpdateData(false) writes the members into the controls, and
// UpdateData(true) reads them back and applies the range checks. The ranges are 1–100 GB, 1–20000
// frames, 1–180 minutes and 100–600000 ms, so an interval of 50 fails. The folder has no check.
void CCaptureSettingsDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.text(res::IDC_CAPTURE_DISK_LIMIT, diskLimitGB);
    dx.minMaxInt(diskLimitGB, 1, 100);
    dx.text(res::IDC_CAPTURE_FRAME_LIMIT, frameLimit);
    dx.minMaxInt(frameLimit, 1, 20000);
    dx.text(res::IDC_CAPTURE_TIME_LIMIT, timeLimitMinutes);
    dx.minMaxInt(timeLimitMinutes, 1, 180);
    dx.text(res::IDC_CAPTURE_FOLDER, folder);
    dx.text(res::IDC_CAPTURE_INTERVAL, intervalMs);
    dx.minMaxInt(intervalMs, 100, 600000);
    dx.check(res::IDC_CAPTURE_STOP_ON_DISK, stopOnDiskSpace);
    dx.check(res::IDC_CAPTURE_STOP_ON_COUNT, stopOnCount);
    dx.check(res::IDC_CAPTURE_STOP_ON_TIME, stopOnTime);
    dx.text(res::IDC_CAPTURE_PREFIX, prefix);
    dx.maxChars(prefix, 20);
}

bool CCaptureSettingsDlg::UpdateData(bool saveAndValidate)
{
    return platform::updateData(this, saveAndValidate, [this](platform::DataExchange& dx) { DoDataExchange(dx); });
}

void CCaptureSettingsDlg::EnableByCheck(int check, int edit)
{
    // This is called at start and on every click, so a limit edit is usable exactly while its
    // checkbox is ticked.
    item<QWidget>(edit)->setEnabled(item<QAbstractButton>(check)->isChecked());
}

void CCaptureSettingsDlg::OnInitDialog()
{
    // Only the first DoModal loads the members into the controls; a later call shows the controls
    // as the previous run left them.
    if (initialized)
        return;
    initialized = true;
    UpdateData(false);
    UpdateFreeSpaceLabel();
    EnableByCheck(res::IDC_CAPTURE_STOP_ON_COUNT, res::IDC_CAPTURE_FRAME_LIMIT);
    EnableByCheck(res::IDC_CAPTURE_STOP_ON_TIME, res::IDC_CAPTURE_TIME_LIMIT);
    EnableByCheck(res::IDC_CAPTURE_STOP_ON_DISK, res::IDC_CAPTURE_DISK_LIMIT);
    // OK stays disabled until a folder has been chosen; a caller that sets folderChosen beforehand
    // enables it at once.
    item<QWidget>(1)->setEnabled(folderChosen != 0);
}

void CCaptureSettingsDlg::OnBrowse()
{
    const QString chosen = platform::prompts().folder(
        platform::FileKind::Capture, QStringLiteral("コマ画像を保存するフォルダを指定してください。"));
    // An empty answer from the prompt keeps the earlier folder, but the edit is still rewritten
    // from the member, so any hand-typed text is replaced.
    if (!chosen.isEmpty())
        folder = chosen;
    auto* edit = item<QLineEdit>(res::IDC_CAPTURE_FOLDER);
    edit->setText(folder);
    UpdateFreeSpaceLabel();
    folderChosen = edit->text().isEmpty() ? 0 : 1;
    item<QWidget>(1)->setEnabled(folderChosen != 0);
}

void CCaptureSettingsDlg::OnStopOnCountClicked()
{
    EnableByCheck(res::IDC_CAPTURE_STOP_ON_COUNT, res::IDC_CAPTURE_FRAME_LIMIT);
}

void CCaptureSettingsDlg::OnStopOnTimeClicked()
{
    EnableByCheck(res::IDC_CAPTURE_STOP_ON_TIME, res::IDC_CAPTURE_TIME_LIMIT);
}

void CCaptureSettingsDlg::OnStopOnDiskClicked()
{
    EnableByCheck(res::IDC_CAPTURE_STOP_ON_DISK, res::IDC_CAPTURE_DISK_LIMIT);
}

void CCaptureSettingsDlg::UpdateFreeSpaceLabel()
{
    QString text = QStringLiteral("ディスクドライブの空き容量　・・・＞　");
    // A negative result means the free space is unknown, and the label then has no number.
    // Division by 1073741824 (2^30) truncates to whole GB: 5,500,000,000 bytes shows as 5GB.
    const int64_t bytes = CVelmoraDoc::GetDiskSpace(folder, 1);
    if (bytes >= 0)
        text += QString::number(bytes / 1073741824) + QStringLiteral("GB");
    item<QLabel>(res::IDC_CAPTURE_FREE_SPACE)->setText(text);
}

int CCaptureSettingsDlg::DoModal()
{
    OnInitDialog();
    // Any result other than Accepted, including a close by the window manager, maps to 2.
    return exec() == QDialog::Accepted ? 1 : 2;
}

void CCaptureSettingsDlg::accept()
{
    // When a check fails, the dialog stays open and the members may already hold some values read
    // before the failure.
    if (!UpdateData(true))
        return;
    QDialog::accept();
}
