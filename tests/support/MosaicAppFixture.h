/*
 * Starts the real program on a private profile, with its runtime, start and work folders under a
 * temporary directory. SetUp points the profile at that directory before it creates the program,
 * then keeps the program's document and main window. TearDown ends the program and then clears the
 * profile override. Commands go through the shared command router. withModal hands each modal
 * dialog that opens during an action to a script, and confirmSettings uses it to fill in the
 * mosaic settings dialog.
 */
#pragma once
// The real program started on a temporary profile and folders, for tests that drive the
// main window through its commands and answer its dialogs as a user would.
#include "app/MainFrame.h"
#include "app/MosaicApp.h"
#include "document/VelmoraDoc.h"
#include "mosaic/MosaicSettingsDlg.h"
#include "platform/CommandRouter.h"
#include "platform/Profile.h"
#include "platform/ScriptedPrompts.h"
#include "resources/Ids.h"
#include "support/TempFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

namespace testing_support {

class MosaicAppFixture : public ::testing::Test {
protected:
    explicit MosaicAppFixture(const char* tempPrefix) : temp{tempPrefix} {}

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Only the runtime and start folders are made here. The work folder is handed over as a
        // path alone.
        QDir().mkpath(dir.filePath(QStringLiteral("runtime")));
        QDir().mkpath(dir.filePath(QStringLiteral("start")));
        platform::Profile::setFileForTests(dir.filePath(QStringLiteral("profile.ini")));
        app = std::make_unique<CMosaicApp>();
        app->runtimeDirOverride = dir.filePath(QStringLiteral("runtime"));
        app->startDirOverride = dir.filePath(QStringLiteral("start"));
        app->workFolderOverride = dir.filePath(QStringLiteral("work"));
        // A fatal failure here ends SetUp, so the test body is skipped and doc and frame stay
        // null.
        ASSERT_TRUE(app->InitInstance({QStringLiteral("kuorin")}));
        doc = app->GetDocument();
        frame = app->GetMainFrame();
    }

    void TearDown() override
    {
        // app is null when SetUp stopped before creating it, so ExitInstance runs only for a
        // program that was created.
        if (app)
            app->ExitInstance();
        app.reset();
        platform::Profile::setFileForTests({});
    }

    bool send(int id) { return platform::CommandRouter::instance().execute(id); }
    bool enabled(int id) { return platform::CommandRouter::instance().query(id).enabled; }

    // Runs `action`; while it runs, every modal dialog that comes up is handed to `script`.
    void withModal(const std::function<void()>& action, const std::function<void(QDialog&)>& script)
    {
        // The 1 ms timer keeps firing inside the event loop that a modal dialog runs, so the
        // script also reaches dialogs opened one after another. The timer stops once it goes out
        // of scope after the action returns.
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                script(*dlg);
                // A dialog the script leaves open is rejected, so the action's modal loop ends and
                // the test cannot hang.
                if (dlg->isVisible())
                    dlg->reject();
            }
        });
        timer.start(1);
        action();
    }

    // Settings as a user types them: both aspect boxes off, then the sizes and the method.
    void confirmSettings(const char* mosaicW, const char* mosaicH, const char* cellW, const char* cellH,
                         int methodButton = res::IDC_MS_SELECT_OPTIMAL)
    {
        bool answered = false;
        withModal([&] { send(res::ID_MOSAIC_SETTINGS); },
                  [&](QDialog& dialog) {
                      auto* d = qobject_cast<CMosaicSettingsDlg*>(&dialog);
                      // Other modal dialogs are not touched by this script, so withModal rejects
                      // them.
                      if (!d)
                          return;
                      for (int box : {res::IDC_MS_KEEP_MOSAIC_ASPECT, res::IDC_MS_KEEP_CELL_ASPECT})
                          if (d->item<QAbstractButton>(box)->isChecked())
                              d->item<QAbstractButton>(box)->click();
                      const std::pair<int, const char*> fields[] = {{res::IDC_MS_MOSAIC_WIDTH, mosaicW},
                                                                    {res::IDC_MS_MOSAIC_HEIGHT, mosaicH},
                                                                    {res::IDC_MS_CELL_WIDTH, cellW},
                                                                    {res::IDC_MS_CELL_HEIGHT, cellH}};
                      for (const auto& [id, text] : fields) {
                          d->item<QLineEdit>(id)->clear();
                          d->item<QLineEdit>(id)->setText(QString::fromUtf8(text));
                      }
                      d->item<QAbstractButton>(methodButton)->click();
                      // answered is set before OK is pressed, so a refused OK still counts as
                      // answered. The settingsConfirmed check below then catches it.
                      answered = true;
                      d->item<QAbstractButton>(1)->click();
                  });
        ASSERT_TRUE(answered);
        // Exactly one confirmation must be counted, so the check fails if an earlier confirmation
        // was already counted.
        ASSERT_EQ(doc->settingsConfirmed, 1);
    }

    QTemporaryDir dir;
    TempFolder temp;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
    std::unique_ptr<CMosaicApp> app;
    // Both pointers are owned by app and become invalid at app.reset() in TearDown.
    CVelmoraDoc* doc = nullptr;
    CMainFrame* frame = nullptr;
};

}   // namespace testing_support
