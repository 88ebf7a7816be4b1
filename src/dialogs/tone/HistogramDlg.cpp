/*
 * Runs the histogram correction dialog. OnInitDialog counts the picture once into the three Counts
 * arrays, then sets both sliders and the RGB radio. RunPreview stretches the region from the live
 * slider positions and the checked radio. DrawBeforePanes redraws the histogram pane, with markers
 * at the same positions, before the base class paints its panes. Both the preview and the drawing
 * read the widgets directly, so they follow the sliders without an exchange; DoDataExchange fills
 * minLevel, maxLevel and channel for the command.
 */
#include "dialogs/tone/HistogramDlg.h"

#include "dialogs/PaneWidget.h"
#include "image/QvImage.h"
#include "platform/DataExchange.h"
#include "resources/HistogramTemplate.h"
#include "resources/Ids.h"

#include <QAbstractButton>
#include <QImage>
#include <QLineEdit>
#include <QSlider>

CHistogramDlg::CHistogramDlg(QWidget* parent) : dialogs::PreviewDialog(res::HistogramTemplate(), parent)
{
    // Each slider is paired with the value edit beside it.
    variant.sliderEdits = {{res::IDC_SLIDER1, res::IDC_VALUE_EDIT1}, {res::IDC_SLIDER2, res::IDC_VALUE_EDIT2}};
}

CHistogramDlg::~CHistogramDlg() = default;

bool CHistogramDlg::OnInitDialog()
{
    dialogs::PreviewDialog::OnInitDialog();
    // Zeroing first means that without a picture every count stays 0, and DrawHistogram then draws
    // no bars.
    redCounts.fill(0);
    greenCounts.fill(0);
    blueCounts.fill(0);
    if (CQvImage* pic = Picture())
        pic->GetHistogram(redCounts.data(), greenCounts.data(), blueCounts.data());
    auto* low = item<QSlider>(res::IDC_SLIDER1);
    auto* high = item<QSlider>(res::IDC_SLIDER2);
    low->setRange(0, 255);
    high->setRange(0, 255);
    low->setValue(0);
    // With lo = 0 and hi = 255 the slope is 1, so the dialog opens with the preview equal to the
    // region.
    high->setValue(255);
    item<QLineEdit>(res::IDC_VALUE_EDIT1)->setText(QStringLiteral("0"));
    item<QLineEdit>(res::IDC_VALUE_EDIT2)->setText(QStringLiteral("255"));
    item<QAbstractButton>(res::IDC_HG_RGB)->setChecked(true);
    return true;
}

void CHistogramDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.slider(res::IDC_SLIDER1, minLevel);
    dx.slider(res::IDC_SLIDER2, maxLevel);
    dx.radio(res::IDC_HG_RGB, channel);
}

int CHistogramDlg::CheckedChannel() const
{
    using namespace preview::histogram;
    if (item<QAbstractButton>(res::IDC_HG_RGB)->isChecked())
        return AllChannels;
    if (item<QAbstractButton>(res::IDC_HG_RED)->isChecked())
        return RedOnly;
    if (item<QAbstractButton>(res::IDC_HG_GREEN)->isChecked())
        return GreenOnly;
    if (item<QAbstractButton>(res::IDC_HG_BLUE)->isChecked())
        return BlueOnly;
    // With −1, Stretch leaves the region as copied, and DrawHistogram falls through to the
    // three-channel sum.
    return -1;
}

void CHistogramDlg::RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                               preview::Progress*)
{
    preview::histogram::Stretch(source, target, item<QSlider>(res::IDC_SLIDER1)->value(),
                                item<QSlider>(res::IDC_SLIDER2)->value(), CheckedChannel(), w, h);
}

void CHistogramDlg::DrawHistogramPane()
{
    dialogs::PaneWidget* p = pane(res::IDC_HG_HISTOGRAM);
    if (!p)
        return;
    // A null blank image returns without drawing anything.
    QImage img = p->emptyLook();
    if (img.isNull())
        return;
    // The histogram is drawn into a buffer copy of the blank image, copied back, and only then
    // handed to the pane.
    preview::Buffer b = dialogs::bufferFromImage(img);
    preview::histogram::DrawHistogram(b, redCounts, greenCounts, blueCounts, CheckedChannel(),
                                      item<QSlider>(res::IDC_SLIDER1)->value(),
                                      item<QSlider>(res::IDC_SLIDER2)->value());
    dialogs::copyBufferToImage(b, img);
    p->setImage(img);
}

void CHistogramDlg::DrawBeforePanes()
{
    if (!IsDragging())
        DrawHistogramPane();
    dialogs::PreviewDialog::DrawBeforePanes();
}
