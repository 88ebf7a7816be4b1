/*
 * Builds the About box from a dialog template and adds what the template lacks: a square icon
 * painted at run time, a bold program name, and an OK button wired to accept. The version text
 * comes from KUORIN_VERSION, which defaults to 1.0.0 when the build defines none. ProgramIcon
 * paints a dark rounded frame, fills it with a 4 × 4 grid of coloured tiles clipped to the frame,
 * then draws a faint light outline.
 */
#include "app/AboutDlg.h"

#include <QAbstractButton>
#include <QColor>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#ifndef KUORIN_VERSION
#define KUORIN_VERSION "1.0.0"
#endif

namespace {

constexpr int kIdOk = 1;
constexpr int kIdProgramName = 1001;
constexpr int kIdVersion = 1002;

const res::DialogDef& aboutTemplate()
{
    static const res::DialogDef def{
        100,
        "バージョン情報",
        235,
        55,
        {
            {kIdProgramName, res::ControlKind::LeftText, "クオリン", 46, 12, 120, 10, 0},
            {kIdVersion, res::ControlKind::LeftText, "Kuorin バージョン " KUORIN_VERSION, 46, 28, 120, 10, 0},
            {kIdOk, res::ControlKind::DefPushButton, "OK", 178, 7, 50, 14, res::cs::Group},
        }};
    return def;
}

// Tile colours from warm at the top left to cool at the bottom right.
QColor tileColor(int col, int row, int n)
{
    // t runs from 0 at the top-left tile to 1 at the bottom-right: with n = 4, col + row = 6 gives
    // 6 / 6. Hue then spans 20 to 210, saturation steps over 150..210 and value over 235..199 by
    // small scrambled offsets.
    const double t = double(col + row) / double(2 * (n - 1));
    const int hue = int(20 + t * 190) % 360;
    const int saturation = 150 + ((col * 7 + row * 13) % 4) * 20;
    const int value = 235 - ((col * 5 + row * 3) % 3) * 18;
    return QColor::fromHsv(hue, saturation, value);
}

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent)
{
    tpl.build(this, aboutTemplate());
    setWindowTitle(QString::fromUtf8(aboutTemplate().caption));

    auto* icon = new QLabel(this);
    // The rectangle is converted from dialog units to pixels, and the smaller side is used so the
    // icon stays square.
    const QRect iconRect = platform::DialogTemplate::toPixels(11, 10, 28, 28);
    const int side = std::min(iconRect.width(), iconRect.height());
    icon->setGeometry(iconRect.x(), iconRect.y(), side, side);
    icon->setPixmap(ProgramIcon(side));

    if (QFont f = font(); auto* name = tpl.item<QLabel>(kIdProgramName)) {
        f.setBold(true);
        name->setFont(f);
    }
    if (auto* ok = tpl.item<QAbstractButton>(kIdOk))
        connect(ok, &QAbstractButton::clicked, this, &QDialog::accept);
}

QString CAboutDlg::VersionText() { return QStringLiteral("Kuorin バージョン " KUORIN_VERSION); }

QPixmap CAboutDlg::ProgramIcon(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    // The half-pixel inset keeps the antialiased outline inside the pixmap.
    const QRectF outer(0.5, 0.5, size - 1.0, size - 1.0);
    const double radius = size * 0.18;
    QPainterPath frame;
    frame.addRoundedRect(outer, radius, radius);
    p.fillPath(frame, QColor(46, 52, 64));
    p.setClipPath(frame);

    constexpr int n = 4;
    const double margin = size * 0.12;
    const double gap = std::max(1.0, size * 0.035);
    // Each tile's side is what remains after two margins and three gaps, split four ways. At 64
    // pixels the margin is 7.68 and the gap 2.24, so cell = (64 − 15.36 − 6.72) / 4 ≈ 10.48.
    const double cell = (size - 2 * margin - (n - 1) * gap) / n;
    const double corner = cell * 0.18;
    for (int row = 0; row < n; ++row) {
        for (int col = 0; col < n; ++col) {
            const QRectF r(margin + col * (cell + gap), margin + row * (cell + gap), cell, cell);
            QPainterPath tile;
            tile.addRoundedRect(r, corner, corner);
            p.fillPath(tile, tileColor(col, row, n));
        }
    }
    // Clipping is turned off before the outline so the pen's stroke can extend outside the frame
    // path.
    p.setClipping(false);
    p.setPen(QPen(QColor(255, 255, 255, 60), std::max(1.0, size / 32.0)));
    p.drawPath(frame);
    return pixmap;
}
