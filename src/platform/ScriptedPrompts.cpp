/*
 * Records every question in calls before answering it, then pops the front of that kind's queue;
 * an empty queue gives the default answer. Because these overrides sit behind the base class's
 * public methods, a non-empty file or folder answer is still stored in the profile as the kind's
 * folder.
 */
#include "platform/ScriptedPrompts.h"

namespace platform {

int ScriptedPrompts::showMessageBox(const QString& text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::Icon icon, const QString& caption)
{
    // Fields follow Call's declaration order; a message keeps text, caption, buttons and icon.
    Call c{Kind::Message, text, caption, {}, {}, {}, int(buttons), int(icon), false, {}, {}, {}};
    calls.push_back(c);
    // A queued answer is returned even if it is not among the offered buttons.
    if (!messageAnswers.empty()) {
        int a = messageAnswers.front();
        messageAnswers.pop_front();
        return a;
    }
    // Yes|No answers Yes; Abort|Retry, with neither Ok nor Yes, gives NoButton.
    if (buttons & QMessageBox::Ok)
        return QMessageBox::Ok;
    if (buttons & QMessageBox::Yes)
        return QMessageBox::Yes;
    return QMessageBox::NoButton;
}

QString ScriptedPrompts::showOpenDialog(FileKind kind, const QString& caption, const QString& startFolder,
                                        const QString& filter)
{
    calls.push_back({Kind::OpenFile, {}, caption, {}, filter, {}, 0, 0, false, {}, kind, startFolder});
    // An empty string is the cancelled answer.
    if (openAnswers.empty())
        return {};
    QString a = openAnswers.front();
    openAnswers.pop_front();
    return a;
}

QString ScriptedPrompts::showSaveDialog(FileKind kind, const QString& caption, const QString& startFolder,
                                        const QString& proposed, const QString& filter, const QString& defaultSuffix,
                                        bool confirmOverwrite)
{
    calls.push_back(
        {Kind::SaveFile, {}, caption, proposed, filter, defaultSuffix, 0, 0, confirmOverwrite, {}, kind, startFolder});
    if (saveAnswers.empty())
        return {};
    QString a = saveAnswers.front();
    saveAnswers.pop_front();
    return a;
}

QString ScriptedPrompts::showFolderDialog(FileKind kind, const QString& caption, const QString& startFolder)
{
    calls.push_back({Kind::Folder, {}, caption, {}, {}, {}, 0, 0, false, {}, kind, startFolder});
    if (folderAnswers.empty())
        return {};
    QString a = folderAnswers.front();
    folderAnswers.pop_front();
    return a;
}

std::optional<QColor> ScriptedPrompts::showColorDialog(const QColor& initial)
{
    calls.push_back({Kind::Color, {}, {}, {}, {}, {}, 0, 0, false, initial, {}, {}});
    if (colorAnswers.empty())
        return std::nullopt;
    // A queued nullopt scripts a cancel while later colours still wait in the queue.
    std::optional<QColor> a = colorAnswers.front();
    colorAnswers.pop_front();
    return a;
}

std::vector<QString> ScriptedPrompts::messages() const
{
    std::vector<QString> out;
    // Dialogs and colour questions are skipped.
    for (const Call& c : calls)
        if (c.kind == Kind::Message)
            out.push_back(c.text);
    return out;
}

} // namespace platform
