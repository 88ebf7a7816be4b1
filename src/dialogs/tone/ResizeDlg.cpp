/*
 * Manages the resize dialog. Two size edits are coupled through coupleSizeEdit: each edit records
 * its typed size, and while keep-aspect is checked it rewrites the other edit at the picture's
 * aspect. The updating flag keeps the other edit's own textChanged from writing back. Mode 1 is
 * the reduce-only form: it hides the interpolation choice and enables the OK control only for a
 * size below the picture both ways. DoDataExchange reads back the sizes, limited to 1..30000, and
 * the interpolation index.
 */
#include "dialogs/tone/ResizeDlg.h"

#include "mosaic/MosaicSettingsMath.h"
#include "platform/DataExchange.h"
#include "platform/Prompts.h"
#include "resources/Ids.h"
#include "resources/ResizeTemplates.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

namespace dialogs {

// Only the first nine characters are parsed, which bounds the number read.
int typedSize(const QLineEdit& edit) { return mosaic::fieldValue(edit.text().left(9).toStdString()); }

QString linkedSizeText(int typed, int numerator, int denominator)
{
    // When linkedSize gives no value, the other edit shows 0.
    return QString::number(mosaic::linkedSize(typed, numerator, denominator).value_or(0));
}

// The changed side is scaled with the picture's other side as numerator and its changed side as
// denominator, so a width change sets the height and a height change sets the width.
void coupleSizeEdit(const QLineEdit& changed, int& typed, QLineEdit& other, int& updating,
                    const QAbstractButton* keepAspect, int otherSide, int changedSide)
{
    typed = typedSize(changed);
    // setText below fires the other edit's handler; with updating set, that handler only records
    // its value, so it never writes back into this edit. keepAspect is null until OnInitDialog, so
    // earlier text changes only record.
    if (!updating && keepAspect && keepAspect->isChecked()) {
        updating = 1;
        other.setText(linkedSizeText(typed, otherSide, changedSide));
        updating = 0;
    }
}

} // namespace dialogs

namespace {

const char* const kAdvice =
    "「補間アルゴリズム」は「バイリニア法」と「ニアレストネイバー法」の２種類から選択できます。\n"
    "「バイリニア法」では元画像の色を平均して拡大縮小後の画像の色を決めます。\n"
    "「ニアレストネイバー法」では拡大縮小後の画像の色は元画像に使われている色の中から選ばれます。\n"
    "\n"
    "一般的には「バイリニア法」の方が綺麗に拡大縮小できますが、元画像の色をそのまま使う必要がある場合は"
    "「ニアレストネイバー法」を選択してください。";

} // namespace

CResizeDlg::CResizeDlg(QWidget* parent) : dialogs::PreviewDialog(res::ResizeTemplate(), parent)
{
    using namespace res;
    variant.kind = dialogs::PreviewKind::None;
    // The sorted list: index 0 nearest neighbour, 1 bilinear.
    auto* combo = item<QComboBox>(IDC_RS_INTERPOLATION);
    combo->addItem(QStringLiteral("ニアレストネイバー法"));
    combo->addItem(QStringLiteral("バイリニア法"));
    // A text set by the program runs the handler too, as a typed one does.
    connect(item<QLineEdit>(IDC_RS_WIDTH), &QLineEdit::textChanged, this, [this] { OnChangeWidth(); });
    connect(item<QLineEdit>(IDC_RS_HEIGHT), &QLineEdit::textChanged, this, [this] { OnChangeHeight(); });
    connect(item<QAbstractButton>(IDC_RS_ADVICE), &QAbstractButton::clicked, this, &CResizeDlg::OnAdvice);
}

CResizeDlg::~CResizeDlg() = default;

bool CResizeDlg::OnInitDialog()
{
    using namespace res;
    // The edits receive the sizes before keep-aspect is taken: their handlers only record.
    dialogs::PreviewDialog::OnInitDialog();
    if (mode == 0) {
        setWindowTitle(QStringLiteral("拡大・縮小"));
    } else if (mode == 1) {
        setWindowTitle(QStringLiteral("綺麗に縮小"));
        dialogTemplate.widget(IDC_RS_INTERPOLATION)->hide();
        dialogTemplate.widget(IDC_RS_INTERPOLATION_LABEL)->hide();
    }
    // The reduce-only form hides the combo but still sets it, so interpolation reads back as
    // bilinear.
    item<QComboBox>(IDC_RS_INTERPOLATION)->setCurrentIndex(1);
    keepAspect = item<QAbstractButton>(IDC_RS_KEEP_ASPECT);
    keepAspect->setChecked(true);
    // The control that EnableOk toggles starts disabled until an edit's text changes.
    dialogTemplate.widget(1)->setEnabled(false);
    updating = 0;
    return true;
}

void CResizeDlg::OnChangeWidth()
{
    dialogs::coupleSizeEdit(*item<QLineEdit>(res::IDC_RS_WIDTH), typedWidth, *item<QLineEdit>(res::IDC_RS_HEIGHT),
                            updating, keepAspect, PictureHeight(), PictureWidth());
    EnableOk();
}

void CResizeDlg::OnChangeHeight()
{
    dialogs::coupleSizeEdit(*item<QLineEdit>(res::IDC_RS_HEIGHT), typedHeight, *item<QLineEdit>(res::IDC_RS_WIDTH),
                            updating, keepAspect, PictureWidth(), PictureHeight());
    EnableOk();
}

// The reduce-only form accepts only a size below the picture's both ways.
void CResizeDlg::EnableOk()
{
    // For example, in mode 1 with a 640 × 480 picture, 639 × 479 enables it and 640 × 479 does
    // not; every other mode always enables it.
    const bool enable = mode != 1 || (typedWidth < PictureWidth() && typedHeight < PictureHeight());
    dialogTemplate.widget(1)->setEnabled(enable);
}

// The advice compares the bilinear and nearest-neighbour methods.
void CResizeDlg::OnAdvice() { platform::prompts().messageBox(QString::fromUtf8(kAdvice)); }

void CResizeDlg::DoDataExchange(platform::DataExchange& dx)
{
    using namespace res;
    // The height is exchanged and range-checked before the width; each must lie within 1..30000.
    dx.text(IDC_RS_HEIGHT, newHeight);
    dx.minMaxInt(newHeight, 1, 30000);
    dx.text(IDC_RS_WIDTH, newWidth);
    dx.minMaxInt(newWidth, 1, 30000);
    dx.comboIndex(IDC_RS_INTERPOLATION, interpolation);
}
