#include "app/AboutDlg.h"
#include "app/MosaicApp.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(CAboutDlg::ProgramIcon(64)));

    CMosaicApp mosaicApp;
    int result = 0;
    if (mosaicApp.InitInstance(QCoreApplication::arguments()))
        result = app.exec();
    const int exitResult = mosaicApp.ExitInstance();
    return result != 0 ? result : exitResult;
}
