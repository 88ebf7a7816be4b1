#pragma once
// With KUORIN_DIALOG_SHOTS naming a folder, tests save the windows they open there as PNGs
// (name.png), so a person can look at every label and layout; without it nothing happens.
#include <QDir>
#include <QString>
#include <QWidget>

namespace testing_support {

inline void saveShot(QWidget& window, const QString& name)
{
    const QString shots = qEnvironmentVariable("KUORIN_DIALOG_SHOTS");
    if (shots.isEmpty())
        return;
    QDir().mkpath(shots);
    window.grab().save(QDir(shots).filePath(name + QStringLiteral(".png")));
}

} // namespace testing_support
