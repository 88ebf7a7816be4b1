#include "dialogs/tone/DirectionalShakeDlg.h"

#include "edge/PreviewRoutines.h"
#include "filters/Kernels.h"
#include "platform/DataExchange.h"
#include "resources/Ids.h"
#include "resources/KernelDialogTemplates.h"

#include <QAbstractButton>

namespace {

// The radios in the order of the directions they stand for.
constexpr int kDirectionIds[6] = {res::IDC_DS_HORIZONTAL, res::IDC_DS_VERTICAL,     res::IDC_DS_RIGHT_SLANT,
                                  res::IDC_DS_LEFT_SLANT, res::IDC_DS_FOUR_UPRIGHT, res::IDC_DS_FOUR_SLANT};

} // namespace

CDirectionalShakeDlg::CDirectionalShakeDlg(QWidget* parent)
    : dialogs::PreviewDialog(res::DirectionalShakeTemplate(), parent)
{
    variant.kind = dialogs::PreviewKind::ClickMovedRegion;
    variant.routineCoversPane = true;
    variant.waitCursor = false;
    variant.progress = true;
}

CDirectionalShakeDlg::~CDirectionalShakeDlg() = default;

bool CDirectionalShakeDlg::OnInitDialog()
{
    dialogs::PreviewDialog::OnInitDialog();
    item<QAbstractButton>(res::IDC_DS_HORIZONTAL)->setChecked(true);
    return true;
}

void CDirectionalShakeDlg::DoDataExchange(platform::DataExchange& dx) { dx.radio(res::IDC_DS_HORIZONTAL, direction); }

void CDirectionalShakeDlg::RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                                      preview::Progress* progress)
{
    // The first checked radio picks the table; the preview takes it with row 0 at the top,
    // so it averages the neighbours the command averages.
    for (int d = 0; d < 6; ++d) {
        if (!item<QAbstractButton>(kDirectionIds[d])->isChecked())
            continue;
        const core::SquareKernel k = core::shakeKernel(d, edge::RowOrder::TopDown);
        preview::edge::ConvolvePreview(source, target, k.weights.data(), k.size, k.divisor, w, h, progress);
        return;
    }
}
