#pragma once
// Prompts for tests: answers come from queues, every question is recorded.
#include "platform/Prompts.h"

#include <deque>
#include <vector>

namespace platform {

class ScriptedPrompts : public Prompts {
public:
    enum class Kind { Message, OpenFile, SaveFile, Folder, Color };
    struct Call {
        Kind kind;
        QString text;       // message text (message boxes)
        QString caption;
        QString path;       // proposed name or path (save dialogs)
        QString filter;
        QString defaultSuffix;
        int buttons = 0;
        int icon = 0;
        bool confirmOverwrite = false;
        QColor initialColor;
        std::optional<FileKind> fileKind;   // file and folder dialogs
        QString folder;                     // the folder the dialog starts in
    };

    // Answers, taken in order. When a queue is empty: message boxes answer Ok (or Yes
    // when there is no Ok), file and folder questions are cancelled, colours cancelled.
    std::deque<int> messageAnswers;
    std::deque<QString> openAnswers;
    std::deque<QString> saveAnswers;
    std::deque<QString> folderAnswers;
    std::deque<std::optional<QColor>> colorAnswers;

    std::vector<Call> calls;
    // Texts of the message boxes shown, in order.
    std::vector<QString> messages() const;

protected:
    int showMessageBox(const QString& text, QMessageBox::StandardButtons buttons, QMessageBox::Icon icon,
                       const QString& caption) override;
    std::optional<QColor> showColorDialog(const QColor& initial) override;
    QString showOpenDialog(FileKind kind, const QString& caption, const QString& startFolder,
                           const QString& filter) override;
    QString showSaveDialog(FileKind kind, const QString& caption, const QString& startFolder, const QString& proposed,
                           const QString& filter, const QString& defaultSuffix, bool confirmOverwrite) override;
    QString showFolderDialog(FileKind kind, const QString& caption, const QString& startFolder) override;
};

// Installs prompts for the lifetime of this object and restores the previous ones after.
class ScopedPrompts {
public:
    explicit ScopedPrompts(Prompts& p) : previous(&prompts()) { setPrompts(&p); }
    ~ScopedPrompts() { setPrompts(previous); }
    ScopedPrompts(const ScopedPrompts&) = delete;
    ScopedPrompts& operator=(const ScopedPrompts&) = delete;
private:
    Prompts* previous;
};

} // namespace platform
