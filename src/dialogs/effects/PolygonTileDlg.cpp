/*
 * Runs the polygon tile dialog for three shapes chosen by mode 0 to 2: one side-length slider, 5
 * to 100 starting at 20, drives the shape's preview, and OK stores its position in sideLength.
 */
#include "dialogs/effects/PolygonTileDlg.h"

#include "dialogs/effects/PolygonTilePreview.h"
#include "platform/DataExchange.h"
#include "resources/Ids.h"
#include "resources/PolygonTileTemplate.h"

#include <QSlider>

namespace {

// Indexed by mode; a mode outside 0..2 keeps the template's caption.
constexpr const char* kCaptions[] = {"正三角形", "ひし形", "正六角形"};

} // namespace

CPolygonTileDlg::CPolygonTileDlg(QWidget* parent) : dialogs::PreviewDialog(res::PolygonTileTemplate(), parent)
{
    variant.sliderEdits = {{res::IDC_SLIDER1, res::IDC_VALUE_EDIT1}};
}

CPolygonTileDlg::~CPolygonTileDlg() = default;

bool CPolygonTileDlg::OnInitDialog()
{
    dialogs::PreviewDialog::OnInitDialog();
    // Set after the base initialisation so they override its placement of the region.
    cropX = 0;
    cropY = 0;
    auto* side = item<QSlider>(res::IDC_SLIDER1);
    side->setRange(5, 100);
    side->setValue(20);
    if (mode >= 0 && mode <= 2)
        setWindowTitle(QString::fromUtf8(kCaptions[mode]));
    return true;
}

void CPolygonTileDlg::DoDataExchange(platform::DataExchange& dx) { dx.slider(res::IDC_SLIDER1, sideLength); }

void CPolygonTileDlg::RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                                 preview::Progress*)
{
    // The live position, since sideLength is filled only on OK; each routine gets it as the side
    // a.
    const int a = item<QSlider>(res::IDC_SLIDER1)->value();
    namespace pt = preview::polygon_tile;
    switch (mode) {
    case 0:
        pt::PreviewTriangles(source, target, a, w, h);
        break;
    case 1:
        pt::PreviewRhombi(source, target, a, w, h);
        break;
    case 2:
        pt::PreviewHexagons(source, target, a, w, h);
        break;
    default:
        break;   // the region stays unprocessed
    }
}
