#include "support/DialogCatalog.h"

#include "dialogs/tone/AddNoiseDlg.h"
#include "dialogs/tone/ColorAdjustDlg.h"
#include "dialogs/tone/HistogramDlg.h"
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
        // colour adjustment, histogram correction and add-noise dialogs
        {136, "CColorAdjustDlg", {1, 2, 3, 4, 5}, withMode<CColorAdjustDlg>},
        {141, "CHistogramDlg", {}, plain<CHistogramDlg>},
        {144, "CAddNoiseDlg", {}, plain<CAddNoiseDlg>},
    };
    return rows;
}

} // namespace testing_support
