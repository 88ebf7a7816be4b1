#pragma once
// The frame of every parameter dialog of the filter commands.
//
// A dialog class derives from dialogs::PreviewDialog, passes its template table to the
// constructor and states its variant as data in `variant` (constructor, or OnInitDialog
// where it depends on the mode). It then writes only what is its own:
//   - OnInitDialog(): call the frame's first, then captions, ranges, start positions;
//   - DoDataExchange(): its value members;
//   - RunPreview(): read the controls and call its preview routine (dialogs/PreviewBuffer.h);
//   - hooks where its behaviour differs: SliderText, DrawBeforePanes, DrawAfterPanes, SwatchColor,
//     OnReleasedCaptureSlider, OnClickedRadio, OnPreviewCheck, the mouse handlers.
//
// The frame paints both panes, moves the region, shows the sliders' values, schedules
// the repaints, gates the preview, runs the enable routine, the wait cursor and the
// progress bar, offers the colour choice and runs the caller protocol: the command
// handler creates the dialog, sets its mode, calls DoModal (1 OK, 2 Cancel) and reads
// the members after OK. The dialogs never change the picture.
//
// Repaints are scheduled: RequestRepaint() posts one run of the paint sequence, shared by
// every request made while it is pending; it also runs once when the dialog is first
// shown. The panes keep the images it makes; Qt's own repaints only show them, so a
// slider moved by keys or the wheel requests its repaint as a release does.
#include "dialogs/PreviewBuffer.h"
#include "platform/DialogTemplate.h"

#include <QColor>
#include <QDialog>
#include <QPoint>
#include <QRect>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class CQvImage;
class QImage;
class QSlider;
namespace platform { class DataExchange; }

namespace dialogs {

class PaneWidget;

enum class PreviewKind {
    Region,               // navigator with red frame, 1:1 region with the effect, drag
    RegionWithoutEffect,  // as Region, but no routine and no wait cursor
    ClickMovedRegion,     // a click in the navigator moves the region; preview at every paint
    WholePicture,         // the scaled whole picture, previewed in the navigator pane
    None,                 // no panes painted (swatches only)
};

// A colour swatch drawn before the panes: the colour inside the pane's black frame, or
// over the whole pane, frame included.
struct Swatch {
    int id = 0;
    bool coversFrame = false;
};

// What a dialog keeps of its own, as data.
struct PreviewVariant {
    PreviewKind kind = PreviewKind::Region;
    int previewPane = 1063;
    int navigatorPane = 1064;
    // Whole picture: the client pixel where OnInitDialog moves the pane, fitted to the
    // picture's proportions; none keeps the template's place and size.
    std::optional<QPoint> wholePanePosition;
    // Whole picture: false draws the picture only into the memory copy.
    bool pictureInPane = true;
    // The routine runs over the whole pane instead of the region.
    bool routineCoversPane = false;
    bool waitCursor = true;
    // The enable routine around the routine; an empty list means Cancel, OK, the preview
    // checkbox, the sliders in id order, the preview pane, the navigator and the bar.
    bool enableRoutine = false;
    std::vector<int> enableIds;
    // The preview checkbox (1192) that gates the routine; 0 for none.
    int previewCheck = 0;
    bool previewCheckedAtOpen = false;
    // Bar 1186 is visible exactly while the preview checkbox is checked.
    bool barFollowsCheck = false;
    // The routine feeds bar 1186.
    bool progress = false;
    std::vector<Swatch> swatches;
    // Each slider and the edit that shows its value.
    std::vector<std::pair<int, int>> sliderEdits;
};

class PreviewDialog : public QDialog {
    Q_OBJECT
public:
    PreviewDialog(const res::DialogDef& templateTable, QWidget* parent = nullptr);
    ~PreviewDialog() override;

    // Runs OnInitDialog once, then the dialog; 1 for OK, 2 for Cancel.
    int DoModal();
    // Runs OnInitDialog unless it has run (DoModal and the first show call it).
    void Initialize();

    // Data exchange into the controls, the region at the picture's lower-left corner,
    // the preview checkbox and bar, the whole-picture pane moved and fitted. Derived
    // dialogs call it first. Returns true.
    virtual bool OnInitDialog();

    // Members ↔ controls; false (message shown, control focused) when a value is refused.
    bool UpdateData(bool saveAndValidate);

    // The previewed region's lower-left corner: column, and row counted from the bottom.
    int cropX = 0;
    int cropY = 0;

    template <class T>
    T* item(int id) const { return dialogTemplate.item<T>(id); }
    PaneWidget* pane(int id) const;
    const PreviewVariant& previewVariant() const { return variant; }

    // ----- the picture: the document's viewImage, or null when there is no document, no
    // picture, no pixels or a zero size. Sizes are 0 then.
    static CQvImage* Picture();
    static int PictureWidth();
    static int PictureHeight();

    // ----- repaints
    void RequestRepaint();
    bool RepaintPending() const { return repaintPending; }
    // The paint sequence: swatches, navigator with frame, region, preview.
    void RunPaintSequence();

    // ----- mouse (points in the dialog's client coordinates)
    virtual void OnLButtonDown(const QPoint& point);
    virtual void OnMouseMove(const QPoint& point);
    virtual void OnLButtonUp(const QPoint& point);
    // Starts a drag when the point lies in the navigator; true when it did.
    bool BeginCropDrag(const QPoint& point);
    // True between a press in the navigator and the release (or losing the mouse).
    bool IsDragging() const { return dragging; }
    // Pane 1064's rectangle in the dialog's coordinates.
    QRect NavigatorRect() const;

    // ----- controls
    // Writes the slider's text into its paired edit (a hidden slider leaves it alone).
    void ShowSliderPosition(int sliderId);
    // A slider released after a thumb drag or a groove click; the default repaints.
    virtual void OnReleasedCaptureSlider(int sliderId);
    void OnSliderReleased();
    // A radio button clicked; the default repaints.
    virtual void OnClickedRadio(int radioId);
    void OnOptionClicked();
    // The preview checkbox clicked: with barFollowsCheck, the bar is set to 0 .. the
    // preview pane's height and shown while checked, hidden when not. No repaint.
    virtual void OnPreviewCheck();
    bool PreviewChecked() const;
    // Enables or disables the enable list, then the dialog itself.
    void EnableControls(bool enable);

    // ----- colour choice: the colour kept in profile section "color" under key, as a
    // colour reference (red in the low byte).
    static uint32_t ProfileColor(const QString& key, uint32_t defaultColor = 0xFFFFFF);
    // Offers the profile's colour; a chosen colour is written at once and repaints.
    // Cancel changes nothing and repaints nothing.
    std::optional<uint32_t> ChooseColor(const QString& key, uint32_t defaultColor = 0xFFFFFF);

public slots:
    void accept() override;

protected:
    virtual void DoDataExchange(platform::DataExchange& dx);
    // Runs the dialog's preview routine for the controls' current state.
    virtual void RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                            preview::Progress* progress);
    // The text of a slider's value edit; the position in decimal by default.
    virtual QString SliderText(int sliderId, int position) const;
    // Drawn first in every paint sequence; the default draws the variant's swatches.
    virtual void DrawBeforePanes();
    // Drawn last in every paint sequence, over what the panes show; the default draws nothing.
    virtual void DrawAfterPanes();
    virtual QColor SwatchColor(int swatchId) const;

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    platform::DialogTemplate dialogTemplate;
    PreviewVariant variant;

private:
    void ConnectControls();
    void OnSliderAction(const QSlider& slider);
    void RunPendingRepaint();
    void PaintRegion(CQvImage* picture);
    void PaintWhole(CQvImage* picture);
    // Runs the routine with the wait cursor, enable routine and progress of the variant.
    void RunRoutine(const QImage& memory, QImage& paneImage, int w, int h);
    void MoveCropTo(const QPoint& point);
    void FitWholePane();
    std::vector<int> EnableList() const;

    bool initialized = false;
    bool shownOnce = false;
    bool dragging = false;
    bool repaintPending = false;
    // The slider under a held left button, whose release repaints.
    const QSlider* mouseHeldSlider = nullptr;
};

// Pane images ↔ preview buffers (blue, green, red; row 0 at the top).
preview::Buffer bufferFromImage(const QImage& image);
void copyBufferToImage(const preview::Buffer& buffer, QImage& image);

// A rank slider for the square window of radius r: ranks 0 .. (2r + 1)² − 1, at the median.
void setRankRangeForRadius(QSlider& rankSlider, int r);

} // namespace dialogs
