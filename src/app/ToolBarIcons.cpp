/*
 * Paints each tool-bar pictogram into a transparent 16 × 15 pixmap with antialiasing off, choosing
 * the drawing by command id. Shared helpers draw the folder outline and the arrow. Any id that is
 * not listed gets a plain grey outline.
 */
#include "app/ToolBarIcons.h"

#include "resources/Ids.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

namespace app {
namespace {

// The drawings below assume this size, and the arrow's mirror image is computed from W.
constexpr int W = 16;
constexpr int H = 15;

void folder(QPainter& p, const QColor& fill)
{
    p.setPen(QColor(120, 90, 20));
    p.setBrush(fill);
    p.drawPolygon(QPolygon({QPoint(1, 3), QPoint(6, 3), QPoint(7, 5), QPoint(14, 5), QPoint(14, 13), QPoint(1, 13)}));
}

void arrow(QPainter& p, bool left)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 90, 200));
    // The points trace a left-pointing arrow: the tip is at x 2, the head reaches back to x 8 and
    // the shaft runs out to x 14.
    QPolygon poly({QPoint(2, 7), QPoint(8, 1), QPoint(8, 5), QPoint(14, 5), QPoint(14, 9), QPoint(8, 9), QPoint(8, 13)});
    if (!left) {
        // Mirroring maps x to W - 1 - x, so the tip at 2 moves to 13 and the shaft end at 14 moves
        // to 1, which turns the arrow to the right.
        for (QPoint& pt : poly)
            pt.setX(W - 1 - pt.x());
    }
    p.drawPolygon(poly);
}

void draw(QPainter& p, int id)
{
    using namespace res;
    switch (id) {
    case ID_MOSAIC_OPEN_BACKGROUND: {
        // A landscape picture: sky, sun and a hill.
        p.setPen(QColor(60, 60, 60));
        p.setBrush(QColor(150, 200, 250));
        p.drawRect(1, 1, 13, 12);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 200, 40));
        p.drawEllipse(QPoint(10, 4), 2, 2);
        p.setBrush(QColor(60, 150, 60));
        p.drawPolygon(QPolygon({QPoint(2, 13), QPoint(6, 7), QPoint(10, 11), QPoint(12, 9), QPoint(14, 13)}));
        break;
    }
    case ID_TILE_ADD_FOLDER:
        folder(p, QColor(250, 215, 100));
        p.setPen(QPen(QColor(0, 130, 0), 2));
        p.drawLine(10, 7, 10, 13);
        p.drawLine(7, 10, 13, 10);
        break;
    case ID_TILE_CLEAR_LIST:
        // A list with a red cross over it.
        p.setPen(QColor(60, 60, 60));
        p.setBrush(Qt::white);
        p.drawRect(1, 1, 11, 12);
        // Rows at y 4, 7 and 10 make three list lines.
        for (int y = 4; y <= 10; y += 3)
            p.drawLine(3, y, 10, y);
        p.setPen(QPen(QColor(210, 0, 0), 2));
        p.drawLine(8, 7, 14, 13);
        p.drawLine(14, 7, 8, 13);
        break;
    case ID_MOSAIC_SAVE:
        // A floppy disk.
        p.setPen(QColor(30, 30, 80));
        p.setBrush(QColor(60, 80, 170));
        p.drawRect(1, 1, 13, 12);
        p.setBrush(Qt::white);
        p.drawRect(4, 1, 7, 5);
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(4, 9, 7, 4);
        break;
    case ID_MOSAIC_BACK:
        arrow(p, true);
        break;
    case ID_MOSAIC_FORWARD:
        arrow(p, false);
        break;
    case ID_MOSAIC_SETTINGS:
        // Three sliders.
        p.setPen(QColor(80, 80, 80));
        // The tracks lie at y 3, 7 and 11, and each knob rectangle straddles one track at a
        // different x.
        for (int i = 0; i < 3; ++i)
            p.drawLine(1, 3 + i * 4, 14, 3 + i * 4);
        p.setPen(QColor(40, 40, 40));
        p.setBrush(QColor(230, 120, 30));
        p.drawRect(3, 1, 3, 4);
        p.drawRect(9, 5, 3, 4);
        p.drawRect(5, 9, 3, 4);
        break;
    case ID_MOSAIC_CREATE_HQ: {
        // A grid of coloured cells.
        static const QColor cells[9] = {QColor(220, 60, 60), QColor(240, 180, 40), QColor(60, 160, 70),
                                        QColor(60, 120, 220), QColor(150, 80, 200), QColor(240, 120, 160),
                                        QColor(40, 180, 180), QColor(120, 90, 50), QColor(250, 230, 80)};
        p.setPen(Qt::NoPen);
        // Cell (r, c) sits at x 1 + 5c, y 5r and is 4 pixels square with a 1-pixel gap; its colour
        // index is r * 3 + c, so the nine colours fill the grid row by row, the last row covering
        // y 10 to 13.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                p.setBrush(cells[r * 3 + c]);
                p.drawRect(1 + c * 5, 0 + r * 5, 4, 4);
            }
        break;
    }
    case ID_HELP_HOW_TO_USE: {
        // A question mark in a circle.
        p.setPen(QColor(20, 60, 140));
        p.setBrush(QColor(220, 235, 255));
        p.drawEllipse(1, 0, 13, 13);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRect(1, 0, 14, 14), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case ID_HELP_VIDEO_EXPLANATION:
        // A play button.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 30, 30));
        p.drawRoundedRect(0, 2, 16, 11, 3, 3);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygon({QPoint(6, 4), QPoint(11, 7), QPoint(6, 10)}));
        break;
    // Unknown ids end here and get an empty outline, so a command without a picture still shows a
    // button frame.
    default:
        p.setPen(QColor(120, 120, 120));
        p.setBrush(Qt::NoBrush);
        p.drawRect(1, 1, 13, 12);
        break;
    }
}

} // namespace

QPixmap toolBarPixmap(int commandId)
{
    QPixmap pm(W, H);
    // The transparent fill lets the button face show through wherever no shape is drawn.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    // With antialiasing off, these small shapes land on whole pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    draw(p, commandId);
    return pm;
}

QIcon toolBarIcon(int commandId) { return QIcon(toolBarPixmap(commandId)); }

} // namespace app
