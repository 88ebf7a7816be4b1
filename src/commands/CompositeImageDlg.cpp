/*
 * Lets the user pick an editing-history step to lay under the current picture, and previews that
 * step. OnInitDialog copies the step rows from the main frame's tile list and selects the shown
 * step. Each row change by the user runs OnSelchangeList, which reads the step's snapshot size and
 * either takes the step into chosenStep or restores the previous row. DrawBeforePanes reads the
 * chosen snapshot into the dialog's own preview picture, cached by previewStep, and draws it
 * scaled into the preview pane.
 */
#include "commands/CompositeImageDlg.h"

#include "app/MainFrame.h"
#include "commands/EditCommand.h"
#include "core/Errors.h"
#include "dialogs/PaneWidget.h"
#include "document/VelmoraDoc.h"
#include "image/QvImage.h"
#include "platform/Prompts.h"
#include "platform/ResourceString.h"
#include "resources/CompositeTemplates.h"
#include "resources/Ids.h"

#include <QAbstractButton>
#include <QFile>
#include <QListWidget>
#include <QPainter>
#include <QSignalBlocker>

#include <algorithm>
#include <new>

namespace {

std::string stepFile(int step)
{
    return g_pVelmoraDoc ? QFile::encodeName(g_pVelmoraDoc->GetHistoryFilePath(step)).toStdString() : std::string();
}

void warn(int stringId)
{
    platform::prompts().messageBox(platform::LoadQString(stringId), QMessageBox::Ok, QMessageBox::Warning);
}

} // namespace

CCompositeImageDlg::CCompositeImageDlg(QWidget* parent) : dialogs::PreviewDialog(res::CompositeImageTemplate(), parent)
{
    variant.kind = dialogs::PreviewKind::None;
    connect(list(), &QListWidget::currentRowChanged, this, [this] { OnSelchangeList(); });
}

CCompositeImageDlg::~CCompositeImageDlg() = default;

QListWidget* CCompositeImageDlg::list() const { return item<QListWidget>(res::IDC_COMPOSITE_STEPS); }

bool CCompositeImageDlg::OnInitDialog()
{
    dialogs::PreviewDialog::OnInitDialog();
    QListWidget* steps = list();
    {
        // Signals are blocked so that filling the list does not run the size check and its
        // warnings.
        const QSignalBlocker quiet(steps);
        steps->clear();
        if (CMainFrame* frame = g_pMainFrame) {
            const QListWidget* bar = frame->tileList();
            for (int i = 0; i < bar->count(); ++i) {
                const QVariant step = bar->item(i)->data(edit::kHistoryStepRole);
                // Tile-list lines carry no step under the role and are left out.
                if (!step.isValid())
                    continue;
                auto* row = new QListWidgetItem(bar->item(i)->text(), steps);
                row->setData(edit::kHistoryStepRole, step);
            }
        }
    }
    // Both start at the shown step, so control 1 stays disabled until a different step is taken.
    // With no document both are -1 and no row is selected.
    initialStep = chosenStep = g_pVelmoraDoc ? g_pVelmoraDoc->historyCurrent : -1;
    SelectStep(chosenStep);
    item<QWidget>(1)->setEnabled(false);
    RequestRepaint();
    return true;
}

void CCompositeImageDlg::SelectStep(int step)
{
    QListWidget* steps = list();
    // Signals stay blocked so that restoring the earlier row after a refusal does not run
    // OnSelchangeList again.
    const QSignalBlocker quiet(steps);
    for (int i = 0; i < steps->count(); ++i) {
        if (steps->item(i)->data(edit::kHistoryStepRole).toInt() == step) {
            steps->setCurrentRow(i);
            return;
        }
    }
    // A step that is not in the list leaves no row selected.
    steps->setCurrentRow(-1);
}

void CCompositeImageDlg::OnSelchangeList()
{
    const QListWidgetItem* row = list()->currentItem();
    if (!row)
        return;
    const int step = row->data(edit::kHistoryStepRole).toInt();
    const CQvImage* picture = g_pVelmoraDoc ? edit::EditablePicture(*g_pVelmoraDoc) : nullptr;
    int w = 0;
    int h = 0;
    // The snapshot is opened once for each read. A file error from either read refuses the row.
    try {
        w = CQvImage::ReadTempFileWidth(stepFile(step));
        h = CQvImage::ReadTempFileHeight(stepFile(step));
    } catch (const core::FileError&) {
        warn(res::IDS_FILE_OPEN_FAILED);
        SelectStep(chosenStep);
        return;
    }
    // The step must match the picture's width and height, and OnCompositeMode checks this again
    // before composing. With no picture, every row is refused.
    if (!picture || w != picture->width || h != picture->height) {
        warn(res::IDS_COMPOSITE_SIZE_DIFFERS);
        SelectStep(chosenStep);
        return;
    }
    chosenStep = step;
    item<QWidget>(1)->setEnabled(chosenStep != initialStep);
    RequestRepaint();
}

void CCompositeImageDlg::DrawBeforePanes()
{
    dialogs::PaneWidget* target = pane(res::IDC_COMPOSITE_PREVIEW);
    if (!target)
        return;
    QImage look = target->emptyLook();
    if (look.isNull())
        return;
    // The snapshot is read again only when the choice has changed or no preview is held. A step
    // whose read failed is therefore tried again on each repaint.
    if (chosenStep != previewStep || !preview) {
        preview.reset();
        previewStep = chosenStep;
        if (chosenStep >= 0) {
            try {
                auto read = std::make_unique<CQvImage>();
                read->ReadTempFileToBase(stepFile(chosenStep));
                preview = std::move(read);
            } catch (const core::FileError&) {
                // A step that cannot be read draws nothing.
            } catch (const std::bad_alloc&) {
            }
        }
    }
    if (preview && preview->width > 0 && preview->height > 0 && look.width() > 2 && look.height() > 2) {
        // The pane keeps a one-pixel border, which is why 2 is taken off each side and the painter
        // is moved by (1, 1). The smaller ratio keeps the whole step inside the pane: a 202×152
        // pane and a 400×300 step give min(200/400, 150/300) = 0.5.
        const float scale = std::min(float(look.width() - 2) / float(preview->width),
                                     float(look.height() - 2) / float(preview->height));
        QPainter painter(&look);
        painter.translate(1, 1);
        preview->DrawBaseScaled(painter, scale);
    }
    target->setImage(look);
}
