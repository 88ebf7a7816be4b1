#pragma once
// A black-frame static of a parameter dialog: preview pane, navigator, histogram pane or
// colour swatch. It shows the image it holds 1:1 at its top-left corner and takes no
// mouse press, so presses reach the dialog in the dialog's own coordinates. Without an
// image it shows its empty look. It has no border outside its own area: its client and
// window sizes are equal.
#include <QColor>
#include <QImage>
#include <QWidget>

namespace dialogs {

class PaneWidget : public QWidget {
    Q_OBJECT
public:
    explicit PaneWidget(QWidget* parent = nullptr);

    // The image shown (null until one is set). It is kept at a device pixel ratio of 1,
    // so that one image pixel is one logical pixel.
    const QImage& image() const { return shown; }
    void setImage(const QImage& image);
    void clearImage();

    // The empty look of a pane of this size: face colour inside a one-pixel black frame.
    QImage emptyLook() const;
    static QImage emptyLook(int width, int height, const QColor& face);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage shown;
};

} // namespace dialogs
