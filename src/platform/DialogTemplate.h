#pragma once
// Builds the widgets of a dialog template table at their positions. Dialog units are
// converted from the metrics of the dialog font, IPA P Gothic 9 pt: x pixels = x units
// × average character width / 4, y pixels = y units × character height / 8.
// A spin with cs::AutoBuddy becomes a platform::UpDownControl bound to the edit built just
// before it; other spins are spin boxes of their own.
#include "resources/DialogDefs.h"

#include <QFont>
#include <QRect>
#include <QWidget>

#include <map>

namespace platform {

class DialogTemplate {
public:
    DialogTemplate() = default;

    // The dialog font: "IPAPGothic" 9 pt.
    static QFont dialogFont();
    // Base units of the dialog font in pixels (average width, height).
    static int baseUnitX();
    static int baseUnitY();
    // Dialog units → pixels (rounded as the classic MulDiv does).
    static int toPixelsX(int dluX);
    static int toPixelsY(int dluY);
    static QRect toPixels(int x, int y, int cx, int cy);

    // Creates every control of def as a child of host at its position, sets the dialog
    // font on host and sizes host's client area to the template (when def.cx/cy > 0).
    // Returns this template for chaining. The host's window title becomes the caption.
    DialogTemplate& build(QWidget* host, const res::DialogDef& def);

    // The control with this id (the last one built when an id repeats), or null when
    // there is none or it is not a T.
    template <class T>
    T* item(int id) const
    {
        auto it = controls.find(id);
        return it == controls.end() ? nullptr : qobject_cast<T*>(it->second);
    }
    QWidget* widget(int id) const { return item<QWidget>(id); }

    QWidget* host() const { return hostWidget; }
    const res::DialogDef* definition() const { return def; }

    // Finds a control built by any template under root by its id (null when none).
    static QWidget* find(const QWidget* root, int id);
    template <class T>
    static T* find(const QWidget* root, int id)
    {
        return qobject_cast<T*>(find(root, id));
    }
    // The control id of a built widget (0 when it was not built from a table).
    static int idOf(const QWidget* w);

private:
    QWidget* createControl(QWidget* host, const res::ControlDef& c);
    QWidget* hostWidget = nullptr;
    const res::DialogDef* def = nullptr;
    std::map<int, QWidget*> controls;
};

} // namespace platform
