/*
 * Moves values between dialog members and the controls found by id under the dialog, in the
 * direction that saveAndValidate selects. When saving, each call reads a control into a member,
 * parsing numbers strictly; otherwise it writes the member into the control. Each call records its
 * id and kind through prepare(). A range check that follows can then fail with focus placed on
 * that control. A failure shows its message, then throws Failure out of fail(), so no later
 * exchange call runs.
 */
#include "platform/DataExchange.h"

#include "platform/DialogTemplate.h"
#include "platform/Prompts.h"
#include "platform/ResourceString.h"
#include "resources/Ids.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

namespace platform {
namespace {

// String ids of the messages that failWith() loads.
constexpr int kParseInt = 61712;
constexpr int kParseReal = 61713;
constexpr int kIntRange = 61714;
constexpr int kRealRange = 61715;
constexpr int kStringSize = 61716;

// Picks the text by widget kind; any other widget yields its window title, and a null widget
// yields an empty string.
QString windowText(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* e = qobject_cast<QPlainTextEdit*>(w))
        return e->toPlainText();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    if (auto* s = qobject_cast<QSpinBox*>(w))
        return s->text();
    return w ? w->windowTitle() : QString();
}

// The write-side counterpart of windowText(); a null widget is ignored.
void setWindowText(QWidget* w, const QString& t)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(t);
    else if (auto* e = qobject_cast<QPlainTextEdit*>(w))
        e->setPlainText(t);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(t);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(t);
    else if (auto* c = qobject_cast<QComboBox*>(w))
        c->setEditText(t);
    else if (w)
        w->setWindowTitle(t);
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// "%d" / "%u" as the classic exchange reads them: blanks, a number, blanks, nothing else;
// a zero result counts only when the text starts with '0'.
bool scanInteger(const QString& text, bool isSigned, long long lo, long long hi, long long& out)
{
    const std::string s = text.toStdString();
    const char* p = s.c_str();
    while (isBlank(*p))
        ++p;
    // first separates a real zero from a failed parse, since strtoll gives 0 when no digits are
    // read: "abc" is refused while "0" is accepted.
    const char first = *p;
    char* end = nullptr;
    long long v = 0;
    errno = 0;
    if (isSigned) {
        // strtoll saturates on overflow and the clamps below then apply: "99999999999" read as an
        // int becomes 2147483647.
        v = std::strtoll(p, &end, 10);
    } else {
        // A minus sign is refused up front, because strtoull would otherwise wrap "-1" into a huge
        // value.
        if (*p == '-')
            return false;
        unsigned long long u = std::strtoull(p, &end, 10);
        // Values above hi are capped: "5000000000" read as unsigned becomes 4294967295.
        v = u > static_cast<unsigned long long>(hi) ? hi : static_cast<long long>(u);
    }
    if (v < lo)
        v = lo;  // overflow saturates, as a 32-bit strtol does
    if (v > hi)
        v = hi;
    if (v == 0 && first != '0')
        return false;
    // Trailing blanks are allowed, but anything else after the number, as in "12ab", is refused.
    while (isBlank(*end))
        ++end;
    if (*end != '\0')
        return false;
    out = v;
    return true;
}

bool scanReal(const QString& text, double& out)
{
    const std::string s = text.toStdString();
    // Plain decimal notation only (no hexadecimal floats, infinities or NaNs).
    for (char c : s) {
        // The character filter runs before strtod, so "inf", "nan" and "0x1p3" never reach it;
        // "1e3" passes and gives 1000.
        if (!(isBlank(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E'))
            return false;
    }
    const char* p = s.c_str();
    while (isBlank(*p))
        ++p;
    const char first = *p;
    char* end = nullptr;
    const double d = std::strtod(p, &end);
    // Zero is accepted only when the text starts with '0': "0.0" passes, while ".0" is refused.
    if (d == 0.0 && first != '0')
        return false;
    while (isBlank(*end))
        ++end;
    if (*end != '\0')
        return false;
    out = d;
    return true;
}

QButtonGroup* groupOf(QWidget* w)
{
    auto* b = qobject_cast<QAbstractButton*>(w);
    return b ? b->group() : nullptr;
}

} // namespace

// "%.*g" keeps the given number of significant digits: 0.1 with 15 digits gives "0.1", and 1e20
// with 6 digits gives "1e+20".
QString formatExchangeReal(double value, int digits)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*g", digits, value);
    return QString::fromLatin1(buf);
}

// Searches the dialog's whole widget tree on every call.
QWidget* DataExchange::control(int id) const { return DialogTemplate::find(dialog, id); }

void DataExchange::prepare(int id, bool isEdit)
{
    // Remembered so that fail() and maxChars() act on the control of the last exchange call.
    lastId = id;
    lastIsEdit = isEdit;
}

void DataExchange::fail()
{
    // When the control is missing, nothing is focused, but the exchange still stops.
    if (QWidget* w = control(lastId)) {
        w->setFocus(Qt::OtherFocusReason);
        // Text is selected only after an edit exchange, so the user can retype the refused value
        // straight away.
        if (lastIsEdit) {
            if (auto* e = qobject_cast<QLineEdit*>(w))
                e->selectAll();
            else if (auto* e = qobject_cast<QPlainTextEdit*>(w))
                e->selectAll();
        }
    }
    // Thrown rather than returned, so the exchange function's remaining calls are skipped;
    // updateData() catches it.
    throw Failure{};
}

void DataExchange::failWith(int stringId, const QString& arg1, const QString& arg2)
{
    // The placeholders are replaced literally; the message is shown before focus moves to the
    // control.
    QString prompt = LoadQString(stringId);
    prompt.replace(QStringLiteral("%1"), arg1);
    prompt.replace(QStringLiteral("%2"), arg2);
    prompts().messageBox(prompt, QMessageBox::Ok, QMessageBox::Warning);
    fail();
}

void DataExchange::text(int id, int& value)
{
    prepare(id, true);
    QWidget* w = control(id);
    if (saveAndValidate) {
        long long v = 0;
        // On a parse failure failWith() throws, so value keeps its previous content.
        if (!scanInteger(windowText(w), true, INT_MIN, INT_MAX, v))
            failWith(kParseInt);
        value = static_cast<int>(v);
    } else {
        setWindowText(w, QString::number(value));
    }
}

void DataExchange::text(int id, unsigned& value)
{
    prepare(id, true);
    QWidget* w = control(id);
    if (saveAndValidate) {
        long long v = 0;
        // The range is 0 to UINT_MAX, so the static_cast below cannot lose bits.
        if (!scanInteger(windowText(w), false, 0, UINT_MAX, v))
            failWith(kParseInt);
        value = static_cast<unsigned>(v);
    } else {
        setWindowText(w, QString::number(value));
    }
}

void DataExchange::text(int id, long long& value)
{
    prepare(id, true);
    QWidget* w = control(id);
    if (saveAndValidate) {
        long long v = 0;
        if (!scanInteger(windowText(w), true, LLONG_MIN, LLONG_MAX, v))
            failWith(kParseInt);
        value = v;
    } else {
        setWindowText(w, QString::number(value));
    }
}

void DataExchange::text(int id, double& value)
{
    prepare(id, true);
    QWidget* w = control(id);
    if (saveAndValidate) {
        double d = 0;
        if (!scanReal(windowText(w), d))
            failWith(kParseReal);
        value = d;
    } else {
        // 15 significant digits for a double; the float overload uses 6.
        setWindowText(w, formatExchangeReal(value, 15));
    }
}

void DataExchange::text(int id, float& value)
{
    prepare(id, true);
    QWidget* w = control(id);
    if (saveAndValidate) {
        double d = 0;
        if (!scanReal(windowText(w), d))
            failWith(kParseReal);
        value = static_cast<float>(d);
    } else {
        setWindowText(w, formatExchangeReal(value, 6));
    }
}

void DataExchange::text(int id, QString& value)
{
    prepare(id, true);
    QWidget* w = control(id);
    // Strings are never validated here; maxChars() checks their length separately.
    if (saveAndValidate)
        value = windowText(w);
    else
        setWindowText(w, value);
}

void DataExchange::check(int id, int& value)
{
    prepare(id, false);
    auto* b = qobject_cast<QAbstractButton*>(control(id));
    if (!b)
        return;
    // Only a QCheckBox reports the indeterminate state 2; other buttons give 0 or 1.
    auto* box = qobject_cast<QCheckBox*>(b);
    if (saveAndValidate) {
        if (box)
            value = box->checkState() == Qt::Checked ? 1 : box->checkState() == Qt::PartiallyChecked ? 2 : 0;
        else
            value = b->isChecked() ? 1 : 0;
    } else if (box) {
        // A value of 2 turns tristate on so that the partial state can be shown; tristate stays on
        // afterwards.
        if (value == 2)
            box->setTristate(true);
        // Any value other than 1 or 2 unchecks the box.
        box->setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    } else {
        b->setChecked(value != 0);
    }
}

void DataExchange::radio(int id, int& value)
{
    prepare(id, false);
    QWidget* w = control(id);
    // Without a button group, the single button at id forms the list, with index 0.
    QButtonGroup* g = groupOf(w);
    QList<QAbstractButton*> buttons;
    if (g)
        buttons = g->buttons();
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        buttons << b;
    if (saveAndValidate) {
        // Gives -1 when no button is checked; the index follows the order of the group's button
        // list.
        value = -1;
        for (int i = 0; i < buttons.size(); ++i)
            if (buttons[i]->isChecked()) {
                value = i;
                break;
            }
    } else {
        const bool exclusive = g && g->exclusive();
        // Exclusivity is lifted while loading, so a value matching no button, such as -1, can
        // leave every button unchecked; it is restored afterwards.
        if (g)
            g->setExclusive(false);
        for (int i = 0; i < buttons.size(); ++i)
            buttons[i]->setChecked(i == value);
        if (g)
            g->setExclusive(exclusive);
    }
}

void DataExchange::slider(int id, int& value)
{
    prepare(id, false);
    // QAbstractSlider covers both sliders and scroll bars, which is why scroll() simply forwards
    // here.
    auto* s = qobject_cast<QAbstractSlider*>(control(id));
    if (!s)
        return;
    if (saveAndValidate)
        value = s->value();
    else
        s->setValue(value);
}

void DataExchange::scroll(int id, int& value) { slider(id, value); }

void DataExchange::listIndex(int id, int& value)
{
    prepare(id, false);
    auto* l = qobject_cast<QListWidget*>(control(id));
    if (!l)
        return;
    if (saveAndValidate) {
        const auto sel = l->selectedItems();
        // The row of the first entry of selectedItems(), or -1 when nothing is selected.
        value = sel.isEmpty() ? -1 : l->row(sel.first());
    } else {
        // Signals are blocked so that selection handlers do not fire while the value is loaded.
        QSignalBlocker block(l);
        l->clearSelection();
        // An out-of-range value leaves nothing selected.
        if (value >= 0 && value < l->count())
            l->setCurrentRow(value);
    }
}

void DataExchange::comboIndex(int id, int& value)
{
    prepare(id, false);
    auto* c = qobject_cast<QComboBox*>(control(id));
    if (!c)
        return;
    if (saveAndValidate)
        value = c->currentIndex();
    else
        c->setCurrentIndex(value >= 0 && value < c->count() ? value : -1);
}

void DataExchange::comboText(int id, QString& value)
{
    prepare(id, false);
    auto* c = qobject_cast<QComboBox*>(control(id));
    if (!c)
        return;
    if (saveAndValidate) {
        value = c->currentText();
    } else if (c->isEditable()) {
        c->setEditText(value);
    } else {
        // An exact match ignoring case is tried first, then a prefix match; with no match, index
        // -1 clears the selection.
        int i = c->findText(value, Qt::MatchFixedString);
        if (i < 0)
            i = c->findText(value, Qt::MatchStartsWith);
        c->setCurrentIndex(i);
    }
}

void DataExchange::minMaxInt(int value, int low, int high)
{
    // Range checks run only when saving; while loading, they do nothing.
    if (!saveAndValidate)
        return;
    if (value < low || value > high)
        failWith(kIntRange, QString::number(low), QString::number(high));
}

void DataExchange::minMaxUInt(unsigned value, unsigned low, unsigned high)
{
    if (!saveAndValidate)
        return;
    if (value < low || value > high)
        failWith(kIntRange, QString::number(low), QString::number(high));
}

void DataExchange::minMaxDouble(double value, double low, double high)
{
    if (!saveAndValidate)
        return;
    if (value < low || value > high)
        failWith(kRealRange, formatExchangeReal(low, 15), formatExchangeReal(high, 15));
}

void DataExchange::minMaxFloat(float value, float low, float high)
{
    if (!saveAndValidate)
        return;
    if (value < low || value > high)
        failWith(kRealRange, formatExchangeReal(low, 6), formatExchangeReal(high, 6));
}

void DataExchange::maxChars(const QString& value, int count)
{
    if (saveAndValidate) {
        // size() counts UTF-16 code units.
        if (value.size() > count)
            failWith(kStringSize, QString::number(count));
    } else if (auto* e = qobject_cast<QLineEdit*>(control(lastId))) {
        e->setMaxLength(count);
    }
}

} // namespace platform
