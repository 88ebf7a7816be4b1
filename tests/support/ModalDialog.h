#pragma once
// Answers the modal dialog a command brings up, for tests that drive the real dialogs.
#include <QApplication>
#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace testing_support {

// Runs `send` while `script` acts on the modal dialog of type D that comes up and ends it
// (a dialog it leaves open fails the test and is cancelled, so a refused OK cannot hang it).
// True when such a dialog came up.
template <class D>
bool withDialog(const std::function<void()>& send, const std::function<void(D&)>& script)
{
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<D*>(QApplication::activeModalWidget());
        if (!dlg)
            return;
        shown = true;
        script(*dlg);
        if (dlg->isVisible()) {
            ADD_FAILURE() << "dialog left open";
            dlg->reject();
        }
    });
    send();
    QCoreApplication::processEvents();   // a timer that found no dialog runs out here
    return shown;
}

} // namespace testing_support
