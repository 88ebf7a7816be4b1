#include "platform/Prompts.h"

#include "platform/ResourceString.h"
#include "resources/Ids.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>

namespace platform {
namespace {

Prompts g_qtPrompts;
Prompts* g_prompts = &g_qtPrompts;

QWidget* ownerWindow()
{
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

int Prompts::messageBox(const QString& text, QMessageBox::StandardButtons buttons, QMessageBox::Icon icon,
                        const QString& caption)
{
    const QString title = caption.isEmpty() ? LoadQString(res::IDS_APP_TITLE) : caption;
    QMessageBox box(icon, title, text, buttons, ownerWindow());
    return box.exec();
}

QString Prompts::openFileName(const QString& caption, const QString& dir, const QString& filter)
{
    return QFileDialog::getOpenFileName(ownerWindow(), caption, dir, qtFileFilter(filter));
}

QString Prompts::saveFileName(const QString& caption, const QString& proposedPath, const QString& filter,
                              const QString& defaultSuffix, bool confirmOverwrite)
{
    QFileDialog dlg(ownerWindow(), caption);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    if (!filter.isEmpty())
        dlg.setNameFilter(qtFileFilter(filter));
    if (!defaultSuffix.isEmpty())
        dlg.setDefaultSuffix(defaultSuffix);
    dlg.setOption(QFileDialog::DontConfirmOverwrite, !confirmOverwrite);
    if (!proposedPath.isEmpty()) {
        QFileInfo fi(proposedPath);
        if (fi.isAbsolute() || proposedPath.contains(QLatin1Char('/')))
            dlg.setDirectory(fi.absolutePath());
        dlg.selectFile(fi.fileName());
    }
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    return dlg.selectedFiles().first();
}

QString Prompts::folder(const QString& caption, const QString& start)
{
    return QFileDialog::getExistingDirectory(ownerWindow(), caption, start);
}

std::optional<QColor> Prompts::color(const QColor& initial)
{
    const QColor c = QColorDialog::getColor(initial, ownerWindow());
    if (!c.isValid())
        return std::nullopt;
    return c;
}

} // namespace platform
