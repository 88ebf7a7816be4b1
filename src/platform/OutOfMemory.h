#pragma once
// The one message of every command that ran out of memory, put back what it had changed
// and let the program carry on.
#include "platform/Prompts.h"

#include <QString>

namespace platform {

inline QString OutOfMemoryText() { return QStringLiteral("メモリが不足しているため、処理を実行できませんでした。"); }

// Shows it as a warning through the installed prompts.
inline void WarnOutOfMemory() { prompts().messageBox(OutOfMemoryText(), QMessageBox::Ok, QMessageBox::Warning); }

} // namespace platform
