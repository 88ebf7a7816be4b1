#include "support/DialogCatalog.h"

#include "dialogs/tone/FillDlg.h"
#include "dialogs/tone/ReducedImageDlg.h"
#include "dialogs/tone/ShakeDlg.h"
#include "dialogs/tone/SingleHueFilterDlg.h"
#include "dialogs/tone/ToneAdjustDlg.h"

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
        // fill, shake and reduced-image dialogs
        {132, "CFillDlg", {}, plain<CFillDlg>},
        {146, "CShakeDlg", {}, plain<CShakeDlg>},
        {199, "CReducedImageDlg", {1, 2, 3}, withMode<CReducedImageDlg>},
    };
    return rows;
}

} // namespace testing_support
