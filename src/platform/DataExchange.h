#pragma once
// Copies dialog members into their controls and back, and validates them in the order
// the dialog's exchange function runs, with the classic messages:
//   61712 "整数を入力してください。"          a text that is no integer
//   61713 "数字を入力してください。"          a text that is no number
//   61714 "%1 から %2 までの整数を入力してください。"  an integer outside its limits
//   61715 "%1 から %2 までの数字を入力してください。"  a number outside its limits
//   61716 "%1 文字以内で入力してください。"    a text that is too long
// The first failure shows its message (through Prompts), focuses the control and stops
// the exchange; updateData() then answers false and the dialog stays open.
#include <QString>

class QWidget;

namespace platform {

class DataExchange {
public:
    // Thrown by fail(); caught by updateData().
    struct Failure {};

    DataExchange(QWidget* dialog, bool saveAndValidate) : dialog(dialog), saveAndValidate(saveAndValidate) {}

    QWidget* const dialog;
    const bool saveAndValidate;  // true: controls → members and validate; false: members → controls

    // Edits and static texts. Integers are read as by "%d" (leading blanks, sign, digits;
    // text after the number is refused), reals as by "%lf".
    void text(int id, int& value);
    void text(int id, unsigned& value);
    void text(int id, long long& value);
    void text(int id, double& value);
    void text(int id, float& value);
    void text(int id, QString& value);
    // Check boxes: 0, 1 or 2 (indeterminate).
    void check(int id, int& value);
    // Radio group starting at id: index of the checked button, -1 for none.
    void radio(int id, int& value);
    // Sliders and scroll bars: the position.
    void slider(int id, int& value);
    void scroll(int id, int& value);
    // List and combo boxes: selected index (-1 for none) or selected text.
    void listIndex(int id, int& value);
    void comboIndex(int id, int& value);
    void comboText(int id, QString& value);

    // Validation; run only when saving, right after the text() they check.
    void minMaxInt(int value, int low, int high);
    void minMaxUInt(unsigned value, unsigned low, unsigned high);
    void minMaxDouble(double value, double low, double high);
    void minMaxFloat(float value, float low, float high);
    void maxChars(const QString& value, int count);

    // Shows nothing; focuses the last exchanged control and stops the exchange.
    [[noreturn]] void fail();
    // Shows the message of string id (with %1 and %2 replaced) and fails.
    [[noreturn]] void failWith(int stringId, const QString& arg1 = {}, const QString& arg2 = {});

    QWidget* control(int id) const;

private:
    void prepare(int id, bool isEdit);
    int lastId = 0;
    bool lastIsEdit = false;
};

// Runs exchange(dx) in the given direction; false when a check failed (its message shown).
template <class F>
bool updateData(QWidget* dialog, bool saveAndValidate, F&& exchange)
{
    DataExchange dx(dialog, saveAndValidate);
    try {
        exchange(dx);
    } catch (const DataExchange::Failure&) {
        return false;
    }
    return true;
}

// Number formats of the exchange: integers in decimal, reals as "%.*g" with 15 (double)
// or 6 (float) significant digits.
QString formatExchangeReal(double value, int digits);

} // namespace platform
