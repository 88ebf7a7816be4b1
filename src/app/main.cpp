#include "app/AboutDlg.h"
#include "app/MosaicApp.h"
#include "platform/QtTranslations.h"

#include <QApplication>
#include <QIcon>

#include <clocale>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Qt switched the C library to the user's locale; numbers in dialogs and files keep
    // the decimal point whatever the desktop's language.
    std::setlocale(LC_NUMERIC, "C");
    platform::installQtJapanese();
    QApplication::setWindowIcon(QIcon(CAboutDlg::ProgramIcon(64)));

    CMosaicApp mosaicApp;
    int result = 0;
    if (mosaicApp.InitInstance(QCoreApplication::arguments()))
        result = app.exec();
    const int exitResult = mosaicApp.ExitInstance();
    return result != 0 ? result : exitResult;
}
