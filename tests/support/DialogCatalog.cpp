#include "support/DialogCatalog.h"

#include "dialogs/effects/ButtonEffectDlg.h"
#include "dialogs/tone/SingleHueFilterDlg.h"
#include "dialogs/tone/TwoColorDlg.h"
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
        {187, "CTwoColorDlg", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23},
         withMode<CTwoColorDlg>},
        {180, "CButtonEffectDlg", {}, plain<CButtonEffectDlg>},
        {162, "COutlineDlg", {}, plain<COutlineDlg>},
    };
    return rows;
}

} // namespace testing_support
