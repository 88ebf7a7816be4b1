/*
 * Routes every modal question through the installed Prompts object, the Qt-backed one unless a
 * test installs another. The public methods lift the wait cursor, compute the folder to start in
 * from the profile, call the virtual show method, and store the folder of a non-empty answer for
 * the next dialog of that kind. The filter helpers turn '|'-separated filters into Qt's form and
 * widen the patterns of open dialogs to either letter case.
 */
#include "platform/Prompts.h"

#include "platform/ResourceString.h"
#include "platform/WaitCursor.h"
#include "resources/Ids.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <algorithm>

namespace platform {
namespace {

// The base class itself shows the Qt dialogs, so it serves as the default prompts.
Prompts g_qtPrompts;
Prompts* g_prompts = &g_qtPrompts;

QWidget* ownerWindow()
{
    // A modal dialog that is up owns the new one so it stacks above; otherwise the active window,
    // which may be null.
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    return QApplication::activeWindow();
}

} // namespace

Prompts& prompts() { return *g_prompts; }
void setPrompts(Prompts* p) { g_prompts = p ? p : &g_qtPrompts; }

QString qtFileFilter(const QString& filter)
{
    if (!filter.contains(QLatin1Char('|')))
        return filter;
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Text and pattern come in pairs; a trailing unpaired piece is dropped.
    // "Text|*.txt;*.log|All|*.*||" gives "Text (*.txt *.log);;All (*.*)", the empty pair ending
    // the loop.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString text = parts[i];
        QString patterns = parts[i + 1];
        if (text.isEmpty() && patterns.isEmpty())
            break;
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // Qt takes the patterns from the last parentheses of the text.
        out << text + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return out.join(QStringLiteral(";;"));
}

namespace {

QString bothCases(const QString& patterns)
{
    QString out;
    bool inBracket = false;
    for (const QChar c : patterns) {
        if (inBracket) {
            out += c;
            // The closing ']' is copied too, then normal handling resumes.
            inBracket = c != QLatin1Char(']');
            continue;
        }
        if (c == QLatin1Char('[')) {
            out += c;
            inBracket = true;
            continue;
        }
        const QChar lower = c.toLower(), upper = c.toUpper();
        // Only characters with two cases are widened: "*.jpg" becomes "*.[jJ][pP][gG]" while '*'
        // and '.' stay.
        if (lower != upper)
            out += QLatin1Char('[') + lower + upper + QLatin1Char(']');
        else
            out += c;
    }
    return out;
}

} // namespace

QString caseInsensitivePatterns(const QString& qtFilter)
{
    QStringList out;
    for (const QString& entry : qtFilter.split(QStringLiteral(";;"))) {
        // The patterns stand in the last parentheses; a filter without them is all patterns.
        const qsizetype open = entry.lastIndexOf(QLatin1Char('('));
        const qsizetype close = entry.lastIndexOf(QLatin1Char(')'));
        // Text up to and including '(' and from ')' on is kept as is, so the label's letters are
        // not widened.
        if (open >= 0 && close > open)
            out << entry.left(open + 1) + bothCases(entry.mid(open + 1, close - open - 1)) + entry.mid(close);
        else
            out << bothCases(entry);
    }
    return out.join(QStringLiteral(";;"));
}

int Prompts::messageBox(const QString& text, QMessageBox::StandardButtons buttons, QMessageBox::Icon icon,
                        const QString& caption)
{
    CursorLift lift;
    return showMessageBox(text, buttons, icon, caption);
}

std::optional<QColor> Prompts::color(const QColor& initial)
{
    CursorLift lift;
    return showColorDialog(initial);
}

int Prompts::showMessageBox(const QString& text, QMessageBox::StandardButtons buttons, QMessageBox::Icon icon,
                            const QString& caption)
{
    const QString title = caption.isEmpty() ? LoadQString(res::IDS_APP_TITLE) : caption;
    QMessageBox box(icon, title, text, buttons, ownerWindow());
    return box.exec();
}

QString Prompts::openFileName(FileKind kind, const QString& caption, const QString& filter)
{
    CursorLift lift;
    const QString path = showOpenDialog(kind, caption, startFolder(kind), filter);
    // A cancel leaves the remembered folder unchanged.
    if (!path.isEmpty())
        rememberFolder(kind, QFileInfo(path).absolutePath());
    return path;
}

QString Prompts::saveFileName(FileKind kind, const QString& caption, const QString& proposed, const QString& filter,
                              const QString& defaultSuffix, bool confirmOverwrite)
{
    QString start;
    // A '/' marks a path: "/tmp/x/out.png" starts in /tmp/x when that folder exists; a bare
    // "out.png" falls back to the kind's folder.
    if (proposed.contains(QLatin1Char('/'))) {
        const QString own = QFileInfo(proposed).absolutePath();
        if (QFileInfo(own).isDir())
            start = own;
    }
    if (start.isEmpty())
        start = startFolder(kind);
    CursorLift lift;
    const QString path = showSaveDialog(kind, caption, start, proposed, filter, defaultSuffix, confirmOverwrite);
    if (!path.isEmpty())
        rememberFolder(kind, QFileInfo(path).absolutePath());
    return path;
}

QString Prompts::folder(FileKind kind, const QString& caption)
{
    CursorLift lift;
    const QString chosen = showFolderDialog(kind, caption, startFolder(kind));
    if (!chosen.isEmpty()) {
        QDir up(chosen);
        // The parent is stored: choosing "/a/b/c" makes the next browse start in "/a/b"; at a root
        // where cdUp fails, the choice itself is kept.
        rememberFolder(kind, up.cdUp() ? up.absolutePath() : chosen);
    }
    return chosen;
}

QString Prompts::showOpenDialog(FileKind, const QString& caption, const QString& startFolder, const QString& filter)
{
    QFileDialog dlg(ownerWindow(), caption, startFolder);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::ExistingFile);
    if (!filter.isEmpty()) {
        const QString qtFilter = qtFileFilter(filter);
        // The list shows each filter's own text, not the widened patterns, when every
        // filter has a text of its own.
        const QStringList entries = qtFilter.split(QStringLiteral(";;"));
        const bool labelled = std::all_of(entries.begin(), entries.end(), [](const QString& e) {
            // An entry counts as labelled when it has '(' and ends in ')'; one bare entry such as
            // "*.txt" keeps the details shown for all.
            return e.contains(QLatin1Char('(')) && e.trimmed().endsWith(QLatin1Char(')'));
        });
        dlg.setOption(QFileDialog::HideNameFilterDetails, labelled);
        dlg.setNameFilter(caseInsensitivePatterns(qtFilter));
    }
    // A rejected dialog or no selection both give the empty string that means cancelled.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    return dlg.selectedFiles().first();
}

QString Prompts::showSaveDialog(FileKind, const QString& caption, const QString& startFolder, const QString& proposed,
                                const QString& filter, const QString& defaultSuffix, bool confirmOverwrite)
{
    QFileDialog dlg(ownerWindow(), caption, startFolder);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    // The save dialog gets the converted filter without case widening.
    if (!filter.isEmpty())
        dlg.setNameFilter(qtFileFilter(filter));
    if (!defaultSuffix.isEmpty())
        dlg.setDefaultSuffix(defaultSuffix);
    // Inverted because Qt's option turns the confirmation off.
    dlg.setOption(QFileDialog::DontConfirmOverwrite, !confirmOverwrite);
    if (!proposed.isEmpty())
        dlg.selectFile(QFileInfo(proposed).fileName());
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    return dlg.selectedFiles().first();
}

QString Prompts::showFolderDialog(FileKind, const QString& caption, const QString& startFolder)
{
    return QFileDialog::getExistingDirectory(ownerWindow(), caption, startFolder);
}

std::optional<QColor> Prompts::showColorDialog(const QColor& initial)
{
    const QColor c = QColorDialog::getColor(initial, ownerWindow());
    // QColorDialog returns an invalid colour on cancel, mapped to nullopt.
    if (!c.isValid())
        return std::nullopt;
    return c;
}

} // namespace platform
