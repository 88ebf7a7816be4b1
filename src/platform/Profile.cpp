/*
 * Reads and writes profile keys stored as "section/key" paths, opening a fresh QSettings for each
 * call so the file chosen by setFileForTests takes effect at once; each write is synced before
 * returning.
 */
#include "platform/Profile.h"

#include <QSettings>

#include <memory>

namespace platform {
namespace {

QString g_testFile;

std::unique_ptr<QSettings> open()
{
    if (!g_testFile.isEmpty())
        return std::make_unique<QSettings>(g_testFile, QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tessvale"),
                                       QStringLiteral("Kuorin"));
}

// For example section "folders" and key "document" give "folders/document".
QString path(const QString& section, const QString& key) { return section + QLatin1Char('/') + key; }

} // namespace

QString Profile::getString(const QString& section, const QString& key, const QString& defaultValue)
{
    auto s = open();
    const QVariant v = s->value(path(section, key));
    return v.isValid() ? v.toString() : defaultValue;
}

int Profile::getInt(const QString& section, const QString& key, int defaultValue)
{
    auto s = open();
    const QVariant v = s->value(path(section, key));
    if (!v.isValid())
        return defaultValue;
    bool ok = false;
    // Read through text so a stored " 42 " gives 42; an unparsable value such as "4x" gives the
    // default.
    const int n = v.toString().trimmed().toInt(&ok);
    return ok ? n : defaultValue;
}

void Profile::writeString(const QString& section, const QString& key, const QString& value)
{
    auto s = open();
    s->setValue(path(section, key), value);
    // Synced at once so the next open() sees the value.
    s->sync();
}

void Profile::writeInt(const QString& section, const QString& key, int value)
{
    auto s = open();
    s->setValue(path(section, key), value);
    s->sync();
}

bool Profile::contains(const QString& section, const QString& key)
{
    return open()->contains(path(section, key));
}

void Profile::setFileForTests(const QString& p) { g_testFile = p; }

QString Profile::fileName() { return open()->fileName(); }

} // namespace platform
