#include "platform/ScriptedPrompts.h"

namespace platform {

int ScriptedPrompts::messageBox(const QString& text, QMessageBox::StandardButtons buttons, QMessageBox::Icon icon,
                                const QString& caption)
{
    Call c{Kind::Message, text, caption, {}, {}, {}, int(buttons), int(icon), false, {}};
    calls.push_back(c);
    if (!messageAnswers.empty()) {
        int a = messageAnswers.front();
        messageAnswers.pop_front();
        return a;
    }
    if (buttons & QMessageBox::Ok)
        return QMessageBox::Ok;
    if (buttons & QMessageBox::Yes)
        return QMessageBox::Yes;
    return QMessageBox::NoButton;
}

QString ScriptedPrompts::openFileName(const QString& caption, const QString& dir, const QString& filter)
{
    calls.push_back({Kind::OpenFile, {}, caption, dir, filter, {}, 0, 0, false, {}});
    if (openAnswers.empty())
        return {};
    QString a = openAnswers.front();
    openAnswers.pop_front();
    return a;
}

QString ScriptedPrompts::saveFileName(const QString& caption, const QString& proposedPath, const QString& filter,
                                      const QString& defaultSuffix, bool confirmOverwrite)
{
    calls.push_back({Kind::SaveFile, {}, caption, proposedPath, filter, defaultSuffix, 0, 0, confirmOverwrite, {}});
    if (saveAnswers.empty())
        return {};
    QString a = saveAnswers.front();
    saveAnswers.pop_front();
    return a;
}

QString ScriptedPrompts::folder(const QString& caption, const QString& start)
{
    calls.push_back({Kind::Folder, {}, caption, start, {}, {}, 0, 0, false, {}});
    if (folderAnswers.empty())
        return {};
    QString a = folderAnswers.front();
    folderAnswers.pop_front();
    return a;
}

std::optional<QColor> ScriptedPrompts::color(const QColor& initial)
{
    calls.push_back({Kind::Color, {}, {}, {}, {}, {}, 0, 0, false, initial});
    if (colorAnswers.empty())
        return std::nullopt;
    std::optional<QColor> a = colorAnswers.front();
    colorAnswers.pop_front();
    return a;
}

std::vector<QString> ScriptedPrompts::messages() const
{
    std::vector<QString> out;
    for (const Call& c : calls)
        if (c.kind == Kind::Message)
            out.push_back(c.text);
    return out;
}

} // namespace platform
