#include "dialogs/tone/FillDlg.h"

#include "core/Color.h"
#include "document/VelmoraDoc.h"
#include "platform/DataExchange.h"
#include "resources/FillTemplate.h"
#include "resources/Ids.h"

#include <QAbstractButton>
#include <QShowEvent>

namespace {
const QString kColorKey = QStringLiteral("NewSolid");
}

CFillDlg::CFillDlg(QWidget* parent) : dialogs::PreviewDialog(res::FillTemplate(), parent)
{
    variant.kind = dialogs::PreviewKind::None;
    // The whole swatch, its frame line included, shows the colour.
    variant.swatches = {{res::IDC_FILL_SWATCH, true}};
    connect(item<QAbstractButton>(res::IDC_FILL_COLOR_BUTTON), &QAbstractButton::clicked, this, &CFillDlg::OnColor);
}

CFillDlg::~CFillDlg() = default;

bool CFillDlg::OnInitDialog()
{
    dialogs::PreviewDialog::OnInitDialog();
    // Red until a colour is stored, although the colour button starts from white.
    color = ProfileColor(kColorKey, 255);
    const bool sizeEditable = g_pVelmoraDoc && g_pVelmoraDoc->newImageFlag != 0;
    dialogTemplate.widget(res::IDC_FILL_WIDTH)->setEnabled(sizeEditable);
    dialogTemplate.widget(res::IDC_FILL_HEIGHT)->setEnabled(sizeEditable);
    return true;
}

void CFillDlg::OnColor()
{
    if (const std::optional<uint32_t> chosen = ChooseColor(kColorKey))
        color = *chosen;
}

void CFillDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.text(res::IDC_FILL_WIDTH, width);
    dx.minMaxInt(width, 1, 30000);
    dx.text(res::IDC_FILL_HEIGHT, height);
    dx.minMaxInt(height, 1, 30000);
}

QColor CFillDlg::SwatchColor(int) const
{
    return QColor(core::colorRefRed(color), core::colorRefGreen(color), core::colorRefBlue(color));
}

// The frame initialises a dialog at its first showing only; this one is shown again for
// every command, and each showing starts from the profile's colour.
void CFillDlg::showEvent(QShowEvent* event)
{
    dialogs::PreviewDialog::showEvent(event);
    if (event->spontaneous())
        return;
    if (shownBefore) {
        OnInitDialog();
        RequestRepaint();
    }
    shownBefore = true;
}
