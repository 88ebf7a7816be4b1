/*
 * Builds the mask-file open dialog from the toolkit's non-native file dialog, with an extra panel
 * added below its grid, and fills that panel's boxes. DoModal writes the edited picture's size
 * once through OnInitDialog. After that, each change of the highlighted file reads the file's
 * first 54 bytes as the BMP file and information headers and shows the width, height and colour
 * depth. GetPathName returns the first selected file.
 */
#include "commands/CustomFileDialog.h"

#include "platform/Prompts.h"
#include "resources/Ids.h"
#include "resources/MaskTemplates.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLineEdit>

#include <cstdint>

namespace {

constexpr qint64 kHeadersBytes = 54;   // file header (14) + information header (40)

int32_t le32(const QByteArray& b, int at)
{
    // Each byte is widened through uint8_t first so that bytes of 0x80 and up are not
    // sign-extended. For example, 20 01 00 00 gives 288.
    return int32_t(uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
                   uint32_t(uint8_t(b[at + 3])) << 24);
}

const char* depthText(int bitCount)
{
    switch (bitCount) {
    case 1: return "2色：非対応形式です。";
    case 4: return "16色：非対応形式です。";
    case 8: return "256色：対応形式です。";
    case 16: return "32000色：非対応形式です。";
    case 24: return "24ビット色：対応形式です。";
    case 32: return "32ビット色：非対応形式です。";
    }
    // Any other bit count gets null, and the caller then leaves the depth box unchanged.
    return nullptr;
}

} // namespace

CCustomFileDialog::CCustomFileDialog(bool open, const QString& defaultExt, const QString& fileName, unsigned,
                                     const QString& filter, QWidget* parent)
    : QFileDialog(parent)
{
    // The toolkit's own dialog is forced because it has a layout the panel can be added to.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    setNameFilter(platform::caseInsensitivePatterns(platform::qtFileFilter(filter)));
    if (!defaultExt.isEmpty())
        setDefaultSuffix(defaultExt.startsWith(u'.') ? defaultExt.mid(1) : defaultExt);
    if (!fileName.isEmpty())
        selectFile(fileName);

    auto* panel = new QWidget(this);
    panelTemplate.build(panel, res::MaskFilePanelTemplate());
    panel->setMinimumSize(panel->size());
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(panel, grid->rowCount(), 0, 1, grid->columnCount());
    connect(this, &QFileDialog::currentChanged, this, &CCustomFileDialog::OnFileNameChange);
}

CCustomFileDialog::~CCustomFileDialog() = default;

void CCustomFileDialog::OnInitDialog()
{
    if (initialized)
        return;
    // pictureWidth and pictureHeight must be set before DoModal. This runs only once, so later
    // changes to them are not shown.
    initialized = true;
    item<QLineEdit>(res::IDC_MASK_FILE_PICTURE_SIZE)
        ->setText(QStringLiteral("現在編集中の画像サイズは    Width = %1 pixels , Length = %2 pixels")
                      .arg(pictureWidth)
                      .arg(pictureHeight));
}

void CCustomFileDialog::OnFileNameChange(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() < kHeadersBytes)
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray headers = file.read(kHeadersBytes);
    file.close();
    if (headers.size() < kHeadersBytes)
        return;
    // Offsets 18 and 22 hold the information header's width and height, and offset 28 holds its
    // two-byte bit count. A negative height, as top-down files store it, is shown as read.
    const int32_t width = le32(headers, 18);
    const int32_t height = le32(headers, 22);
    const int bitCount = int(uint8_t(headers[28])) | int(uint8_t(headers[29])) << 8;
    item<QLineEdit>(res::IDC_MASK_FILE_SELECTED_SIZE)
        ->setText(QStringLiteral("選択されている画像サイズは   Width = %1 pixels , Length = %2 pixels")
                      .arg(width)
                      .arg(height));
    if (const char* text = depthText(bitCount))
        item<QLineEdit>(res::IDC_MASK_FILE_DEPTH)->setText(QString::fromUtf8(text));
}

int CCustomFileDialog::DoModal()
{
    OnInitDialog();
    // The toolkit's result is mapped to 1 for OK and 2 for anything else, the value that
    // dialogOf's modal run treats as Cancel.
    return exec() == QDialog::Accepted ? 1 : 2;
}

QString CCustomFileDialog::GetPathName() const
{
    const QStringList chosen = selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.front();
}
