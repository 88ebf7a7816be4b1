#include "support/DialogCatalog.h"

#include "dialogs/tone/SingleHueFilterDlg.h"
#include "dialogs/tone/ToneAdjustDlg.h"
#include "edge/OutlineDlg.h"

namespace testing_support {
namespace {

template <class D>
std::unique_ptr<dialogs::PreviewDialog> withMode(int mode)
{
    auto d = std::make_unique<D>();
    d->mode = mode;
    return d;
}

template <class D>
std::unique_ptr<dialogs::PreviewDialog> plain(int)
{
    return std::make_unique<D>();
}

} // namespace

const std::vector<DialogCatalogRow>& DialogCatalog()
{
    static const std::vector<DialogCatalogRow> rows = {
        {143, "CToneAdjustDlg", {1, 2, 3, 4}, withMode<CToneAdjustDlg>},
        {188, "CSingleHueFilterDlg", {}, plain<CSingleHueFilterDlg>},
        {162, "COutlineDlg", {}, plain<COutlineDlg>},
    };
    return rows;
}

} // namespace testing_support
