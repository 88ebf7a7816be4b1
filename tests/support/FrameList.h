#pragma once
// The main window's list (history rows or tile lines) read back as its texts.
#include "app/MainFrame.h"

#include <QStringList>

namespace testing_support {

// Every line of the list, the first line first.
inline QStringList listTexts(const CMainFrame& frame)
{
    QStringList texts;
    for (int i = 0; i < frame.GetListCount(); ++i)
        texts << frame.GetListText(i);
    return texts;
}

} // namespace testing_support
