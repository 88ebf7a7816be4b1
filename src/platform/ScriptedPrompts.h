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
        QString path;       // start folder or proposed path
        QString filter;
        QString defaultSuffix;
        int buttons = 0;
        int icon = 0;
        bool confirmOverwrite = false;
        QColor initialColor;
    };

    int messageBox(const QString& text, QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                   QMessageBox::Icon icon = QMessageBox::NoIcon, const QString& caption = {}) override;
    QString openFileName(const QString& caption, const QString& dir, const QString& filter) override;
    QString saveFileName(const QString& caption, const QString& proposedPath, const QString& filter,
                         const QString& defaultSuffix, bool confirmOverwrite) override;
    QString folder(const QString& caption, const QString& start) override;
    std::optional<QColor> color(const QColor& initial) override;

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
