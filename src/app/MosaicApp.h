#pragma once
// The application object: start-up in its fixed order (single instance, profile, the one
// document with its frame and views, the maximised window, the imaging modules, the
// documents named on the command line), the About box and the framework's file commands.
// It works with the QApplication that main() (or a test) created.
#include "platform/CommandMap.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class CMainFrame;
class CVelmoraDoc;
class QLocalServer;
class QLockFile;
class QPrinter;

class CMosaicApp : public QObject {
    Q_OBJECT
public:
    explicit CMosaicApp(QObject* parent = nullptr);
    ~CMosaicApp() override;

    // Start-up; `arguments` as QCoreApplication::arguments() gives them (program first).
    // False ends the program (a second instance, or the first file argument cannot be
    // opened); ExitInstance is still to be called.
    bool InitInstance(const QStringList& arguments);
    // Closes the document and its window, writes the recent-file list, frees the imaging
    // modules.
    int ExitInstance();

    void OnAppAbout();
    void OnFileNew();
    void OnFileOpen();
    void OnFilePrintSetup();

    // Makes `path` the document, as the framework's document manager does: the document
    // already open under the same full path is kept as it is; a file that cannot be
    // opened is reported and nothing changes.
    bool OpenDocumentFile(const QString& path);
    // The new-document path of the single-document template: title "無題", then the
    // document's own new-document step, then the views' initial update.
    bool NewDocument();
    // Closes the frame (and its views), then the document.
    void CloseDocument();

    // Asks the running instance (found through its local socket) to raise its window.
    static void ActivateRunningInstance(const QString& socketPath);
    // Socket and lock file names inside a runtime folder.
    static QString SocketPath(const QString& runtimeDir);
    static QString LockPath(const QString& runtimeDir);

    CVelmoraDoc* GetDocument() const { return document.get(); }
    CMainFrame* GetMainFrame() const;
    QPrinter* GetPrinter();
    QStringList RecentFiles() const { return recentFiles; }

    // ----- overrides for tests (empty: the user's own folders)
    QString startDirOverride;
    QString workFolderOverride;
    QString runtimeDirOverride;

    QString startDir;
    platform::CommandMap commands;

    static constexpr const char* kWindowTitle = "クオリン";
    static constexpr int kRecentFileCount = 4;

signals:
    // A second start asked this instance to come forward.
    void activationRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool AcquireSingleInstance();
    void OnInstanceConnection();
    void RaiseMainWindow();
    void LoadStdProfileSettings();
    void SaveStdProfileSettings();
    void AddToRecentFileList(const QString& path);
    void CreateDocumentAndFrame();
    void InitialUpdateFrame();
    void RegisterCommands();

    std::unique_ptr<QLockFile> instanceLock;
    QLocalServer* instanceServer = nullptr;
    std::unique_ptr<CVelmoraDoc> document;
    QPointer<CMainFrame> mainFrame;
    std::unique_ptr<QPrinter> printer;
    QStringList recentFiles;
    int previewPages = 0;
    bool profileLoaded = false;
    bool exited = false;
};

// The application object while it exists.
extern CMosaicApp* theApp;
