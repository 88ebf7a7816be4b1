/*
 * Turns dialog template tables into child widgets of a host, converting dialog units to pixels
 * with base units measured once from the dialog font. build() creates each control through
 * createControl() and records it by id. It groups radio buttons into exclusive QButtonGroups and
 * binds auto-buddy arrows to the line edit just before them. It then fixes the stacking order.
 * Each widget carries its id as a dynamic property, so find() and idOf() work on any widget tree,
 * not only through the template object.
 */
#include "platform/DialogTemplate.h"

#include "dialogs/PaneWidget.h"
#include "platform/UpDownControl.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QVariant>

#include <cmath>

namespace platform {
namespace {

// Name of the dynamic property that carries each control's id.
constexpr const char* kIdProperty = "kuorinControlId";

// MulDiv: a * b / c rounded half away from zero.
int mulDiv(int a, int b, int c)
{
    // The product is taken in 64 bits so that a * b cannot overflow int.
    const long long p = static_cast<long long>(a) * b;
    // For mulDiv(5, 7, 4): p = 35 and q = (70 + 4) / 8 = 9, so 8.75 rounds to 9; mulDiv(-5, 7, 4)
    // gives -9.
    const long long q = (std::llabs(p) * 2 + c) / (2LL * c);
    return static_cast<int>(p < 0 ? -q : q);
}

struct Units {
    int x = 0;
    int y = 0;
};

const Units& units()
{
    // Measured once on first use; a later change to the font is not picked up.
    static const Units u = [] {
        QFontMetrics fm(DialogTemplate::dialogFont());
        // The classic average: the width of the 52 Latin letters, halved and rounded.
        const int w = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
        Units r;
        // For w = 364: 364 / 26 = 14, and (14 + 1) / 2 = 7 pixels.
        r.x = (w / 26 + 1) / 2;
        r.y = fm.height();
        // Fallback base units for when the font metrics come back empty.
        if (r.x <= 0)
            r.x = 6;
        if (r.y <= 0)
            r.y = 12;
        return r;
    }();
    return u;
}

// A null text pointer becomes an empty string.
QString text(const char* s) { return s ? QString::fromUtf8(s) : QString(); }

} // namespace

QFont DialogTemplate::dialogFont()
{
    QFont f(QStringLiteral("IPAPGothic"));
    f.setPointSize(9);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

int DialogTemplate::baseUnitX() { return units().x; }
int DialogTemplate::baseUnitY() { return units().y; }
// With a base unit of 7, 10 units give mulDiv(10, 7, 4) = 18 pixels, since 17.5 rounds up.
int DialogTemplate::toPixelsX(int dluX) { return mulDiv(dluX, units().x, 4); }
int DialogTemplate::toPixelsY(int dluY) { return mulDiv(dluY, units().y, 8); }

QRect DialogTemplate::toPixels(int x, int y, int cx, int cy)
{
    return QRect(toPixelsX(x), toPixelsY(y), toPixelsX(cx), toPixelsY(cy));
}

QWidget* DialogTemplate::createControl(QWidget* host, const res::ControlDef& c)
{
    using res::ControlKind;
    namespace cs = res::cs;
    QWidget* w = nullptr;
    switch (c.kind) {
    case ControlKind::LeftText:
    case ControlKind::CenterText:
    case ControlKind::RightText: {
        auto* l = new QLabel(text(c.text), host);
        Qt::Alignment a = c.kind == ControlKind::CenterText  ? Qt::AlignHCenter
                          : c.kind == ControlKind::RightText ? Qt::AlignRight
                                                             : Qt::AlignLeft;
        l->setAlignment(a | Qt::AlignTop);
        l->setWordWrap(true);
        if (c.style & cs::Sunken)
            l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        else if (c.style & cs::Border)
            l->setFrameStyle(QFrame::Box | QFrame::Plain);
        w = l;
        break;
    }
    case ControlKind::Frame: {
        auto* f = new QFrame(host);
        if (c.style & cs::Etched)
            f->setFrameStyle(QFrame::Box | QFrame::Sunken);
        else if (c.style & cs::Sunken)
            f->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        else
            f->setFrameStyle(QFrame::Box | QFrame::Plain);
        w = f;
        break;
    }
    case ControlKind::Edit:
        if (c.style & cs::Multiline) {
            auto* e = new QPlainTextEdit(text(c.text), host);
            e->setReadOnly(c.style & cs::ReadOnly);
            w = e;
        } else {
            auto* e = new QLineEdit(text(c.text), host);
            e->setReadOnly(c.style & cs::ReadOnly);
            if (c.style & cs::Password)
                e->setEchoMode(QLineEdit::Password);
            if (c.style & cs::AlignRight)
                e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            else if (c.style & cs::CenterText)
                e->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
            w = e;
        }
        break;
    case ControlKind::PushButton:
    case ControlKind::DefPushButton: {
        auto* b = new QPushButton(text(c.text), host);
        // Auto-default is off, so only a DefPushButton becomes the default button, whatever has
        // focus.
        b->setAutoDefault(false);
        b->setDefault(c.kind == ControlKind::DefPushButton);
        w = b;
        break;
    }
    case ControlKind::CheckBox:
        w = new QCheckBox(text(c.text), host);
        break;
    case ControlKind::RadioButton: {
        auto* r = new QRadioButton(text(c.text), host);
        // Exclusivity comes from the QButtonGroup that build() sets up; auto-exclusivity would
        // instead tie together every radio button of the host.
        r->setAutoExclusive(false);
        w = r;
        break;
    }
    case ControlKind::GroupBox: {
        auto* g = new QGroupBox(text(c.text), host);
        // A group box only frames its neighbours: clicks go through to them.
        g->setAttribute(Qt::WA_TransparentForMouseEvents);
        w = g;
        break;
    }
    case ControlKind::ListBox: {
        auto* l = new QListWidget(host);
        l->setSelectionMode((c.style & cs::MultiSelect) ? QAbstractItemView::MultiSelection
                                                        : QAbstractItemView::SingleSelection);
        l->setUniformItemSizes(true);
        w = l;
        break;
    }
    case ControlKind::ComboBox:
    case ControlKind::ComboEdit: {
        auto* cb = new QComboBox(host);
        cb->setEditable(c.kind == ControlKind::ComboEdit);
        w = cb;
        break;
    }
    case ControlKind::Progress: {
        auto* p = new QProgressBar(host);
        p->setTextVisible(false);
        p->setOrientation((c.style & cs::Vertical) ? Qt::Vertical : Qt::Horizontal);
        // Progress bars and sliders start with a range of 0 to 100.
        p->setRange(0, 100);
        p->setValue(0);
        w = p;
        break;
    }
    case ControlKind::Slider: {
        auto* s = new QSlider((c.style & cs::Vertical) ? Qt::Vertical : Qt::Horizontal, host);
        s->setRange(0, 100);
        if (c.style & cs::NoTicks)
            s->setTickPosition(QSlider::NoTicks);
        else if (c.style & cs::TicksBoth)
            s->setTickPosition(QSlider::TicksBothSides);
        else if (c.style & cs::TicksTopLeft)
            s->setTickPosition(QSlider::TicksAbove);
        else
            s->setTickPosition(QSlider::TicksBelow);
        w = s;
        break;
    }
    case ControlKind::Spin: {
        // An automatic buddy makes it the arrows of the edit before it (bound by build()).
        if (c.style & cs::AutoBuddy) {
            w = new UpDownControl(host);
            break;
        }
        auto* s = new QSpinBox(host);
        s->setRange(0, 100);
        s->setWrapping(c.style & cs::Wrap);
        w = s;
        break;
    }
    case ControlKind::HScrollBar:
        w = new QScrollBar(Qt::Horizontal, host);
        break;
    case ControlKind::VScrollBar:
        w = new QScrollBar(Qt::Vertical, host);
        break;
    case ControlKind::Custom:
        w = new QWidget(host);
        break;
    case ControlKind::Pane:
        w = new dialogs::PaneWidget(host);
        break;
    }
    // Every control gets the dialog font explicitly, as well as the host.
    w->setFont(dialogFont());
    QRect geometry = toPixels(c.x, c.y, c.cx, c.cy);
    // A combo box's template height is that of its dropped list; the box itself keeps
    // the height of one line.
    if (c.kind == ControlKind::ComboBox || c.kind == ControlKind::ComboEdit)
        geometry.setHeight(std::min(geometry.height(), w->sizeHint().height()));
    w->setGeometry(geometry);
    // The id is stored both as a property, for find() and idOf(), and as the object name
    // "ctl<id>".
    w->setProperty(kIdProperty, c.id);
    w->setObjectName(QStringLiteral("ctl%1").arg(c.id));
    if (c.style & cs::Disabled)
        w->setEnabled(false);
    if (c.style & cs::Hidden)
        w->setVisible(false);
    else
        w->show();
    return w;
}

DialogTemplate& DialogTemplate::build(QWidget* host, const res::DialogDef& d)
{
    hostWidget = host;
    def = &d;
    // Only the id map is cleared; widgets from an earlier build stay on the host.
    controls.clear();
    host->setFont(dialogFont());
    // An empty or null caption leaves the host's title as it was.
    if (d.caption && *d.caption)
        host->setWindowTitle(QString::fromUtf8(d.caption));
    if (d.cx > 0 && d.cy > 0)
        host->resize(toPixelsX(d.cx), toPixelsY(d.cy));

    QButtonGroup* radios = nullptr;
    std::vector<QWidget*> groupBoxes;
    std::vector<QWidget*> built;
    for (const res::ControlDef& c : d.controls) {
        QWidget* w = createControl(host, c);
        // The arrows bind only to a line edit built just before them; any other widget gives a
        // null buddy, and a first control gets no setBuddy call at all.
        if (auto* arrows = qobject_cast<UpDownControl*>(w); arrows && !built.empty())
            arrows->setBuddy(qobject_cast<QLineEdit*>(built.back()));
        // A repeated id overwrites the entry, so the last control built wins.
        controls[c.id] = w;
        built.push_back(w);
        if (c.kind == res::ControlKind::RadioButton) {
            // A new group starts at the first radio button or at one styled Group, and a non-radio
            // Group control ends the run: R1, R2, Check(Group), R3 gives the groups {R1, R2} and
            // {R3}.
            if (!radios || (c.style & res::cs::Group)) {
                radios = new QButtonGroup(host);
                radios->setExclusive(true);
            }
            // The RadioButton kind guarantees that createControl() built a QRadioButton.
            radios->addButton(static_cast<QAbstractButton*>(w));
        } else if (c.style & res::cs::Group) {
            radios = nullptr;
        }
        if (c.kind == res::ControlKind::GroupBox)
            groupBoxes.push_back(w);
    }
    // The first control of a template lies on top where controls overlap.
    for (auto it = built.rbegin(); it != built.rend(); ++it)
        (*it)->raise();
    // Group boxes sit under the controls they frame.
    for (QWidget* g : groupBoxes)
        g->lower();
    return *this;
}

QWidget* DialogTemplate::find(const QWidget* root, int id)
{
    if (!root)
        return nullptr;
    // Searches all descendants; when ids repeat across templates, the first match in findChildren
    // order is returned.
    const auto kids = root->findChildren<QWidget*>();
    for (QWidget* w : kids) {
        const QVariant v = w->property(kIdProperty);
        if (v.isValid() && v.toInt() == id)
            return w;
    }
    return nullptr;
}

int DialogTemplate::idOf(const QWidget* w)
{
    if (!w)
        return 0;
    const QVariant v = w->property(kIdProperty);
    // A widget without the property gives 0.
    return v.isValid() ? v.toInt() : 0;
}

} // namespace platform
