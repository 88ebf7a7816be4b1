#pragma once
// Every modal question the program asks: message boxes, file open and save dialogs,
// the folder browser and the colour dialog. The default shows Qt dialogs; tests install
// ScriptedPrompts. While a question is up, the wait cursor of the work that asks it is
// lifted (it comes back after the answer).
#include "platform/StartFolders.h"

#include <QColor>
#include <QMessageBox>
#include <QString>

#include <optional>

namespace platform {

class Prompts {
public:
    virtual ~Prompts() = default;

    // Returns the QMessageBox::StandardButton pressed. An empty caption uses the
    // application title.
    int messageBox(const QString& text, QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                   QMessageBox::Icon icon = QMessageBox::NoIcon, const QString& caption = {});
    // Filters in Qt form ("JPEG (*.jpg *.jpeg);;All (*)"); the classic "text|pattern|...||"
    // form is accepted too. An empty result means cancelled. The file and folder dialogs
    // start in the folder of their kind and keep the folder of what was chosen for the
    // next dialog of that kind.
    QString openFileName(FileKind kind, const QString& caption, const QString& filter);
    // A proposed bare name starts in the kind's folder; a proposed path starts in its own
    // folder while that exists.
    QString saveFileName(FileKind kind, const QString& caption, const QString& proposed, const QString& filter,
                         const QString& defaultSuffix, bool confirmOverwrite);
    // The folder browser starts in the folder that held the one last chosen, so that a
    // neighbour of it is one click away.
    QString folder(FileKind kind, const QString& caption);
    std::optional<QColor> color(const QColor& initial);

protected:
    // The dialogs themselves; the file and folder dialogs are given the folder to start in.
    virtual int showMessageBox(const QString& text, QMessageBox::StandardButtons buttons, QMessageBox::Icon icon,
                               const QString& caption);
    virtual std::optional<QColor> showColorDialog(const QColor& initial);
    virtual QString showOpenDialog(FileKind kind, const QString& caption, const QString& startFolder,
                                   const QString& filter);
    virtual QString showSaveDialog(FileKind kind, const QString& caption, const QString& startFolder,
                                   const QString& proposed, const QString& filter, const QString& defaultSuffix,
                                   bool confirmOverwrite);
    virtual QString showFolderDialog(FileKind kind, const QString& caption, const QString& startFolder);
};

// The installed prompts; never null (the Qt dialogs stand in until one is installed).
Prompts& prompts();
// Installs p (nullptr restores the Qt dialogs). The caller keeps ownership.
void setPrompts(Prompts* p);

// Turns a "text|pattern|text|pattern||" filter into Qt's "text (pattern);;..." form;
// a filter without '|' is returned unchanged.
QString qtFileFilter(const QString& filter);
// Makes the patterns of a Qt-form filter match letters in either case, as file names
// match on the desktop this program comes from: "JPEG (*.jpg)" → "JPEG (*.[jJ][pP][gG])".
// Bracket expressions are kept as they are. The open dialogs use it, since native
// dialogs would otherwise hide "B.JPG" from "*.jpg".
QString caseInsensitivePatterns(const QString& qtFilter);

} // namespace platform
